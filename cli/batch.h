// One run of the batch tool over its inputs, without the I/O: bytes of each
// input in, output and messages out, in the order the tool writes them.
//
// Every input line gives exactly one output line: the results, an empty line
// for a blank one, the line itself for a comment or a header, "*" for a
// refused one (and its reason on the message stream).
#pragma once

#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/line_fields.h"
#include "cli/options.h"

namespace tirasol::cli {

// Text for one of the tool's streams. The run appends to text() and calls
// lineEnded() after each line; the owner writes the text out in large pieces
// and says when that failed.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    std::string& text() { return text_; }
    void lineEnded() {
        if (text_.size() >= chunk) flush();
    }
    // Writes out and empties text(); a failure sets failed() instead of
    // throwing.
    virtual void flush() = 0;
    [[nodiscard]] bool failed() const { return failed_; }

protected:
    static constexpr std::size_t chunk = 1 << 16;
    std::string text_;
    bool failed_ = false;
};

class Batch final : public LineSink {
public:
    Batch(const Options& options, Stream& out, Stream& messages);

    // Starts an input. `name` is how messages name it ("points.txt:3: ...");
    // empty for standard input read without file arguments ("line 3: ...").
    void beginInput(std::string_view name);
    void feed(std::string_view bytes);
    // Ends the input: a last line without its LF is completed, unless the
    // input broke off (a read error), when it is dropped.
    void endInput(bool complete = true);
    // Ends the run: the note on lines outside their zone, if any.
    void finish();

    [[nodiscard]] bool anyRefused() const { return anyRefused_; }

    // The splitter's sink.
    void fields(const LineFields& fields) override;
    void copied(std::string_view bytes) override;
    void copiedEnd() override;

private:
    void report(const std::string& why);

    const Options& options_;
    Stream& out_;
    Stream& messages_;
    LineConverter converter_;
    LineSplitter splitter_;
    std::string inputName_;
    long long lineNumber_ = 0;
    bool anyRefused_ = false;
    // The first bytes of an input, held until it is known whether they are a
    // UTF-8 byte-order mark.
    std::string heldStart_;
    bool atInputStart_ = false;
    std::string why_;
};

}  // namespace tirasol::cli

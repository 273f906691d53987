// One run of the batch tool over its inputs, without the I/O: bytes of each
// input in, output and messages out, in the order the tool writes them.
//
// Every input line gives exactly one output line: the results, an empty line
// for a blank one, the line itself for a comment, the columns' names for a
// header, "*" for a refused one (and its reason on the message stream).
//
// Each line is read in one pass, by the splitter, which hands on its fields
// (or its copy) and, from the same pass, whether it shows a decimal comma and
// a header's shape (the line that first shows a decimal comma is split again
// with the comma as its mark). Where lines must be had whole (--columns, --append,
// --decimal-comma, --zone field, or an input that has shown a decimal comma),
// each is held until its end, up to maxLineLength bytes: a longer one is
// refused. While an input may still show a decimal comma, each line is held
// until its end too, so that the splitter has it whole in one feed to look
// at; a line longer than watchedLineLength is then read as it streams, without
// the look (no point's line is that long, and a plain file keeps its small
// memory).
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
    static constexpr std::size_t maxLineLength = 1 << 20;
    static constexpr std::size_t watchedLineLength = 1 << 16;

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
    void decimalCommaShown() override;

private:
    // The input's bytes after its byte-order mark.
    void take(std::string_view bytes);
    // Bytes of a line that does not end in them: held, or where the line is
    // too long to hold, passed on (or, with lines whole, dropped).
    void hold(std::string_view bytes);
    // A line too long to hold: what is held of it and `bytes`, passed on as
    // it streams (or, with lines whole, dropped).
    void passOn(std::string_view bytes);
    // Complete lines, each with its LF.
    void lines(std::string_view body);
    // One line, with its LF or, at the end of an input, without.
    void line(std::string_view text);
    // Whether an option asks for the surveyor's file to be read as it is:
    // every line whole, and its line ends kept (elsewhere CR LF reads as LF,
    // as always, even after a decimal comma shows, so that one output has
    // one kind).
    [[nodiscard]] bool readsTheFileAsItIs() const {
        return options_.decimalComma || options_.append || !options_.columns.empty() || options_.zone.isField();
    }
    // How much of a line is held: all of it, up to maxLineLength, where
    // lines are had whole; enough to look for a decimal comma otherwise.
    [[nodiscard]] std::size_t holdLimit() const { return wholeLines_ ? maxLineLength : watchedLineLength; }
    // A line too long to be had whole, at its end.
    void longLineEnded();
    // The end of an output line: as its input line ended, with the options
    // that read a file as it is.
    void endOutputLine(std::string& text) const;
    void writeHeader(const HeaderShape& shape);
    void report(const std::string& why);
    void note(long long outsideBefore);
    // The converter's note on what the results lose, for the input just
    // ended, where it converted a line.
    void noteInput();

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
    bool firstInput_ = true;
    std::string why_;
    bool convertedInInput_ = false;

    bool wholeLines_ = false;
    bool watching_ = false;  // the input may still show a decimal comma
    std::string held_;       // the start of a line, up to holdLimit()
    bool passingLongLine_ = false;
    std::string_view line_;  // the line in hand, without its line end, where lines are whole
    bool lineHadCarriageReturn_ = false;

    bool expectingHeader_ = false;
    std::string header_;
};

}  // namespace tirasol::cli

// Splits a stream of bytes into lines and each line into fields, byte by byte,
// so that memory stays flat however long a line is.
//
// Fields are separated by runs of blanks and tabs, or by one comma or
// semicolon with blanks around it allowed; two commas in a row enclose an
// empty field. Leading and trailing blanks are ignored, and a CR before the LF
// that ends a line is dropped. Any other byte, NUL included, belongs to a field.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tirasol::cli {

// The fields of one line. At most maxFields are kept and each keeps at most
// maxFieldLength bytes; the count and the overlong flag still tell the whole
// truth about the line.
class LineFields {
public:
    static constexpr std::size_t maxFields = 12;
    static constexpr std::size_t maxFieldLength = 4096;

    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] bool hasOverlongField() const { return overlong_; }
    [[nodiscard]] std::string_view operator[](std::size_t i) const { return fields_[i]; }

private:
    friend class LineSplitter;
    void clear();
    void beginField();
    void append(char c);

    std::array<std::string, maxFields> fields_;
    std::size_t count_ = 0;
    bool overlong_ = false;
};

// Feed bytes with feed(); it calls onLine(const LineFields&) once for every
// line completed by an LF. finish() completes a last line that has no LF.
class LineSplitter {
public:
    template <typename OnLine>
    void feed(std::string_view bytes, OnLine&& onLine) {
        for (const char c : bytes) {
            if (pendingCarriageReturn_) {
                pendingCarriageReturn_ = false;
                if (c != '\n') take('\r');
            }
            if (c == '\r') {
                pendingCarriageReturn_ = true;
            } else if (c == '\n') {
                endLine();
                onLine(static_cast<const LineFields&>(line_));
                startLine();
            } else {
                take(c);
            }
        }
    }

    // Completes the last line if the input did not end with an LF; true when
    // there was such a line. A CR at the very end is dropped.
    template <typename OnLine>
    bool finish(OnLine&& onLine) {
        pendingCarriageReturn_ = false;
        if (!lineHasBytes_) return false;
        endLine();
        onLine(static_cast<const LineFields&>(line_));
        startLine();
        return true;
    }

private:
    enum class State { LineStart, InField, AfterBlanks, AfterComma };

    void take(char c);
    void endLine();
    void startLine();

    LineFields line_;
    State state_ = State::LineStart;
    bool pendingCarriageReturn_ = false;
    bool lineHasBytes_ = false;
};

}  // namespace tirasol::cli

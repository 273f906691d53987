// Splits a stream of bytes into lines and each line into fields as they come,
// so that memory stays flat however long a line is.
//
// Fields are separated by runs of blanks and tabs, or by one comma or
// semicolon with blanks around it allowed; two commas in a row enclose an
// empty field. Leading and trailing blanks are ignored, and a CR before the LF
// that ends a line is dropped. Any other byte, NUL included, belongs to a field.
//
// A field that starts with a double quote is quoted, as spreadsheets write
// CSV: blanks, commas and semicolons inside it belong to it, "" stands for one
// quote, and the field ends at its closing quote. An LF always ends the line,
// even inside quotes, so that output lines stay aligned with input lines; a
// quote left open at the end of the line, or text right after a closing
// quote, marks the field as badly quoted.
//
// Some lines are not split but copied through as they are, in pieces, without
// their line end: a line whose first byte that is not a blank is '#' (a
// comment), and the next line after copyNextLine() (a header).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tirasol::cli {

// The fields of one line. At most maxFields are kept and each keeps at most
// maxFieldLength bytes; the count and the flags still tell the whole truth
// about the line.
//
// A field that lies whole in the bytes given to one feed() is not copied: it
// is a view of those bytes, valid while the line is handled. Only a line cut by
// the end of those bytes, or a field with a CR or an escaped quote inside, is
// copied into own storage.
class LineFields {
public:
    static constexpr std::size_t maxFields = 13;  // a distance line with its identifier
    static constexpr std::size_t maxFieldLength = 4096;
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] bool hasOverlongField() const { return overlong_; }
    // The text of a field, without its quotes when it was quoted.
    [[nodiscard]] std::string_view operator[](std::size_t i) const { return views_[i]; }
    [[nodiscard]] bool quoted(std::size_t i) const { return quoted_[i]; }
    // The first badly quoted field (counted from 0), or `none`.
    [[nodiscard]] std::size_t badlyQuotedField() const { return badlyQuoted_; }
    // What separated the first field from the second: ',', ';', or the first
    // blank or tab of the run; a blank when the line has fewer fields.
    [[nodiscard]] char separator() const { return separator_; }
    // A comment line whose indentation was longer than maxFieldLength: it
    // cannot be copied as it was, so it is neither copied nor split.
    [[nodiscard]] bool overindentedComment() const { return overindentedComment_; }

private:
    friend class LineSplitter;
    void clear();
    void beginField(bool quoted);
    // `bytes` must directly follow what the field holds so far in the same
    // buffer, or the field must be empty; otherwise use appendCopy.
    void append(std::string_view bytes) {
        if (count_ > maxFields) return;
        const std::size_t i = count_ - 1;
        if (ownsField_[i]) return appendCopy(bytes);
        bytes = capped(bytes);
        views_[i] = views_[i].empty() ? bytes : std::string_view(views_[i].data(), views_[i].size() + bytes.size());
    }
    void appendCopy(std::string_view bytes);
    // Copies every field still viewing the caller's bytes into own storage.
    void keep();
    void markBadlyQuoted() {
        if (badlyQuoted_ == none) badlyQuoted_ = count_ - 1;
    }
    [[nodiscard]] std::string_view capped(std::string_view bytes) {
        const std::size_t room = maxFieldLength - views_[count_ - 1].size();
        if (bytes.size() <= room) return bytes;
        overlong_ = true;
        return bytes.substr(0, room);
    }

    std::array<std::string_view, maxFields> views_;
    std::array<std::string, maxFields> owned_;  // used where ownsField_ is set
    std::array<bool, maxFields> ownsField_{};
    std::array<bool, maxFields> quoted_{};
    std::size_t count_ = 0;
    std::size_t badlyQuoted_ = none;
    char separator_ = ' ';
    bool overlong_ = false;
    bool overindentedComment_ = false;
};

// Feed bytes with feed(); for every line completed by an LF it calls, on the
// sink given:
//   sink.fields(const LineFields&)   a line of fields (none for a blank line);
//   sink.copied(std::string_view)    a piece of a line copied through, in
//                                    order, possibly several per line;
//   sink.copiedEnd()                 the end of that line.
// finish() completes a last line that has no LF.
class LineSplitter {
public:
    // The next line is copied through whatever it holds: a header.
    void copyNextLine() {
        mode_ = Mode::Copy;
        lineHasBytes_ = false;
    }

    template <typename Sink>
    void feed(std::string_view bytes, Sink& sink) {
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        // A CR that ended the previous bytes: dropped before an LF, a byte of
        // the line otherwise.
        if (pendingCarriageReturn_ && p != end) {
            pendingCarriageReturn_ = false;
            if (*p != '\n') {
                if (mode_ == Mode::Copy) {
                    sink.copied("\r");
                } else if (mode_ == Mode::Split) {
                    takeCarriageReturn();
                }
            }
        }
        while (p != end) {
            if (mode_ != Mode::Split) [[unlikely]] {
                p = mode_ == Mode::Copy ? copyRun(p, end, sink) : skipRun(p, end, sink);
                continue;
            }
            if (state_ >= State::InQuotes) [[unlikely]] {
                if (state_ == State::InQuotes) {
                    p = quotedRun(p, end);
                    continue;
                }
                // After a quote inside quotes: a second one stands for a
                // quote, anything else follows the closing quote.
                if (*p == '"') {
                    line_.appendCopy("\"");
                    state_ = State::InQuotes;
                    ++p;
                    continue;
                }
                state_ = State::AfterQuote;
            }
            const char c = *p;
            if (isFieldByte(c)) {
                if (c == '#' && state_ == State::LineStart) [[unlikely]] {
                    startComment(sink);
                    continue;
                }
                // The bytes of a field are taken as one run, not one by one.
                const char* const runEnd = fieldRunEnd(p, end);
                takeRun(std::string_view(p, static_cast<std::size_t>(runEnd - p)));
                p = runEnd;
                continue;
            }
            if (c == ' ' || c == '\t') {
                takeBlank(c);
            } else if (c == '\r') {
                if (p + 1 == end) {
                    pendingCarriageReturn_ = true;
                } else if (p[1] != '\n') {
                    takeCarriageReturn();
                }
            } else if (c == '\n') {
                endLine(sink);
            } else if (c == '"') {
                takeQuote();
            } else {
                takeSeparator(c);  // a comma or a semicolon
            }
            ++p;
        }
        // The bytes go away after this call; a line that goes on in the next
        // ones keeps its own copy.
        if (lineHasBytes_) line_.keep();
    }

    // Completes the last line if the input did not end with an LF; true when
    // there was such a line. A CR at the very end is dropped. The splitter is
    // then ready for another input.
    template <typename Sink>
    bool finish(Sink& sink) {
        pendingCarriageReturn_ = false;
        if (!lineHasBytes_) {
            startLine();
            return false;
        }
        if (mode_ == Mode::Copy) {
            sink.copiedEnd();
            startLine();
        } else {
            endLine(sink);
        }
        return true;
    }

private:
    // The order matters: the two states inside quotes are tested at once.
    enum class State { LineStart, InField, AfterBlanks, AfterComma, AfterQuote, InQuotes, QuoteInQuotes };
    enum class Mode { Split, Copy, Skip };

    // Neither a blank, a separator, a quote nor a line end: a byte of a field.
    // A CR is not, until it is known not to end the line.
    [[nodiscard]] static constexpr bool isFieldByte(char c) { return fieldBytes[static_cast<unsigned char>(c)]; }
    static constexpr std::array<bool, 256> fieldBytes = [] {
        std::array<bool, 256> table{};
        table.fill(true);
        for (const char c : {' ', '\t', ',', ';', '"', '\r', '\n'}) table[static_cast<unsigned char>(c)] = false;
        return table;
    }();

    // The end of the run of field bytes that starts at p, found sixteen bytes
    // at a time where the processor can compare them at once.
    [[nodiscard]] static const char* fieldRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
        for (; end - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i notField = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
            for (const char c : {'\t', ',', ';', '"', '\r', '\n'}) {
                notField = _mm_or_si128(notField, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
            }
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(notField));
            if (mask != 0) return p + std::countr_zero(mask);
        }
#endif
        while (p != end && isFieldByte(*p)) ++p;
        return p;
    }

    // Inside quotes: everything up to the next quote or LF is the field's.
    const char* quotedRun(const char* p, const char* end) {
        const char* q = p;
        while (q != end && *q != '"' && *q != '\n') ++q;
        if (q != p) line_.append(std::string_view(p, static_cast<std::size_t>(q - p)));
        if (q == end) return q;
        if (*q == '\n') {
            // The line ends with the quote still open.
            line_.markBadlyQuoted();
            state_ = State::InField;
            return q;
        }
        state_ = State::QuoteInQuotes;
        return q + 1;
    }

    // A copied line: its bytes up to the LF, without a CR right before it.
    template <typename Sink>
    const char* copyRun(const char* p, const char* end, Sink& sink) {
        lineHasBytes_ = true;
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* const stop = lf != nullptr ? lf : end;
        const char* contentEnd = stop;
        if (contentEnd != p && contentEnd[-1] == '\r') {
            --contentEnd;
            // At the end of the bytes it may still be the line's end.
            if (lf == nullptr) pendingCarriageReturn_ = true;
        }
        if (contentEnd != p) sink.copied(std::string_view(p, static_cast<std::size_t>(contentEnd - p)));
        if (lf == nullptr) return end;
        sink.copiedEnd();
        startLine();
        return lf + 1;
    }

    // A comment that cannot be copied: its bytes are passed over to the LF.
    template <typename Sink>
    const char* skipRun(const char* p, const char* end, Sink& sink) {
        lineHasBytes_ = true;
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (lf == nullptr) return end;
        endLine(sink);
        return lf + 1;
    }

    // A '#' before any field: the line is a comment, copied from its
    // indentation on; the '#' itself is copied next, in copy mode.
    template <typename Sink>
    void startComment(Sink& sink) {
        if (indentationOverlong_) {
            mode_ = Mode::Skip;
            return;
        }
        mode_ = Mode::Copy;
        if (!indentation_.empty()) sink.copied(std::string_view(indentation_));
    }
    void takeBlank(char c) {
        lineHasBytes_ = true;
        if (state_ == State::LineStart) {
            if (indentation_.size() < LineFields::maxFieldLength) {
                indentation_ += c;
            } else {
                indentationOverlong_ = true;
            }
        } else if (state_ == State::InField || state_ == State::AfterQuote) {
            // A blank ends a field and is otherwise ignored.
            if (line_.count_ == 1) line_.separator_ = c;
            state_ = State::AfterBlanks;
        }
    }
    void takeSeparator(char c);
    void takeQuote();
    // A CR that does not end the line is a byte of its field.
    void takeCarriageReturn();
    void takeRun(std::string_view run) {
        lineHasBytes_ = true;
        if (state_ == State::InField) {
            line_.append(run);
            return;
        }
        if (state_ == State::AfterQuote) {
            // Text right after a closing quote.
            line_.markBadlyQuoted();
            line_.appendCopy(run);
            state_ = State::InField;
            return;
        }
        line_.beginField(false);
        state_ = State::InField;
        line_.append(run);
    }
    template <typename Sink>
    void endLine(Sink& sink) {
        closeLine();
        if (mode_ == Mode::Skip) line_.overindentedComment_ = true;
        sink.fields(static_cast<const LineFields&>(line_));
        startLine();
    }
    void closeLine();
    void startLine();

    LineFields line_;
    std::string indentation_;  // the blanks before the first field, up to maxFieldLength
    State state_ = State::LineStart;
    Mode mode_ = Mode::Split;
    bool pendingCarriageReturn_ = false;
    bool lineHasBytes_ = false;
    bool indentationOverlong_ = false;
};

}  // namespace tirasol::cli

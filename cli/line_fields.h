// Splits a stream of bytes into lines and each line into fields as they come,
// so that memory stays flat however long a line is.
//
// Fields are separated by runs of blanks and tabs; in a line with a comma or
// a semicolon (outside quotes) by those alone, and blanks inside a field then
// belong to it, as in the CSV files of spreadsheets ("Durango 1,24,30,..."),
// while blanks around a field are ignored. Two commas in a row enclose an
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
    [[nodiscard]] bool quoted(std::size_t i) const { return i < maxFields && ((quoted_ >> i) & 1U) != 0; }
    [[nodiscard]] bool anyQuoted() const { return quoted_ != 0; }
    // The first badly quoted field (counted from 0), or `none`.
    [[nodiscard]] std::size_t badlyQuotedField() const { return badlyQuoted_; }
    // What separated the first field from the second: a comma or semicolon if
    // one stands there, otherwise a tab if one does, otherwise a blank (also
    // when the line has fewer fields).
    [[nodiscard]] char separator() const { return separator_; }
    // A comment line whose indentation was longer than maxFieldLength: it
    // cannot be copied as it was, so it is neither copied nor split.
    [[nodiscard]] bool overindentedComment() const { return overindentedComment_; }

private:
    friend class LineSplitter;
    void clear();
    // A new field, empty or viewing `bytes`.
    void beginField(std::string_view bytes = {}) {
        if (count_ < maxFields) {
            views_[count_] = bytes.size() <= maxFieldLength ? bytes : overlongPart(bytes);
            ownsField_[count_] = false;
        }
        ++count_;
    }
    [[nodiscard]] std::string_view overlongPart(std::string_view bytes) {
        overlong_ = true;
        return bytes.substr(0, maxFieldLength);
    }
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
    // The fields so far become one field holding `text`.
    void mergeInto(std::string_view text, bool badlyQuoted);
    [[nodiscard]] std::string_view capped(std::string_view bytes) {
        const std::size_t room = maxFieldLength - views_[count_ - 1].size();
        if (bytes.size() <= room) return bytes;
        overlong_ = true;
        return bytes.substr(0, room);
    }

    std::array<std::string_view, maxFields> views_;
    std::array<std::string, maxFields> owned_;  // used where ownsField_ is set
    std::array<bool, maxFields> ownsField_{};
    unsigned quoted_ = 0;  // a bit for each quoted field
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
        state_ = State::Copying;
        lineHasBytes_ = false;
    }

    template <typename Sink>
    void feed(std::string_view bytes, Sink& sink) {
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        feedStart_ = p;
        if (state_ == State::CsvBlanks) blanksBegin_ = p;
        // A CR that ended the previous bytes: dropped before an LF, a byte of
        // the line otherwise.
        if (pendingCarriageReturn_ && p != end) {
            pendingCarriageReturn_ = false;
            if (*p != '\n') {
                if (state_ == State::Copying) {
                    lineHasBytes_ = true;
                    sink.copied("\r");
                } else if (state_ != State::Skipping) {
                    takeCarriageReturn(nullptr);
                }
            }
        }
        p = rareStates(p, end, sink);
        while (p != end) {
            const char c = *p;
            if (isFieldByte(c)) {
                // The bytes of a field are taken as one run, not one by one.
                const State state = state_;
                State next = State::InField;
                if (state != State::AfterBlanks) [[unlikely]] {
                    if (state == State::AfterComma) {
                        next = State::CsvInField;
                    } else if (state != State::LineStart) {
                        const char* const runEnd = fieldRunEnd(p, end);
                        takeMoreOfField(std::string_view(p, static_cast<std::size_t>(runEnd - p)));
                        p = runEnd;
                        continue;
                    } else if (c == '#') {
                        // A comment.
                        startComment(sink);
                        p = rareStates(p, end, sink);
                        continue;
                    } else {
                        lineBegin_ = p;
                    }
                }
                // A field starts.
                const char* const runEnd = fieldRunEnd(p, end);
                lineHasBytes_ = true;
                state_ = next;
                line_.beginField(std::string_view(p, static_cast<std::size_t>(runEnd - p)));
                p = runEnd;
                continue;
            }
            // Most frequent first. The blanks and the separators are looked up
            // in tables: a chain of comparisons of one byte would be made a
            // jump table, whose indirect jump is mispredicted at every line's
            // end.
            if (blankBytes[static_cast<unsigned char>(c)]) [[likely]] {
                takeBlank(c, p);
            } else if (c == '\n') {
                endLine(sink);
            } else if (separatorBytes[static_cast<unsigned char>(c)]) {
                takeSeparator(c, p);
            } else if (c == '"') {
                takeQuote(p);
                p = rareStates(p + 1, end, sink);
                continue;
            } else if (p + 1 == end) {  // a CR
                pendingCarriageReturn_ = true;
            } else if (p[1] != '\n') {
                takeCarriageReturn(p);
            }
            ++p;
        }
        // The bytes go away after this call; a line that goes on in the next
        // ones keeps its own copy.
        if (lineHasBytes_) keepLine(end);
    }

    // Completes the last line if the input did not end with an LF. A CR at the
    // very end is dropped. The splitter is then ready for another input.
    template <typename Sink>
    void finish(Sink& sink) {
        pendingCarriageReturn_ = false;
        if (!lineHasBytes_) {
            startLine();
        } else if (state_ == State::Copying) {
            sink.copiedEnd();
            startLine();
        } else {
            endLine(sink);
        }
    }

private:
    // The order matters: the states from InQuotes on are the rare ones,
    // handled apart (rareStates). A line with a comma or semicolon has states
    // of its own from the first one on (AfterComma, CsvInField, CsvBlanks), so
    // that a line split on blanks never tests for them. Copying is a line
    // copied through, Skipping a comment that cannot be.
    enum class State {
        AfterBlanks,
        LineStart,
        AfterComma,
        InField,
        CsvInField,
        AfterQuote,
        CsvBlanks,
        InQuotes,
        QuoteInQuotes,
        Copying,
        Skipping
    };

    // Neither a blank, a separator, a quote nor a line end: a byte of a field.
    // A CR is not, until it is known not to end the line.
    [[nodiscard]] static constexpr bool isFieldByte(char c) { return fieldBytes[static_cast<unsigned char>(c)]; }
    static constexpr std::array<bool, 256> blankBytes = [] {
        std::array<bool, 256> table{};
        table[' '] = table['\t'] = true;
        return table;
    }();
    static constexpr std::array<bool, 256> separatorBytes = [] {
        std::array<bool, 256> table{};
        table[','] = table[';'] = true;
        return table;
    }();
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
        // Blanks, tabs, CRs and LFs are among the bytes up to 0x20, tested in
        // one comparison; where that stops at another of them (a control
        // byte, NUL), the byte-wise loop below goes on to the true end.
        for (; end - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i notField = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(' ')), bytes);
            for (const char c : {',', ';', '"'}) {
                notField = _mm_or_si128(notField, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
            }
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(notField));
            if (mask != 0) {
                p += std::countr_zero(mask);
                break;
            }
        }
#endif
        while (p != end && isFieldByte(*p)) ++p;
        return p;
    }

    // The states that the splitting loop does not test at every byte: inside
    // quotes, and lines copied or passed over. Handled as far as the bytes go;
    // returns where plain splitting goes on.
    template <typename Sink>
    const char* rareStates(const char* p, const char* end, Sink& sink) {
        while (p != end && state_ >= State::InQuotes) {
            switch (state_) {
                case State::InQuotes: p = quotedRun(p, end); break;
                case State::QuoteInQuotes:
                    // After a quote inside quotes: a second one stands for a
                    // quote, anything else follows the closing quote.
                    if (*p == '"') {
                        line_.appendCopy("\"");
                        state_ = State::InQuotes;
                        ++p;
                    } else {
                        state_ = State::AfterQuote;
                    }
                    break;
                case State::Copying: p = copyRun(p, end, sink); break;
                case State::Skipping: p = skipRun(p, end, sink); break;
                default: break;
            }
        }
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
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* const stop = lf != nullptr ? lf : end;
        const char* contentEnd = stop;
        if (contentEnd != p && contentEnd[-1] == '\r') {
            --contentEnd;
            // At the end of the bytes it may still be the line's end.
            if (lf == nullptr) pendingCarriageReturn_ = true;
        }
        // A lone CR at the very end of the input is no line, as elsewhere.
        if (contentEnd != p || lf != nullptr) lineHasBytes_ = true;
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
            state_ = State::Skipping;
            return;
        }
        state_ = State::Copying;
        if (!indentation_.empty()) sink.copied(std::string_view(indentation_));
    }
    void takeBlank(char c, const char* at) {
        lineHasBytes_ = true;
        if (c == '\t' && line_.count_ == 1 && line_.separator_ == ' ') line_.separator_ = '\t';
        if (state_ == State::InField) {
            // A blank ends a field and is otherwise ignored.
            state_ = State::AfterBlanks;
        } else if (state_ == State::CsvInField || (state_ == State::AfterQuote && csv_)) {
            // Blanks in a comma-separated line: the field's own if more of it
            // follows, ignored if a comma or the line's end does.
            state_ = State::CsvBlanks;
            blanksBegin_ = at;
        } else if (state_ == State::AfterQuote) {
            state_ = State::AfterBlanks;
        } else if (state_ == State::LineStart) {
            if (indentation_.size() < LineFields::maxFieldLength) {
                indentation_ += c;
            } else {
                indentationOverlong_ = true;
            }
        }
    }
    void takeSeparator(char c, const char* at);
    void takeQuote(const char* at);
    // A CR that does not end the line is a byte of its field; `at` is null
    // when it ended the previous bytes.
    void takeCarriageReturn(const char* at);
    // More bytes of the field in hand: after the end of the previous bytes
    // fed, after a CR or a quote inside it, after its closing quote, or after
    // blanks inside it.
    void takeMoreOfField(std::string_view run) {
        lineHasBytes_ = true;
        if (state_ == State::InField || state_ == State::CsvInField) {
            line_.append(run);
            return;
        }
        if (state_ == State::CsvBlanks) {
            continueAfterBlanks(run.data());
            line_.append(run);
            return;
        }
        // Text right after a closing quote.
        line_.markBadlyQuoted();
        line_.appendCopy(run);
        state_ = fieldState();
    }
    // The state inside an unquoted field of this line.
    [[nodiscard]] State fieldState() const { return csv_ ? State::CsvInField : State::InField; }
    // In a comma-separated line, the blanks before `upTo` belong to the field.
    void continueAfterBlanks(const char* upTo);
    // At the end of the bytes fed: what the line needs later of them.
    void keepLine(const char* end);
    template <typename Sink>
    void endLine(Sink& sink) {
        if (state_ == State::Skipping) line_.overindentedComment_ = true;
        closeLine();
        sink.fields(static_cast<const LineFields&>(line_));
        startLine();
    }
    void closeLine();
    void startLine();

    LineFields line_;
    std::string indentation_;  // the blanks before the first field, up to maxFieldLength
    State state_ = State::LineStart;
    bool pendingCarriageReturn_ = false;
    bool lineHasBytes_ = false;
    bool indentationOverlong_ = false;

    // The line has a comma or semicolon outside quotes: blanks no longer
    // separate. Until its first one, the line's bytes from its first field on
    // are known, so that the fields split on blanks can be made one again:
    // from lineBegin_ in the bytes fed, or, for a line begun in earlier bytes,
    // in raw_ (up to maxFieldLength + 1 bytes, rawBeyond_ when a byte that is
    // not a blank was left out) and then from feedStart_.
    bool csv_ = false;
    const char* feedStart_ = nullptr;
    const char* lineBegin_ = nullptr;
    std::string raw_;
    bool rawSaved_ = false;
    bool rawBeyond_ = false;
    // CsvBlanks: the blanks from blanksBegin_ in the bytes fed, after those of
    // earlier bytes in pendingBlanks_.
    const char* blanksBegin_ = nullptr;
    std::string pendingBlanks_;
};

}  // namespace tirasol::cli

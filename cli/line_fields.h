// Splits a stream of bytes into lines and each line into fields as they come,
// so that memory stays flat however long a line is. A line is read in one
// pass, and what else the batch tool needs of it (whether it shows a decimal
// comma, a header's separator and first name) is gathered in that pass; the
// look then reads only those fields that hold a comma, and the line of each
// input that first shows a decimal comma is split again with it as the mark.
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
//
// In a file with decimal commas (setDecimalComma), a comma is a byte of its
// field, never a separator: semicolons, or else blanks and tabs, separate.
// While watchDecimalComma() is on, each line that lies whole in the bytes of
// one feed is also looked at for a decimal comma (DecimalCommaLook); the first
// line that shows one is read with the comma as its mark, and so is every
// line after it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // A distance line with its identifier takes 13; a survey file with
    // further columns, read with --columns, more.
    static constexpr std::size_t maxFields = 64;
    static constexpr std::size_t maxFieldLength = 4096;
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] bool hasOverlongField() const { return overlong_; }
    // The text of a field, without its quotes when it was quoted.
    [[nodiscard]] std::string_view operator[](std::size_t i) const { return views_[i]; }
    [[nodiscard]] bool quoted(std::size_t i) const { return i < maxFields && ((quoted_ >> i) & 1U) != 0; }
    // Whether the line ends in a separator (an empty last field after it).
    [[nodiscard]] bool endsWithSeparator() const { return endsWithSeparator_; }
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
    std::uint64_t quoted_ = 0;  // a bit for each quoted field
    std::size_t count_ = 0;
    std::size_t badlyQuoted_ = none;
    char separator_ = ' ';
    bool overlong_ = false;
    bool overindentedComment_ = false;
    bool endsWithSeparator_ = false;
};

// Where a LineSplitter hands what it splits, for every line completed by an
// LF.
class LineSink {
public:
    virtual ~LineSink() = default;
    // A line of fields (none for a blank line).
    virtual void fields(const LineFields& fields) = 0;
    // A piece of a line copied through, in order, possibly several per line.
    virtual void copied(std::string_view bytes) = 0;
    // The end of that line.
    virtual void copiedEnd() = 0;
    // The line about to be handed on (as fields or copied) shows that its
    // input's decimal mark is the comma: from it on, commas are marks.
    virtual void decimalCommaShown() {}
};

// Whether a line shows that its input's decimal mark is the comma: a line
// separated by semicolons with a field that holds a number or an angle
// written with a comma (15,25 or 24°30'15,25"), or a line with a tab whose
// fields, split at each blank and tab, hold commas only inside such numbers.
//
// It is told the line's blanks, tabs, commas, semicolons and quotes as the
// splitter meets them, and splits the line on its own terms, which are those
// of the look rather than of the reading: a quote opens a quoted field only
// at the start of a field (after blanks, for semicolons), and a field runs
// from there to the next separator outside its quotes, so that a quote inside
// one (24°30'15,25") is a byte of it. Its fields are spans of the line, which
// lies whole in the bytes fed; only those that hold a comma are read, once the
// line has ended and only if the line's separators make them count.
//
// The splitter starts the look's splits at the line's first comma, semicolon
// or quote, from what its own reading knows of the bytes before (see
// LineSplitter::startLook); until then the look only hears of tabs.
class DecimalCommaLook {
public:
    void startLine() {
        sawTab_ = false;
        splitting_ = false;
    }
    void sawTab() { sawTab_ = true; }
    // The splits begin with a field split on semicolons that starts at
    // `lineBegin` and holds blanks alone up to `blanksEnd` (null where a
    // byte of it that is not a blank came before), and a field split on
    // blanks that starts at `blankFieldBegin`.
    void startSplitting(const char* lineBegin, const char* blanksEnd, const char* blankFieldBegin) {
        splitting_ = true;
        bySemicolons_.resume(lineBegin, blanksEnd);
        byBlanks_.resume(blankFieldBegin, blankFieldBegin);
    }
    // A blank, tab, comma, semicolon or quote at `at`, once splitting.
    void take(char c, const char* at) {
        if (c == '\t') sawTab_ = true;
        bySemicolons_.take(c, at);
        byBlanks_.take(c, at);
    }
    // At the line's end (its LF, or the end of the input): whether it shows.
    // A line with neither comma, semicolon nor quote shows nothing.
    [[nodiscard]] bool shown(const char* end) { return splitting_ && shownBySplits(end); }

private:
    [[nodiscard]] bool shownBySplits(const char* end);

    // A line split on semicolons, or on each blank and tab, as the look
    // splits it.
    class Split {
    public:
        explicit Split(bool semicolons) : semicolons_(semicolons) {}
        // The first field, begun at `fieldBegin`, with blanks alone up to
        // `blanksEnd`.
        void resume(const char* fieldBegin, const char* blanksEnd);
        void take(char c, const char* at);
        void end(const char* at) { closeField(at); }
        [[nodiscard]] std::size_t fields() const { return fields_; }
        // Whether a field that holds a comma is a number or angle written
        // with a comma; whether there is such a field and every one is.
        [[nodiscard]] bool anyMark();
        [[nodiscard]] bool allMarks();

    private:
        // The fields that hold a comma are read only where the line's end
        // shows they count: up to heldFields of them are held till then, and
        // any more (a line no point's file has) read as they end, so that
        // memory stays flat.
        static constexpr std::size_t heldFields = 64;
        enum class At { FieldStart, Quoted, AfterQuote, Rest };
        void closeField(const char* at);
        void startField(const char* begin);
        void readField(std::string_view field);
        void readHeld();
        bool semicolons_;
        At at_ = At::FieldStart;
        const char* fieldBegin_ = nullptr;
        const char* blanksEnd_ = nullptr;  // FieldStart: where the blanks so far end
        const char* quote_ = nullptr;      // AfterQuote: where the quote stands
        bool comma_ = false;
        std::size_t fields_ = 0;
        std::vector<std::string_view> withComma_;  // held, not read yet
        bool anyComma_ = false;
        bool anyMark_ = false;
        bool allMarks_ = true;
    };

    Split bySemicolons_{true};
    Split byBlanks_{false};
    bool splitting_ = false;
    bool sawTab_ = false;
};

// What the splitter finds in a header line as it copies it, reading it as the
// columns' names are written back: a quote opens or closes quotes wherever it
// stands, and outside quotes a semicolon anywhere makes the separator a
// semicolon, else a comma a comma, else a tab a tab, else it is a blank. The
// first name runs from the line's start to the first separator outside quotes.
struct HeaderShape {
    static constexpr std::size_t wholeLine = static_cast<std::size_t>(-1);
    char separator = ' ';
    std::size_t firstNameLength = wholeLine;  // in bytes copied; wholeLine when no separator stands
};

// Feed bytes with feed(); finish() completes a last line that has no LF.
class LineSplitter {
public:
    // When the decimal-comma look starts splitting a line: at its first
    // comma, semicolon or quote, as a speed device (a line without any, most
    // lines, costs the look nothing but its tabs), or, its plain twin, at the
    // line's first byte.
    enum class LookStart { atFirstMark, atLineStart };
    explicit LineSplitter(LookStart lookStart = LookStart::atFirstMark)
        : lookAtLineStart_(lookStart == LookStart::atLineStart) {}

    // The next line is copied through whatever it holds: a header. Its shape
    // (header()) is read from its first `shapeLimit` bytes.
    void copyNextLine(std::size_t shapeLimit = HeaderShape::wholeLine);
    // The shape of the last header copied, valid from its copiedEnd() on.
    [[nodiscard]] const HeaderShape& header() const { return header_; }

    // From the next line on, a comma is a decimal mark, a byte of its field.
    void setDecimalComma(bool on) { decimalComma_ = on; }
    // Whether lines are looked at for a decimal comma (see the top of this
    // file); it stops at the first line that shows one.
    void watchDecimalComma(bool on) { watching_ = on; }

    // `last`: these bytes end the input, as finish() after them, while they
    // are still there to be looked at.
    void feed(std::string_view bytes, LineSink& sink, bool last = false);

    // Completes the last line if the input did not end with an LF. A CR at the
    // very end is dropped. The splitter is then ready for another input.
    void finish(LineSink& sink);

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

    // The states that the splitting loop does not test at every byte: inside
    // quotes, and lines copied or passed over. Handled as far as the bytes go;
    // returns where plain splitting goes on.
    const char* rareStates(const char* p, const char* end, LineSink& sink);
    // Inside quotes: everything up to the next quote or LF is the field's.
    const char* quotedRun(const char* p, const char* end);
    // A copied line: its bytes up to `lf` (null when the bytes end first),
    // without a CR right before it.
    const char* copyRun(const char* p, const char* end, const char* lf, LineSink& sink);
    // A header: its bytes, each read once for its shape and its look, then
    // copied as copyRun does.
    const char* headerRun(const char* p, const char* end, LineSink& sink);
    void takeHeaderByte(char c);
    // The end of a copied line.
    void endCopy(LineSink& sink);
    // A line begins at `at`, in the bytes fed: it can be looked at.
    void lineStartsAt(const char* at);
    // The look is told of a comma, semicolon or quote at `at`; at the line's
    // first, its splits start (startLook).
    void lookAt(char c, const char* at) {
        if (!lookSplitting_) startLook(at);
        look_.take(c, at);
    }
    // Before `at` the line held blanks and bytes of fields only, split on
    // blanks: the state tells whether any came and where the field in hand
    // began.
    void startLook(const char* at);
    // At the end of a line looked at (`end`: its LF, or the end of the input),
    // whether it shows a decimal comma: if so, from it on commas are marks.
    [[nodiscard]] bool showsDecimalComma(const char* end, LineSink& sink);
    // At the end of a line of fields looked at: whether it is to be read again
    // from its start, with the comma as its mark.
    [[nodiscard]] bool readAgainWithDecimalComma(const char* end, LineSink& sink);
    // At the end of the input: the last line, if it has no LF, ends there.
    [[nodiscard]] bool lastLineReadAgain(const char* end, LineSink& sink);
    // A comment that cannot be copied: its bytes are passed over to the LF.
    const char* skipRun(const char* p, const char* end, LineSink& sink);
    // A '#' before any field: the line is a comment, copied from its
    // indentation on; the '#' itself is copied next, in copy mode.
    void startComment(LineSink& sink);
    // The bytes of a field from p to runEnd: a new field, or more of the
    // one in hand (or, at '#' before any field, a comment, handled as far as
    // the bytes go). Returns where splitting goes on.
    const char* takeFieldRun(const char* p, const char* runEnd, const char* end, LineSink& sink);
    void takeBlank(char c, const char* at);
    void takeSeparator(char c, const char* at);
    void takeQuote(const char* at);
    // A CR that does not end the line is a byte of its field; `at` is null
    // when it ended the previous bytes.
    void takeCarriageReturn(const char* at);
    // More bytes of the field in hand: after the end of the previous bytes
    // fed, after a CR or a quote inside it, after its closing quote, or after
    // blanks inside it.
    void takeMoreOfField(std::string_view run);
    // The state inside an unquoted field of this line.
    [[nodiscard]] State fieldState() const;
    // In a comma-separated line, the blanks before `upTo` belong to the field.
    void continueAfterBlanks(const char* upTo);
    // At the end of the bytes fed: what the line needs later of them.
    void keepLine(const char* end);
    void endLine(LineSink& sink);
    void closeLine();
    void startLine();

    LineFields line_;
    std::string indentation_;  // the blanks before the first field, up to maxFieldLength
    State state_ = State::LineStart;
    bool pendingCarriageReturn_ = false;
    bool lineHasBytes_ = false;
    bool indentationOverlong_ = false;
    bool decimalComma_ = false;

    // The decimal-comma look: whether lines are watched, and whether this
    // one, which began at lineStart_ in the bytes fed, is looked at.
    bool watching_ = false;
    bool lookLine_ = false;
    bool lookSplitting_ = false;  // the look is told of blanks too
    bool lookAtLineStart_ = false;
    const char* lineStart_ = nullptr;
    const char* fieldStart_ = nullptr;  // where the field in hand began, split on blanks
    DecimalCommaLook look_;

    // The header being copied: its shape so far, from its first
    // headerShapeLimit_ bytes.
    bool copyingHeader_ = false;
    HeaderShape header_;
    std::size_t headerShapeLimit_ = HeaderShape::wholeLine;
    std::size_t headerBytes_ = 0;
    bool headerQuoted_ = false;
    bool headerBegun_ = false;  // a byte that is not a blank has come
    // Where a semicolon, comma, tab and blank first stand outside quotes.
    std::size_t headerFirst_[4] = {HeaderShape::wholeLine, HeaderShape::wholeLine, HeaderShape::wholeLine,
                                   HeaderShape::wholeLine};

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

// The end of the run of field bytes (neither a blank, a separator, a quote
// nor a line end) that starts at p: the plain form, byte by byte.
[[nodiscard]] const char* plainFieldRunEnd(const char* p, const char* end);
// The same, as a speed device: sixteen bytes at a time where the processor
// can compare them at once (SSE2), then the plain form for the rest.
[[nodiscard]] const char* fieldRunEnd(const char* p, const char* end);

}  // namespace tirasol::cli

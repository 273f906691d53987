#include "cli/line_fields.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "cli/angle_text.h"
#include "cli/strict_number.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tirasol::cli {

void LineFields::clear() {
    count_ = 0;
    quoted_ = 0;
    badlyQuoted_ = none;
    separator_ = ' ';
    overlong_ = false;
    overindentedComment_ = false;
    endsWithSeparator_ = false;
}

void LineFields::appendCopy(std::string_view bytes) {
    if (count_ > maxFields) return;
    const std::size_t i = count_ - 1;
    bytes = capped(bytes);
    if (!ownsField_[i]) {
        owned_[i].assign(views_[i]);
        ownsField_[i] = true;
    }
    owned_[i] += bytes;
    views_[i] = owned_[i];
}

void LineFields::keep() {
    for (std::size_t i = 0; i < count_ && i < maxFields; ++i) {
        if (ownsField_[i]) continue;
        owned_[i].assign(views_[i]);
        ownsField_[i] = true;
        views_[i] = owned_[i];
    }
}

void LineFields::mergeInto(std::string_view text, bool badlyQuoted) {
    const bool overlong = overlong_;
    clear();
    overlong_ = overlong;
    beginField();
    appendCopy(text);
    if (badlyQuoted) markBadlyQuoted();
}

namespace {

constexpr std::array<bool, 256> blankBytes = [] {
    std::array<bool, 256> table{};
    table[' '] = table['\t'] = true;
    return table;
}();
constexpr std::array<bool, 256> separatorBytes = [] {
    std::array<bool, 256> table{};
    table[','] = table[';'] = true;
    return table;
}();
constexpr std::array<bool, 256> fieldBytes = [] {
    std::array<bool, 256> table{};
    table.fill(true);
    for (const char c : {' ', '\t', ',', ';', '"', '\r', '\n'}) table[static_cast<unsigned char>(c)] = false;
    return table;
}();

// The bytes the decimal-comma look is told of inside quotes and in a header
// (a quote apart).
constexpr std::array<bool, 256> lookBytes = [] {
    std::array<bool, 256> table{};
    table[' '] = table['\t'] = table[','] = table[';'] = true;
    return table;
}();

[[nodiscard]] bool isLookByte(char c) { return lookBytes[static_cast<unsigned char>(c)]; }

// A field without the blanks around it, nor the CR of a line's end.
[[nodiscard]] std::string_view trimmed(std::string_view field) {
    field = trimBlanks(field);
    while (!field.empty() && (field.back() == '\r' || isBlank(field.back()))) field.remove_suffix(1);
    return field;
}

// A number whose decimal mark is a comma between digits (15,25 or -1,5e3).
[[nodiscard]] bool isDecimalCommaNumber(std::string_view field) {
    field = trimmed(field);
    const std::size_t comma = field.find(',');
    return comma != std::string_view::npos && comma > 0 && comma + 1 < field.size() && isDigit(field[comma - 1]) &&
           isDigit(field[comma + 1]) && decimalCommaNumber(field).has_value();
}

// A field of a line with a decimal comma: a number, or an angle written with
// its units, whose mark is a comma (15,25 or 24°30'15,25").
[[nodiscard]] bool isDecimalCommaField(std::string_view field) {
    if (isDecimalCommaNumber(field)) return true;
    field = trimmed(field);
    std::string why;
    return field.find(',') != std::string_view::npos && looksLikeAngleText(field) &&
           readAngleText(field, ',', why).has_value();
}

// Neither a blank, a separator, a quote nor a line end: a byte of a field.
// A CR is not, until it is known not to end the line.
[[nodiscard]] constexpr bool isFieldByte(char c) { return fieldBytes[static_cast<unsigned char>(c)]; }

}  // namespace

void DecimalCommaLook::Split::resume(const char* fieldBegin, const char* blanksEnd) {
    fields_ = 0;
    withComma_.clear();
    anyComma_ = false;
    anyMark_ = false;
    allMarks_ = true;
    startField(fieldBegin);
    blanksEnd_ = blanksEnd;
}

void DecimalCommaLook::Split::startField(const char* begin) {
    at_ = At::FieldStart;
    fieldBegin_ = begin;
    blanksEnd_ = begin;
    comma_ = false;
}

void DecimalCommaLook::Split::closeField(const char* at) {
    ++fields_;
    if (!comma_) return;
    anyComma_ = true;
    const std::string_view field(fieldBegin_, static_cast<std::size_t>(at - fieldBegin_));
    if (withComma_.size() < heldFields) {
        withComma_.push_back(field);
    } else {
        readField(field);
    }
}

void DecimalCommaLook::Split::readField(std::string_view field) {
    // Split on semicolons one mark shows; split on blanks one field that is
    // not a mark shows nothing: past those the rest need not be read.
    if (semicolons_ ? anyMark_ : !allMarks_) return;
    const bool mark = isDecimalCommaField(field);
    anyMark_ = anyMark_ || mark;
    allMarks_ = allMarks_ && mark;
}

void DecimalCommaLook::Split::readHeld() {
    for (const std::string_view field : withComma_) readField(field);
    withComma_.clear();
}

bool DecimalCommaLook::Split::anyMark() {
    readHeld();
    return anyMark_;
}

bool DecimalCommaLook::Split::allMarks() {
    readHeld();
    return anyComma_ && allMarks_;
}

void DecimalCommaLook::Split::take(char c, const char* at) {
    const bool separator = semicolons_ ? c == ';' : isBlank(c);
    switch (at_) {
        case At::FieldStart:
            // Only blanks so far (none, between blanks and tabs): a quote
            // opens a quoted field.
            if (at == blanksEnd_) {
                if (c == '"') {
                    at_ = At::Quoted;
                    return;
                }
                if (semicolons_ && isBlank(c)) {
                    blanksEnd_ = at + 1;
                    return;
                }
            }
            break;
        case At::Quoted:
            if (c == '"') {
                at_ = At::AfterQuote;
                quote_ = at;
            } else if (c == ',') {
                comma_ = true;
            }
            return;
        case At::AfterQuote:
            // A second quote right after it stands for one; anything else
            // follows the closing quote.
            if (c == '"' && at == quote_ + 1) {
                at_ = At::Quoted;
                return;
            }
            break;
        case At::Rest: break;
    }
    at_ = At::Rest;
    if (separator) {
        closeField(at);
        startField(at + 1);
    } else if (c == ',') {
        comma_ = true;
    }
}

bool DecimalCommaLook::shownBySplits(const char* end) {
    bySemicolons_.end(end);
    byBlanks_.end(end);
    // Separated by semicolons: a field that is a number or angle with a comma.
    if (bySemicolons_.fields() > 1) return bySemicolons_.anyMark();
    // With a tab: commas, and each inside such a number or angle.
    return sawTab_ && byBlanks_.allMarks();
}

const char* plainFieldRunEnd(const char* p, const char* end) {
    while (p != end && isFieldByte(*p)) ++p;
    return p;
}

const char* fieldRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    // Blanks, tabs, CRs and LFs are among the bytes up to 0x20, tested in
    // one comparison; where that stops at another of them (a control byte,
    // NUL), the plain form goes on to the true end.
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
    return plainFieldRunEnd(p, end);
}

// Always inlined into feed, whose loop it is most of.
[[gnu::always_inline]] inline const char* LineSplitter::takeFieldRun(const char* p, const char* runEnd, const char* end, LineSink& sink) {
    // The bytes of a field are taken as one run, not one by one.
    const State state = state_;
    State next = State::InField;
    if (state != State::AfterBlanks) [[unlikely]] {
        if (state == State::AfterComma) {
            next = State::CsvInField;
        } else if (state != State::LineStart) {
            takeMoreOfField(std::string_view(p, static_cast<std::size_t>(runEnd - p)));
            return runEnd;
        } else if (*p == '#') {
            // A comment.
            startComment(sink);
            return rareStates(p, end, sink);
        } else {
            lineBegin_ = p;
        }
    }
    // A field starts.
    lineHasBytes_ = true;
    state_ = next;
    fieldStart_ = p;
    line_.beginField(std::string_view(p, static_cast<std::size_t>(runEnd - p)));
    return runEnd;
}

void LineSplitter::feed(std::string_view bytes, LineSink& sink, bool last) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    feedStart_ = p;
    if (state_ == State::CsvBlanks) blanksBegin_ = p;
    // A line begun in earlier bytes is not looked at: they are gone.
    if (!lineHasBytes_ && !pendingCarriageReturn_) {
        lineStartsAt(p);
    } else {
        lookLine_ = false;
        lookSplitting_ = false;
    }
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
    for (;;) {
        p = rareStates(p, end, sink);
        while (p != end) {
            const char c = *p;
            if (isFieldByte(c)) {
                p = takeFieldRun(p, fieldRunEnd(p, end), end, sink);
                continue;
            }
            // Most frequent first. The blanks and the separators are looked
            // up in tables: a chain of comparisons of one byte would be made
            // a jump table, whose indirect jump is mispredicted at every
            // line's end.
            if (blankBytes[static_cast<unsigned char>(c)]) [[likely]] {
                if (lookSplitting_) {
                    look_.take(c, p);
                } else if (c == '\t' && lookLine_) {
                    look_.sawTab();
                }
                takeBlank(c, p);
            } else if (c == '\n') {
                // A line the look never split (no comma, semicolon nor
                // quote) shows nothing.
                if (lookSplitting_ && readAgainWithDecimalComma(p, sink)) {
                    p = lineStart_;
                    continue;
                }
                endLine(sink);
                lineStartsAt(p + 1);
            } else if (separatorBytes[static_cast<unsigned char>(c)]) {
                if (c == ',' && decimalComma_) {
                    // A decimal mark: the comma and the digits after it.
                    p = takeFieldRun(p, fieldRunEnd(p + 1, end), end, sink);
                    continue;
                }
                if (lookLine_) lookAt(c, p);
                takeSeparator(c, p);
            } else if (c == '"') {
                if (lookLine_) lookAt(c, p);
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
        if (!last || !lastLineReadAgain(end, sink)) break;
        p = lineStart_;
    }
    if (last) {
        finish(sink);
        return;
    }
    // The bytes go away after this call; a line that goes on in the next
    // ones keeps its own copy.
    if (lineHasBytes_) keepLine(end);
}

void LineSplitter::copyNextLine(std::size_t shapeLimit) {
    state_ = State::Copying;
    lineHasBytes_ = false;
    copyingHeader_ = true;
    header_ = HeaderShape();
    headerShapeLimit_ = shapeLimit;
    headerBytes_ = 0;
    headerQuoted_ = false;
    headerBegun_ = false;
    std::fill(std::begin(headerFirst_), std::end(headerFirst_), HeaderShape::wholeLine);
}

void LineSplitter::lineStartsAt(const char* at) {
    lineStart_ = at;
    lookLine_ = watching_;
    lookSplitting_ = false;
    if (!lookLine_) return;
    look_.startLine();
    if (lookAtLineStart_) startLook(at);
}

void LineSplitter::startLook(const char* at) {
    lookSplitting_ = true;
    // At the line's start, or after blanks alone: the field split on
    // semicolons holds blanks alone so far, and the one split on blanks
    // begins here. After blanks: the one split on blanks begins here. In a
    // field: it began at fieldStart_.
    const bool onlyBlanks = state_ == State::LineStart || state_ == State::Copying;
    const char* const blankFieldBegin = state_ == State::InField ? fieldStart_ : at;
    look_.startSplitting(lineStart_, onlyBlanks ? at : nullptr, blankFieldBegin);
}

bool LineSplitter::showsDecimalComma(const char* end, LineSink& sink) {
    // Looked at once: should the line be read again, it is not looked at.
    lookLine_ = false;
    lookSplitting_ = false;
    if (!look_.shown(end)) return false;
    sink.decimalCommaShown();
    decimalComma_ = true;
    watching_ = false;
    return true;
}

bool LineSplitter::readAgainWithDecimalComma(const char* end, LineSink& sink) {
    if (!showsDecimalComma(end, sink)) return false;
    // What was split of the line with the comma as a separator is dropped.
    startLine();
    return true;
}

bool LineSplitter::lastLineReadAgain(const char* end, LineSink& sink) {
    if (!lookLine_ || !lineHasBytes_) return false;
    if (state_ == State::Copying) {
        // A header without its LF: copied whatever it shows.
        (void)showsDecimalComma(end, sink);
        return false;
    }
    return readAgainWithDecimalComma(end, sink);
}

void LineSplitter::finish(LineSink& sink) {
    pendingCarriageReturn_ = false;
    if (!lineHasBytes_) {
        startLine();
    } else if (state_ == State::Copying) {
        endCopy(sink);
    } else {
        endLine(sink);
    }
}

// The states that the splitting loop does not test at every byte: inside
// quotes, and lines copied or passed over. Handled as far as the bytes go;
// returns where plain splitting goes on.
const char* LineSplitter::rareStates(const char* p, const char* end, LineSink& sink) {
    while (p != end && state_ >= State::InQuotes) {
        switch (state_) {
            case State::InQuotes: p = quotedRun(p, end); break;
            case State::QuoteInQuotes:
                // After a quote inside quotes: a second one stands for a
                // quote, anything else follows the closing quote.
                if (*p == '"') {
                    if (lookLine_) look_.take('"', p);
                    line_.appendCopy("\"");
                    state_ = State::InQuotes;
                    ++p;
                } else {
                    state_ = State::AfterQuote;
                }
                break;
            case State::Copying:
                if (copyingHeader_) {
                    p = headerRun(p, end, sink);
                } else {
                    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                    p = copyRun(p, end, lf, sink);
                }
                break;
            case State::Skipping: p = skipRun(p, end, sink); break;
            default: break;
        }
    }
    return p;
}

// Inside quotes: everything up to the next quote or LF is the field's.
const char* LineSplitter::quotedRun(const char* p, const char* end) {
    const char* q = p;
    if (lookLine_) {
        // The look splits on its own terms: it is told of the separators
        // inside the splitter's quotes too.
        for (; q != end && *q != '"' && *q != '\n'; ++q) {
            if (isLookByte(*q)) look_.take(*q, q);
        }
    } else {
        while (q != end && *q != '"' && *q != '\n') ++q;
    }
    if (q != p) line_.append(std::string_view(p, static_cast<std::size_t>(q - p)));
    if (q == end) return q;
    if (*q == '\n') {
        // The line ends with the quote still open.
        line_.markBadlyQuoted();
        state_ = State::InField;
        return q;
    }
    if (lookLine_) look_.take('"', q);
    state_ = State::QuoteInQuotes;
    return q + 1;
}

// A copied line: its bytes up to the LF, without a CR right before it.
const char* LineSplitter::copyRun(const char* p, const char* end, const char* lf, LineSink& sink) {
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
    if (lookLine_) (void)showsDecimalComma(lf, sink);
    endCopy(sink);
    lineStartsAt(lf + 1);
    return lf + 1;
}

const char* LineSplitter::headerRun(const char* p, const char* end, LineSink& sink) {
    // Looked at from its start (p), as a line of fields is.
    if (lookLine_ && !lookSplitting_) startLook(p);
    const char* q = p;
    for (; q != end && *q != '\n'; ++q) {
        takeHeaderByte(*q);
        if (lookLine_ && (*q == '"' || isLookByte(*q))) look_.take(*q, q);
    }
    return copyRun(p, end, q != end ? q : nullptr, sink);
}

void LineSplitter::takeHeaderByte(char c) {
    if (!headerBegun_ && !isBlank(c)) {
        headerBegun_ = true;
        // A header written as a comment shows nothing, as a comment does.
        if (c == '#') lookLine_ = lookSplitting_ = false;
    }
    if (headerBytes_ >= headerShapeLimit_) return;
    const std::size_t at = headerBytes_++;
    if (c == '"') headerQuoted_ = !headerQuoted_;
    if (headerQuoted_) return;
    constexpr char kinds[] = {';', ',', '\t', ' '};
    for (std::size_t kind = 0; kind < 4; ++kind) {
        if (c == kinds[kind] && headerFirst_[kind] == HeaderShape::wholeLine) headerFirst_[kind] = at;
    }
}

void LineSplitter::endCopy(LineSink& sink) {
    if (copyingHeader_) {
        // The first of semicolon, comma, tab and blank that stands outside
        // quotes, in that order, separates the names.
        constexpr char kinds[] = {';', ',', '\t', ' '};
        std::size_t kind = 0;
        while (kind < 3 && headerFirst_[kind] == HeaderShape::wholeLine) ++kind;
        header_.separator = kinds[kind];
        header_.firstNameLength = headerFirst_[kind];
        copyingHeader_ = false;
    }
    sink.copiedEnd();
    startLine();
}

// A comment that cannot be copied: its bytes are passed over to the LF.
const char* LineSplitter::skipRun(const char* p, const char* end, LineSink& sink) {
    lineHasBytes_ = true;
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (lf == nullptr) return end;
    endLine(sink);
    lineStartsAt(lf + 1);
    return lf + 1;
}

// A '#' before any field: the line is a comment, copied from its
// indentation on; the '#' itself is copied next, in copy mode.
void LineSplitter::startComment(LineSink& sink) {
    // A comment shows nothing: its text is the surveyor's, not the data's.
    lookLine_ = false;
    lookSplitting_ = false;
    if (indentationOverlong_) {
        state_ = State::Skipping;
        return;
    }
    state_ = State::Copying;
    if (!indentation_.empty()) sink.copied(std::string_view(indentation_));
}

void LineSplitter::takeBlank(char c, const char* at) {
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

// More bytes of the field in hand: after the end of the previous bytes
// fed, after a CR or a quote inside it, after its closing quote, or after
// blanks inside it.
void LineSplitter::takeMoreOfField(std::string_view run) {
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
LineSplitter::State LineSplitter::fieldState() const { return csv_ ? State::CsvInField : State::InField; }

void LineSplitter::endLine(LineSink& sink) {
    if (state_ == State::Skipping) line_.overindentedComment_ = true;
    closeLine();
    sink.fields(static_cast<const LineFields&>(line_));
    startLine();
}

void LineSplitter::takeSeparator(char c, const char* at) {
    lineHasBytes_ = true;
    if (!csv_) {
        // The line's first comma or semicolon: what blanks split before it
        // was one field.
        csv_ = true;
        if (line_.count_ >= 2) {
            std::string text = raw_;
            const char* const from = rawSaved_ ? feedStart_ : lineBegin_;
            text.append(from, static_cast<std::size_t>(at - from));
            while (!text.empty() && isBlank(text.back())) text.pop_back();
            const bool quoted = line_.quoted_ != 0;
            line_.mergeInto(text, quoted);
            if (rawBeyond_) line_.overlong_ = true;
        }
    }
    if (state_ == State::CsvBlanks) pendingBlanks_.clear();
    // A separator right after another one, or at the start of the line,
    // closes an empty field.
    if (state_ == State::LineStart || state_ == State::AfterComma) line_.beginField();
    // A comma or semicolon between the first two fields decides over the
    // blanks and tabs around it.
    if (line_.count_ == 1) line_.separator_ = c;
    state_ = State::AfterComma;
}

void LineSplitter::continueAfterBlanks(const char* upTo) {
    // After a closing quote the blanks do not follow the field's bytes, and
    // the field is badly quoted.
    const bool quoted = line_.quoted(line_.count_ - 1);
    if (quoted) line_.markBadlyQuoted();
    if (!pendingBlanks_.empty()) {
        line_.appendCopy(pendingBlanks_);
        pendingBlanks_.clear();
    }
    const std::string_view blanks(blanksBegin_, static_cast<std::size_t>(upTo - blanksBegin_));
    if (quoted) {
        line_.appendCopy(blanks);
    } else {
        line_.append(blanks);
    }
    state_ = State::CsvInField;
}

void LineSplitter::takeQuote(const char* at) {
    lineHasBytes_ = true;
    if (state_ == State::CsvBlanks) continueAfterBlanks(at);
    if (state_ == State::InField || state_ == State::CsvInField || state_ == State::AfterQuote) {
        // A quote inside an unquoted field is one of its bytes. (Right after
        // a closing quote it would have been taken as an escaped one.)
        if (state_ == State::AfterQuote) line_.markBadlyQuoted();
        line_.appendCopy("\"");
        state_ = fieldState();
        return;
    }
    // A quote right after a closing quote was taken as an escaped one, so
    // here the field has not started yet.
    if (state_ == State::LineStart) lineBegin_ = at;
    line_.beginField();
    if (line_.count_ <= LineFields::maxFields) line_.quoted_ |= std::uint64_t{1} << (line_.count_ - 1);
    state_ = State::InQuotes;
}

void LineSplitter::takeCarriageReturn(const char* at) {
    lineHasBytes_ = true;
    if (state_ == State::CsvBlanks) continueAfterBlanks(at != nullptr ? at : feedStart_);
    if (state_ == State::AfterQuote) {
        line_.markBadlyQuoted();
        state_ = fieldState();
    } else if (state_ != State::InField && state_ != State::CsvInField) {
        if (state_ == State::LineStart) {
            if (at != nullptr) {
                lineBegin_ = at;
            } else {
                // The CR ended the earlier bytes.
                raw_ = "\r";
                rawSaved_ = true;
            }
        }
        line_.beginField();
        fieldStart_ = at;
        state_ = state_ == State::AfterComma ? State::CsvInField : State::InField;
    }
    line_.appendCopy("\r");
}

void LineSplitter::keepLine(const char* end) {
    if (!csv_ && line_.count_ > 0 && state_ < State::Copying) {
        // A line split on blanks so far: its bytes, in case a comma follows.
        const char* const from = rawSaved_ ? feedStart_ : lineBegin_;
        const std::size_t room = LineFields::maxFieldLength + 1 - std::min(raw_.size(), LineFields::maxFieldLength + 1);
        const std::size_t size = static_cast<std::size_t>(end - from);
        raw_.append(from, std::min(room, size));
        if (size > room && !std::all_of(from + room, end, isBlank)) rawBeyond_ = true;
        rawSaved_ = true;
    }
    if (state_ == State::CsvBlanks) {
        // Not a CR at the very end: it is taken with the next bytes.
        const char* const blanksEnd = end - (pendingCarriageReturn_ ? 1 : 0);
        const std::size_t room =
            LineFields::maxFieldLength + 1 - std::min(pendingBlanks_.size(), LineFields::maxFieldLength + 1);
        pendingBlanks_.append(blanksBegin_, std::min(room, static_cast<std::size_t>(blanksEnd - blanksBegin_)));
    }
    line_.keep();
}

void LineSplitter::closeLine() {
    // A separator at the end of the line closes an empty last field; a quote
    // still open leaves its field badly quoted.
    if (state_ == State::AfterComma) {
        line_.beginField();
        line_.endsWithSeparator_ = true;
    }
    if (state_ == State::InQuotes) line_.markBadlyQuoted();
}

void LineSplitter::startLine() {
    line_.clear();
    indentation_.clear();
    state_ = State::LineStart;
    lineHasBytes_ = false;
    indentationOverlong_ = false;
    csv_ = false;
    raw_.clear();
    rawSaved_ = false;
    rawBeyond_ = false;
    pendingBlanks_.clear();
}

}  // namespace tirasol::cli

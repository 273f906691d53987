#include "cli/line_fields.h"

#include <algorithm>

namespace tirasol::cli {

void LineFields::clear() {
    count_ = 0;
    quoted_ = 0;
    badlyQuoted_ = none;
    separator_ = ' ';
    overlong_ = false;
    overindentedComment_ = false;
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

[[nodiscard]] constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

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
    if (line_.count_ <= LineFields::maxFields) line_.quoted_ |= 1U << (line_.count_ - 1);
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
    if (state_ == State::AfterComma) line_.beginField();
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

#include "cli/line_fields.h"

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

void LineSplitter::takeSeparator(char c) {
    lineHasBytes_ = true;
    // A separator right after another one, or at the start of the line,
    // closes an empty field.
    if (state_ == State::LineStart || state_ == State::AfterComma) line_.beginField();
    // A comma or semicolon between the first two fields decides over the
    // blanks and tabs around it.
    if (line_.count_ == 1) line_.separator_ = c;
    state_ = State::AfterComma;
}

void LineSplitter::takeQuote() {
    lineHasBytes_ = true;
    if (state_ == State::InField || state_ == State::AfterQuote) {
        // A quote inside an unquoted field is one of its bytes. (Right after
        // a closing quote it would have been taken as an escaped one.)
        if (state_ == State::AfterQuote) line_.markBadlyQuoted();
        line_.appendCopy("\"");
        state_ = State::InField;
        return;
    }
    // A quote right after a closing quote was taken as an escaped one, so
    // here the field has not started yet.
    line_.beginField();
    if (line_.count_ <= LineFields::maxFields) line_.quoted_ |= 1U << (line_.count_ - 1);
    state_ = State::InQuotes;
}

void LineSplitter::takeCarriageReturn() {
    lineHasBytes_ = true;
    if (state_ == State::AfterQuote) {
        line_.markBadlyQuoted();
        state_ = State::InField;
    } else if (state_ != State::InField) {
        line_.beginField();
        state_ = State::InField;
    }
    line_.appendCopy("\r");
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
}

}  // namespace tirasol::cli

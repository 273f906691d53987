#include "cli/line_fields.h"

namespace tirasol::cli {

void LineFields::clear() {
    count_ = 0;
    overlong_ = false;
}

void LineFields::beginField() {
    if (count_ < maxFields) {
        views_[count_] = {};
        ownsField_[count_] = false;
    }
    ++count_;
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

void LineSplitter::takeSeparator() {
    lineHasBytes_ = true;
    // A separator right after another one, or at the start of the line,
    // closes an empty field.
    if (state_ == State::LineStart || state_ == State::AfterComma) line_.beginField();
    state_ = State::AfterComma;
}

void LineSplitter::takeCarriageReturn() {
    lineHasBytes_ = true;
    if (state_ != State::InField) {
        line_.beginField();
        state_ = State::InField;
    }
    line_.appendCopy("\r");
}

void LineSplitter::endLine() {
    // A separator at the end of the line closes an empty last field.
    if (state_ == State::AfterComma) line_.beginField();
}

void LineSplitter::startLine() {
    line_.clear();
    state_ = State::LineStart;
    lineHasBytes_ = false;
}

}  // namespace tirasol::cli

#include "cli/line_fields.h"

namespace tirasol::cli {
namespace {

[[nodiscard]] constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }
[[nodiscard]] constexpr bool isSeparator(char c) { return c == ',' || c == ';'; }

}  // namespace

void LineFields::clear() {
    count_ = 0;
    overlong_ = false;
}

void LineFields::beginField() {
    if (count_ < maxFields) fields_[count_].clear();
    ++count_;
}

void LineFields::append(char c) {
    if (count_ > maxFields) return;
    std::string& field = fields_[count_ - 1];
    if (field.size() < maxFieldLength) {
        field += c;
    } else {
        overlong_ = true;
    }
}

void LineSplitter::take(char c) {
    lineHasBytes_ = true;
    switch (state_) {
        case State::LineStart:
        case State::AfterComma:
        case State::AfterBlanks:
            if (isBlank(c)) return;
            if (isSeparator(c)) {
                // A separator right after another one, or at the start of the
                // line, closes an empty field.
                if (state_ != State::AfterBlanks) line_.beginField();
                state_ = State::AfterComma;
                return;
            }
            line_.beginField();
            line_.append(c);
            state_ = State::InField;
            return;
        case State::InField:
            if (isBlank(c)) {
                state_ = State::AfterBlanks;
            } else if (isSeparator(c)) {
                state_ = State::AfterComma;
            } else {
                line_.append(c);
            }
            return;
    }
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

#include "cli/batch.h"

namespace tirasol::cli {
namespace {

// Spreadsheets write it at the start of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Batch::Batch(const Options& options, Stream& out, Stream& messages)
    : options_(options), out_(out), messages_(messages), converter_(options) {}

void Batch::beginInput(std::string_view name) {
    inputName_ = name;
    lineNumber_ = 0;
    heldStart_.clear();
    atInputStart_ = true;
    if (options_.header) splitter_.copyNextLine();
}

void Batch::feed(std::string_view bytes) {
    if (atInputStart_) {
        if (heldStart_.empty() && bytes.size() >= byteOrderMark.size()) {
            // The usual case: the whole mark, or its absence, in one piece.
            if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
            atInputStart_ = false;
        } else {
            const std::size_t take = std::min(bytes.size(), byteOrderMark.size() - heldStart_.size());
            heldStart_.append(bytes.substr(0, take));
            bytes.remove_prefix(take);
            if (heldStart_.size() < byteOrderMark.size() && byteOrderMark.starts_with(heldStart_)) return;
            atInputStart_ = false;
            if (heldStart_ != byteOrderMark) splitter_.feed(heldStart_, *this);
        }
    }
    splitter_.feed(bytes, *this);
}

void Batch::endInput(bool complete) {
    if (!complete) {
        // The rest of a line that broke off is no line: nothing is written.
        splitter_ = LineSplitter();
        atInputStart_ = false;
        return;
    }
    // An input shorter than the mark, and a beginning of it.
    if (atInputStart_ && !heldStart_.empty()) splitter_.feed(heldStart_, *this);
    atInputStart_ = false;
    splitter_.finish(*this);
}

void Batch::finish() {
    const long long outside = converter_.outsideZone();
    if (outside == 0) return;
    messages_.text() += "tirasol-cli: note: " + std::to_string(outside) + (outside == 1 ? " line lay" : " lines lay") +
                        " more than 3° 30′ from the origin meridian of its zone, where the series loses accuracy\n";
    messages_.lineEnded();
}

void Batch::fields(const LineFields& fields) {
    // Once the output cannot be written, the remaining lines go nowhere:
    // they are neither converted nor reported.
    if (out_.failed()) return;
    ++lineNumber_;
    std::string& text = out_.text();
    bool explained = false;
    if (fields.count() > 0 || fields.overindentedComment()) {
        if (converter_.convert(fields, text, why_)) {
            explained = options_.explain;
        } else {
            converter_.writeRefused(fields, text);
            report(why_);
        }
    }
    text += '\n';
    if (explained) {
        // The working of the line, then a blank line.
        text += converter_.explanation();
        text += '\n';
    }
    out_.lineEnded();
}

void Batch::copied(std::string_view bytes) {
    if (out_.failed()) return;
    out_.text() += bytes;
    out_.lineEnded();
}

void Batch::copiedEnd() {
    if (out_.failed()) return;
    ++lineNumber_;
    out_.text() += '\n';
    out_.lineEnded();
}

void Batch::report(const std::string& why) {
    anyRefused_ = true;
    std::string& text = messages_.text();
    if (inputName_.empty()) {
        text += "line ";
    } else {
        text += inputName_;
        text += ':';
    }
    text += std::to_string(lineNumber_);
    text += ": ";
    text += why;
    text += '\n';
    messages_.lineEnded();
}

}  // namespace tirasol::cli

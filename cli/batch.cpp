#include "cli/batch.h"

#include <algorithm>

namespace tirasol::cli {
namespace {

// Spreadsheets write it at the start of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// How many lines outside their zone are named one by one.
constexpr long long namedOutside = 10;

}  // namespace

Batch::Batch(const Options& options, Stream& out, Stream& messages)
    : options_(options), out_(out), messages_(messages), converter_(options) {}

void Batch::beginInput(std::string_view name) {
    noteInput();
    inputName_ = name;
    lineNumber_ = 0;
    heldStart_.clear();
    atInputStart_ = true;
    held_.clear();
    passingLongLine_ = false;
    // Each input finds its own decimal mark.
    wholeLines_ = readsTheFileAsItIs();
    watching_ = !options_.decimalComma;
    splitter_ = LineSplitter();
    splitter_.setDecimalComma(options_.decimalComma);
    splitter_.watchDecimalComma(watching_);
    converter_.setDecimalComma(options_.decimalComma);
    expectingHeader_ = options_.header;
    if (options_.header) splitter_.copyNextLine(maxLineLength);
}

void Batch::feed(std::string_view bytes) {
    if (atInputStart_) {
        const auto started = [&](bool marked) {
            atInputStart_ = false;
            // The output of a file that starts with the mark starts with it
            // too, so that a spreadsheet reads its accents.
            if (marked && firstInput_) out_.text() += byteOrderMark;
            firstInput_ = false;
        };
        if (heldStart_.empty() && bytes.size() >= byteOrderMark.size()) {
            // The usual case: the whole mark, or its absence, in one piece.
            const bool marked = bytes.starts_with(byteOrderMark);
            if (marked) bytes.remove_prefix(byteOrderMark.size());
            started(marked);
        } else {
            const std::size_t need = byteOrderMark.size() - heldStart_.size();
            heldStart_.append(bytes.substr(0, std::min(bytes.size(), need)));
            bytes.remove_prefix(std::min(bytes.size(), need));
            if (heldStart_.size() < byteOrderMark.size() && byteOrderMark.starts_with(heldStart_)) return;
            const bool marked = heldStart_ == byteOrderMark;
            started(marked);
            if (!marked) take(heldStart_);
        }
    }
    take(bytes);
}

void Batch::take(std::string_view bytes) {
    // Lines are held whole up to holdLimit(): had whole where options ask,
    // whole in one feed for the splitter's look otherwise.
    if (passingLongLine_) {
        const std::size_t lf = bytes.find('\n');
        const std::string_view part = bytes.substr(0, lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (!wholeLines_) splitter_.feed(part, *this);
        if (lf == std::string_view::npos) return;
        passingLongLine_ = false;
        if (wholeLines_) longLineEnded();
        bytes.remove_prefix(lf + 1);
    }
    if (!held_.empty()) {
        const std::size_t lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            hold(bytes);
            return;
        }
        if (held_.size() + lf + 1 > holdLimit()) {
            // With its LF the line is longer than may be held, even where
            // the held bytes alone reach the limit.
            passOn(bytes.substr(0, lf));
            take(bytes.substr(lf));
            return;
        }
        std::string whole = std::move(held_);
        held_.clear();
        whole.append(bytes.substr(0, lf + 1));
        lines(whole);
        bytes.remove_prefix(lf + 1);
    }
    const std::size_t last = bytes.rfind('\n');
    if (last == std::string_view::npos) {
        hold(bytes);
        return;
    }
    lines(bytes.substr(0, last + 1));
    hold(bytes.substr(last + 1));
}

void Batch::hold(std::string_view bytes) {
    if (bytes.empty()) return;
    if (!passingLongLine_ && held_.size() + bytes.size() <= holdLimit()) {
        held_.append(bytes);
        return;
    }
    passOn(bytes);
}

void Batch::passOn(std::string_view bytes) {
    if (!wholeLines_) {
        // Split as it streams, in more than one feed: not looked at for a
        // decimal comma.
        splitter_.feed(held_, *this);
        splitter_.feed(bytes, *this);
    }
    held_.clear();
    passingLongLine_ = true;
}

void Batch::lines(std::string_view body) {
    if (!wholeLines_) {
        // Should a line show a decimal comma, the splitter reads it and the
        // rest with the comma as the mark, as whole lines would be read.
        splitter_.feed(body, *this);
        return;
    }
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('\n'), body.size() - 1) + 1;
        line(body.substr(0, end));
        body.remove_prefix(end);
    }
}

void Batch::line(std::string_view text) {
    std::string_view content = text;
    if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
    lineHadCarriageReturn_ = !content.empty() && content.back() == '\r';
    if (lineHadCarriageReturn_) content.remove_suffix(1);
    line_ = content;
    splitter_.feed(text, *this, text.empty() || text.back() != '\n');
}

void Batch::longLineEnded() {
    ++lineNumber_;
    std::string& text = out_.text();
    text += '*';
    text += '\n';
    out_.lineEnded();
    report("the line is longer than " + std::to_string(maxLineLength) + " bytes");
    if (expectingHeader_) {
        // It was to be the header: the columns' names stand in its place.
        header_.clear();
        writeHeader(HeaderShape());
        splitter_ = LineSplitter();
        splitter_.setDecimalComma(!watching_);
        splitter_.watchDecimalComma(watching_);
    }
}

void Batch::decimalCommaShown() {
    wholeLines_ = true;
    watching_ = false;
    converter_.setDecimalComma(true);
}

void Batch::endInput(bool complete) {
    if (!complete) {
        // The rest of a line that broke off is no line: nothing is written.
        splitter_ = LineSplitter();
        held_.clear();
        passingLongLine_ = false;
        atInputStart_ = false;
        return;
    }
    // An input shorter than the mark, and a beginning of it.
    if (atInputStart_ && !heldStart_.empty()) {
        atInputStart_ = false;
        firstInput_ = false;
        take(heldStart_);
    }
    atInputStart_ = false;
    if (passingLongLine_) {
        passingLongLine_ = false;
        if (wholeLines_) {
            longLineEnded();
            return;
        }
    } else if (!held_.empty()) {
        // A last line without its LF.
        const std::string last = std::move(held_);
        held_.clear();
        if (wholeLines_) {
            line(last);
        } else {
            splitter_.feed(last, *this, true);
        }
        return;
    }
    splitter_.finish(*this);
}

void Batch::finish() {
    noteInput();
    const long long outside = converter_.outsideZone();
    if (outside == 0) return;
    messages_.text() += "tirasol-cli: note: " + std::to_string(outside) + (outside == 1 ? " line lay" : " lines lay") +
                        " more than 3° 30′ from the origin meridian of its zone, where the series loses accuracy" +
                        (outside > namedOutside ? " (the first " + std::to_string(namedOutside) + " named above)" : "") +
                        "\n";
    messages_.lineEnded();
}

void Batch::endOutputLine(std::string& text) const {
    if (lineHadCarriageReturn_ && readsTheFileAsItIs()) text += '\r';
    text += '\n';
}

void Batch::fields(const LineFields& fields) {
    // Once the output cannot be written, the remaining lines go nowhere:
    // they are neither converted nor reported.
    if (out_.failed()) return;
    ++lineNumber_;
    std::string& text = out_.text();
    bool explained = false;
    if (fields.count() > 0 || fields.overindentedComment()) {
        // With --append the line as it was, then the results in its
        // separator.
        const std::size_t start = text.size();
        if (options_.append) {
            text += line_;
            text += fields.separator();
        }
        const long long outsideBefore = converter_.outsideZone();
        if (converter_.convert(fields, text, why_)) {
            explained = options_.explain;
            convertedInInput_ = true;
            if (converter_.outsideZone() != outsideBefore) note(outsideBefore);
        } else {
            if (!options_.append) text.resize(start);
            converter_.writeRefused(fields, text);
            report(why_);
        }
    } else if (options_.append) {
        text += line_;
    }
    endOutputLine(text);
    if (explained) {
        // The working of the line, then a blank line.
        text += converter_.explanation();
        text += '\n';
    }
    out_.lineEnded();
}

void Batch::copied(std::string_view bytes) {
    if (out_.failed()) return;
    if (expectingHeader_) {
        header_.append(bytes.substr(0, maxLineLength - std::min(header_.size(), maxLineLength)));
        return;
    }
    out_.text() += bytes;
    out_.lineEnded();
}

void Batch::copiedEnd() {
    if (out_.failed()) return;
    ++lineNumber_;
    if (expectingHeader_) {
        writeHeader(splitter_.header());
        return;
    }
    endOutputLine(out_.text());
    out_.lineEnded();
}

void Batch::writeHeader(const HeaderShape& shape) {
    expectingHeader_ = false;
    std::string& text = out_.text();
    const char separator = shape.separator;
    bool first = true;
    const auto add = [&](std::string_view name) {
        if (!first) text += separator;
        first = false;
        // A name with the separator, or with a blank in a line split on
        // blanks, in quotes.
        const bool quote = name.find(separator) != std::string_view::npos ||
                           (separator == ' ' && name.find(' ') != std::string_view::npos);
        if (quote) text += '"';
        text += name;
        if (quote) text += '"';
    };
    if (options_.append) {
        text += header_;
        first = false;
    } else if (options_.id) {
        // The name of the identifiers' column, as the header gives it.
        text += std::string_view(header_).substr(0, shape.firstNameLength);
        first = false;
    }
    for (const std::string& name : converter_.columnNames()) add(name);
    header_.clear();
    endOutputLine(text);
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

void Batch::noteInput() {
    if (!convertedInInput_) return;
    convertedInInput_ = false;
    const std::string_view note = converter_.inputNote();
    if (note.empty()) return;
    std::string& text = messages_.text();
    text += "tirasol-cli: note: ";
    if (!inputName_.empty()) text += inputName_ + ": ";
    text += note;
    text += '\n';
    messages_.lineEnded();
}

void Batch::note(long long outsideBefore) {
    if (outsideBefore >= namedOutside) return;
    std::string& text = messages_.text();
    text += inputName_.empty() ? "line " : inputName_ + ":";
    text += std::to_string(lineNumber_);
    text += ": note: more than 3° 30′ from the origin meridian of its zone, where the series loses accuracy\n";
    messages_.lineEnded();
}

}  // namespace tirasol::cli

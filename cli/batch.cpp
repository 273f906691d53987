#include "cli/batch.h"

#include <algorithm>

#include "cli/angle_text.h"
#include "cli/strict_number.h"

namespace tirasol::cli {
namespace {

// Spreadsheets write it at the start of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// How many lines outside their zone are named one by one.
constexpr long long namedOutside = 10;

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

// The fields of a line split on `separators`, quotes kept: only for a look
// at the line, not for its reading. As the splitter reads them, a quote
// opens a quoted field only at the field's start, and a quote inside an
// unquoted field (24°30'15") is a byte of it.
template <typename Take>
void eachField(std::string_view line, std::string_view separators, Take take) {
    const auto isSeparator = [&](char c) { return separators.find(c) != std::string_view::npos; };
    std::size_t begin = 0;
    while (begin <= line.size()) {
        std::size_t i = begin;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t') && !isSeparator(line[i])) ++i;
        if (i < line.size() && line[i] == '"') {
            // To the closing quote ("" inside stands for one).
            for (++i; i < line.size(); ++i) {
                if (line[i] != '"') continue;
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    ++i;
                } else {
                    break;
                }
            }
        }
        while (i < line.size() && !isSeparator(line[i])) ++i;
        take(line.substr(begin, i - begin));
        begin = i + 1;
    }
}

// Whether a semicolon outside quotes separates the line's fields.
[[nodiscard]] bool hasSemicolon(std::string_view line) {
    std::size_t fields = 0;
    eachField(line, ";", [&](std::string_view) { ++fields; });
    return fields > 1;
}

// Whether a line shows the decimal comma: a line separated by semicolons
// with a number or angle written with a comma in a field, or a line separated by tabs
// whose commas are all in such numbers'.
[[nodiscard]] bool showsDecimalComma(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    // A comment shows nothing: its text is the surveyor's, not the data's.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] == '#') return false;
    bool shown = false;
    if (hasSemicolon(line)) {
        eachField(line, ";", [&](std::string_view field) { shown = shown || isDecimalCommaField(field); });
        return shown;
    }
    bool allMarks = true;
    eachField(line, " \t", [&](std::string_view field) {
        if (field.find(',') == std::string_view::npos) return;
        const bool mark = isDecimalCommaField(field);
        shown = shown || mark;
        allMarks = allMarks && mark;
    });
    return shown && allMarks && line.find('\t') != std::string_view::npos;
}

// The first line of `body` (whole lines) that shows the decimal comma, or
// npos. Only a piece with a comma and a semicolon or a tab can hold one.
[[nodiscard]] std::size_t decimalCommaLine(std::string_view body) {
    if (body.find(',') == std::string_view::npos) return std::string_view::npos;
    if (body.find_first_of(";\t") == std::string_view::npos) return std::string_view::npos;
    for (std::size_t begin = 0; begin < body.size();) {
        const std::size_t end = std::min(body.find('\n', begin), body.size() - 1) + 1;
        const std::string_view line = body.substr(begin, end - begin);
        if (line.find(',') != std::string_view::npos && line.find_first_of(";\t") != std::string_view::npos &&
            showsDecimalComma(line)) {
            return begin;
        }
        begin = end;
    }
    return std::string_view::npos;
}

// The separator of a header line, as its fields would be split.
[[nodiscard]] char headerSeparator(std::string_view header) {
    bool quoted = false;
    char found = ' ';
    for (const char c : header) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ';') return ';';
        if (c == ',') found = ',';
        if (c == '\t' && found == ' ') found = '\t';
    }
    return found;
}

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
    converter_.setDecimalComma(options_.decimalComma);
    expectingHeader_ = options_.header;
    if (options_.header) splitter_.copyNextLine();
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
    if (!wholeLines_ && !watching_) {
        splitter_.feed(bytes, *this);
        return;
    }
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
            hold(bytes.substr(0, lf));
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
    if (!wholeLines_) {
        // Read as it streams, as every line of an input without a decimal
        // comma is.
        splitter_.feed(held_, *this);
        splitter_.feed(bytes, *this);
    }
    held_.clear();
    passingLongLine_ = true;
}

void Batch::lines(std::string_view body) {
    const std::size_t at = watching_ ? decimalCommaLine(body) : std::string_view::npos;
    const auto each = [this](std::string_view part) {
        if (!wholeLines_) {
            splitter_.feed(part, *this);
            return;
        }
        while (!part.empty()) {
            const std::size_t end = std::min(part.find('\n'), part.size() - 1) + 1;
            line(part.substr(0, end));
            part.remove_prefix(end);
        }
    };
    each(body.substr(0, std::min(at, body.size())));
    if (at == std::string_view::npos) return;
    startDecimalComma();
    each(body.substr(at));
}

void Batch::line(std::string_view text) {
    std::string_view content = text;
    if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
    lineHadCarriageReturn_ = !content.empty() && content.back() == '\r';
    if (lineHadCarriageReturn_) content.remove_suffix(1);
    line_ = content;
    splitter_.feed(text, *this);
    if (text.empty() || text.back() != '\n') splitter_.finish(*this);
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
        writeHeader();
        splitter_ = LineSplitter();
        splitter_.setDecimalComma(!watching_);
    }
}

void Batch::startDecimalComma() {
    wholeLines_ = true;
    watching_ = false;
    splitter_.setDecimalComma(true);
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
        if (watching_ && showsDecimalComma(last)) startDecimalComma();
        if (wholeLines_) {
            line(last);
            return;
        }
        splitter_.feed(last, *this);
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
        writeHeader();
        return;
    }
    endOutputLine(out_.text());
    out_.lineEnded();
}

void Batch::writeHeader() {
    expectingHeader_ = false;
    std::string& text = out_.text();
    const char separator = headerSeparator(header_);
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
        std::size_t end = 0;
        bool quoted = false;
        for (; end < header_.size(); ++end) {
            if (header_[end] == '"') quoted = !quoted;
            if (!quoted && (header_[end] == separator || (separator == ' ' && header_[end] == '\t'))) break;
        }
        text += std::string_view(header_).substr(0, end);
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

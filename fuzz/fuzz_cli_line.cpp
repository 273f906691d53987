// One tirasol-cli command over any bytes, through the code the tool itself
// runs: the options through parseArguments, the bytes of one or two inputs
// through a Batch (byte-order mark, header, splitter, comments, quotes, the
// strict fields, the windows' tests, the line's separator, messages that name
// their input). Every input line must give exactly one output line: a copy of
// a comment or header, an empty line for a blank one, "*" (after the name
// with --id) with one message, or a well-formed line of results.
//
// Built once per command (TIRASOL_FUZZ_COMMAND is "geo2utm", "utm2geo",
// "distance" or "datum"). The input's first byte picks the options: zone
// 10 + (b & 15) % 9 and, from bit 4, --full for geo2utm and utm2geo,
// clarke1866 for distance, or WGS 84 to NAD27 for datum (NAD27 to WGS 84
// without it); for datum, bit 3 of the second byte adds --utm, with --zone
// auto where bit 5 of the first is set.
// So "#" is zone 13 and "3" zone 13 with the flag. With bit 6 set, a second byte adds
// --id (bit 0), --header (1), --decimal (2), --zone auto (3, geo2utm), two
// inputs (4: a file and standard input, split where the third byte says) and
// the size of the pieces fed (bits 5 to 7: 2^n bytes, 0 whole). With bit 7
// of the first byte set, one byte more picks the options for survey files:
// --append (bit 0), --decimal-comma (1), --zone field (2, utm2geo), and
// --columns (3) as a range of the fields the point needs that starts at field
// 1 + (bits 4 to 5) (after the name with --id), or at the same fields listed
// backwards (6), so that the point's fields are read from anywhere. The rest
// of the input is the text.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/line_fields.h"
#include "core/text_to_number.h"
#include "fuzz/check.h"

namespace {

using tirasol::fuzz::NumberText;
using tirasol::fuzz::readNumberText;

// A numberToText text whose value is finite; `maxDecimals` bounds the digits
// after the mark in plain form.
double checkedNumber(std::string_view field, std::size_t maxDecimals, std::string_view line) {
    const NumberText form = readNumberText(field);
    FUZZ_CHECK(form.wellFormed, line);
    FUZZ_CHECK(form.exponentForm || form.fractionDigits <= maxDecimals, line);
    const double value = tirasol::textToNumber(field);
    FUZZ_CHECK(std::isfinite(value), line);
    return value;
}

// geo2utm: easting and northing rounded half up to centimetres.
void checkGeoToUtm(const std::vector<std::string_view>& fields, std::string_view line) {
    FUZZ_CHECK(fields.size() == 2, line);
    for (const auto field : fields) checkedNumber(field, 2, line);
}

// A value in plain fixed notation, the shortest text that reads back to the
// same double (--full's values).
double checkedShortest(std::string_view field, std::string_view line) {
    std::size_t i = field.starts_with('-') ? 1 : 0;
    const std::size_t intBegin = i;
    while (i < field.size() && tirasol::fuzz::isDigit(field[i])) ++i;
    FUZZ_CHECK(i > intBegin && (i - intBegin == 1 || field[intBegin] != '0'), line);
    if (i < field.size() && field[i] == '.') {
        ++i;
        const std::size_t fracBegin = i;
        while (i < field.size() && tirasol::fuzz::isDigit(field[i])) ++i;
        FUZZ_CHECK(i > fracBegin && field[i - 1] != '0', line);
    }
    FUZZ_CHECK(i == field.size(), line);
    const double value = std::strtod(std::string(field).c_str(), nullptr);
    FUZZ_CHECK(std::isfinite(value), line);
    return value;
}

// geo2utm --full: the single-precision values, written shortest.
void checkGeoToUtmFull(const std::vector<std::string_view>& fields, std::string_view line) {
    FUZZ_CHECK(fields.size() == 2, line);
    for (const auto field : fields) {
        const double value = checkedShortest(field, line);
        FUZZ_CHECK(static_cast<double>(static_cast<float>(value)) == value, line);
    }
}

// utm2geo: latitude and longitude as whole degrees and two-digit whole minutes
// and seconds, 00 to 59.
void checkUtmToGeo(const std::vector<std::string_view>& fields, std::string_view line) {
    FUZZ_CHECK(fields.size() == 6, line);
    for (const std::size_t degrees : {0, 3}) {
        const double value = checkedNumber(fields[degrees], 0, line);
        FUZZ_CHECK(value == std::floor(value), line);
        for (const std::size_t part : {degrees + 1, degrees + 2}) {
            const std::string_view two = fields[part];
            FUZZ_CHECK(two.size() == 2 && two[0] >= '0' && two[0] <= '5' && tirasol::fuzz::isDigit(two[1]), line);
        }
    }
}

// distance: kilometres to the millimetre (nine decimals) up to half a
// meridian of the largest sphere either ellipsoid gives, and the azimuth in
// [0, 360] to four decimals or "-".
void checkDistance(const std::vector<std::string_view>& fields, std::string_view line) {
    FUZZ_CHECK(fields.size() == 2, line);
    const double km = checkedNumber(fields[0], 9, line);
    FUZZ_CHECK(km >= 0 && km <= 20106, line);
    if (fields[1] != "-") {
        const double azimuth = checkedNumber(fields[1], 4, line);
        FUZZ_CHECK(azimuth >= 0 && azimuth <= 360, line);
    }
}


// datum: the point in the other frame, as six fields (whole degrees,
// two-digit minutes, seconds to four decimals) or two of decimal degrees to
// nine decimals, near EPSG:1187's area of use; with --utm both frames' UTM
// positions (NAD27 to centimetres, WGS 84 to 0.1 mm), the zone with --zone
// auto, and the distance between them, some 200 m.
// A number in fixed notation with exactly `decimals` digits after the point
// (fixedText: trailing zeros kept), finite, without "-0".
double checkedFixed(std::string_view field, std::size_t decimals, std::string_view line) {
    std::size_t i = field.starts_with('-') ? 1 : 0;
    const std::size_t intBegin = i;
    while (i < field.size() && tirasol::fuzz::isDigit(field[i])) ++i;
    FUZZ_CHECK(i > intBegin && (i - intBegin == 1 || field[intBegin] != '0'), line);
    FUZZ_CHECK(i < field.size() && field[i] == '.' && field.size() - i - 1 == decimals, line);
    for (++i; i < field.size(); ++i) FUZZ_CHECK(tirasol::fuzz::isDigit(field[i]), line);
    const double value = std::strtod(std::string(field).c_str(), nullptr);
    FUZZ_CHECK(std::isfinite(value) && !(field.starts_with('-') && value == 0), line);
    return value;
}

void checkDatum(std::vector<std::string_view> fields, const tirasol::cli::Options& options, std::string_view line) {
    if (options.utm) {
        FUZZ_CHECK(fields.size() > 5, line);
        const double apart = checkedFixed(fields.back(), 2, line);
        FUZZ_CHECK(apart >= 0 && apart < 1000, line);
        fields.pop_back();
        if (options.zone.isAuto()) {
            const std::string_view z = fields.back();
            FUZZ_CHECK(z.size() == 2 && z[0] == '1' && z[1] >= '0' && z[1] <= '8', line);
            fields.pop_back();
        }
        FUZZ_CHECK(fields.size() > 4, line);
        const bool nad27First = options.from.frame == tirasol::Frame::Nad27;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string_view field = fields[fields.size() - 4 + i];
            const bool nad27 = (i < 2) == nad27First;
            if (nad27) {
                checkedNumber(field, 2, line);
            } else {
                checkedFixed(field, 4, line);
            }
        }
        fields.resize(fields.size() - 4);
    }
    if (options.decimal) {
        FUZZ_CHECK(fields.size() == 2, line);
        const double latitude = checkedFixed(fields[0], 9, line);
        const double longitude = checkedFixed(fields[1], 9, line);
        FUZZ_CHECK(latitude > 13.5 && latitude < 33.7 && longitude > -119.5 && longitude < -85.7, line);
        return;
    }
    FUZZ_CHECK(fields.size() == 6, line);
    for (const std::size_t degrees : {0, 3}) {
        const double value = checkedNumber(fields[degrees], 0, line);
        FUZZ_CHECK(value == std::floor(value) && std::fabs(value) < 120, line);
        const std::string_view minutes = fields[degrees + 1];
        FUZZ_CHECK(minutes.size() == 2 && minutes[0] >= '0' && minutes[0] <= '5' && tirasol::fuzz::isDigit(minutes[1]),
                   line);
        const std::string_view seconds = fields[degrees + 2];
        FUZZ_CHECK(seconds.size() == 7 && seconds[0] >= '0' && seconds[0] <= '5' && seconds[2] == '.', line);
    }
}

// The run's streams, kept in memory.
class MemoryStream final : public tirasol::cli::Stream {
public:
    void flush() override {
        all_ += text_;
        text_.clear();
    }
    std::string& all() {
        flush();
        return all_;
    }

private:
    std::string all_;
};

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        FUZZ_CHECK(lf != std::string_view::npos, text);  // every output line ends with its LF
        lines.push_back(text.substr(0, lf));
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// The input's lines as the tool sees them: a byte-order mark at the start
// dropped, a last line without LF counted unless it is a lone CR, a CR before
// an LF dropped (and whether there was one).
std::vector<std::pair<std::string_view, bool>> inputLines(std::string_view input) {
    if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
    std::vector<std::pair<std::string_view, bool>> lines;
    while (!input.empty()) {
        const std::size_t lf = input.find('\n');
        std::string_view line = input.substr(0, lf);
        input.remove_prefix(lf == std::string_view::npos ? input.size() : lf + 1);
        const bool carriageReturn = line.ends_with('\r');
        if (carriageReturn) line.remove_suffix(1);
        if (lf == std::string_view::npos && line.empty()) break;  // a lone CR at the end
        lines.emplace_back(line, carriageReturn);
    }
    return lines;
}

// The results of a converted line, `count` of them at its end, split on the
// line's separator: the byte before the last result (results are numbers, so
// a name that --id puts first may hold any byte but not end among them).
std::vector<std::string_view> resultFields(std::string_view out, std::size_t count) {
    const std::size_t last = out.find_last_not_of("0123456789.-+E");
    FUZZ_CHECK(count == 1 || last != std::string_view::npos, out);
    const char separator = last == std::string_view::npos ? ' ' : out[last];
    FUZZ_CHECK(separator == ' ' || separator == '\t' || separator == ',' || separator == ';' || count == 1, out);
    std::vector<std::string_view> parts;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i + 1 < count ? out.rfind(separator) : std::string_view::npos;
        if (at == std::string_view::npos && i + 1 < count) return parts;  // too few: the caller's check fails
        parts.insert(parts.begin(), out.substr(at == std::string_view::npos ? 0 : at + 1));
        if (at != std::string_view::npos) out = out.substr(0, at);
    }
    return parts;
}

// Whether the last `count` of a line's results, as resultFields splits them
// for decimal mark `mark`, are made of a number's bytes only: the look that
// tells a result written with a decimal comma from one with a full stop,
// before the strict checks.
bool resultsInMark(std::string_view out, std::size_t count, char mark) {
    const std::string numberBytes = std::string("0123456789-+E") + mark;
    const std::size_t last = out.find_last_not_of(numberBytes);
    const char separator = last == std::string_view::npos ? ' ' : out[last];
    if (separator == mark || (separator != ' ' && separator != '\t' && separator != ',' && separator != ';')) {
        return count == 1 && last == std::string_view::npos;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = out.rfind(separator);
        if (at == std::string_view::npos && i + 1 < count) return false;
        const std::string_view part = out.substr(at == std::string_view::npos ? 0 : at + 1);
        if (part.empty() || part.find_first_not_of(numberBytes) != std::string_view::npos) return false;
        if (at != std::string_view::npos) out = out.substr(0, at);
    }
    return true;
}

// A header line: the results' names, last among them the last of
// resultColumnNames (quoted where it holds the separator or a blank).
bool endsWithLastName(std::string_view line, const tirasol::cli::Options& options) {
    const std::string last = tirasol::cli::resultColumnNames(options).back();
    return line.ends_with(last) || line.ends_with(last + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view command = TIRASOL_FUZZ_COMMAND;
    const unsigned choice = data[0];
    const bool extended = (choice & 64U) != 0;
    const bool survey = (choice & 128U) != 0;
    const std::size_t optionBytes = 1 + (extended ? 2 : 0) + (survey ? 1 : 0);
    if (size < optionBytes) return 0;
    const unsigned more = extended ? data[1] : 0;
    const unsigned fieldOptions = survey ? data[optionBytes - 1] : 0;
    const std::string zone = std::to_string(10 + (choice & 15U) % 9);
    const bool flag = (choice & 16U) != 0;

    const bool datum = command == "datum";
    std::vector<const char*> argv{"tirasol-cli", TIRASOL_FUZZ_COMMAND};
    if (datum) {
        for (const char* arg : {"--from", flag ? "wgs84" : "nad27", "--to", flag ? "nad27" : "wgs84"}) {
            argv.push_back(arg);
        }
        if ((more & 8U) != 0) {
            argv.push_back("--utm");
            argv.push_back("--zone");
            argv.push_back((choice & 32U) != 0 ? "auto" : zone.c_str());
        }
    }
    if (command != "distance" && !datum) {
        argv.push_back("--zone");
        argv.push_back(command == "geo2utm" && (more & 8U) != 0   ? "auto"
                       : command == "utm2geo" && (fieldOptions & 4U) != 0 ? "field"
                                                                           : zone.c_str());
    }
    if (command != "distance" && !datum && flag) argv.push_back("--full");
    if (command == "distance" && flag) {
        argv.push_back("--ellipsoid");
        argv.push_back("clarke1866");
    }
    if ((more & 1U) != 0) argv.push_back("--id");
    if ((more & 2U) != 0) argv.push_back("--header");
    if ((more & 4U) != 0) argv.push_back("--decimal");
    if ((fieldOptions & 1U) != 0) argv.push_back("--append");
    if ((fieldOptions & 2U) != 0) argv.push_back("--decimal-comma");
    std::string columns;
    if ((fieldOptions & 8U) != 0) {
        const bool decimal = (more & 4U) != 0;
        const std::size_t needed = command == "geo2utm" || datum ? (decimal ? 2 : 6)
                                   : command == "distance" ? (decimal ? 4 : 12)
                                                           : 2 + ((fieldOptions & 4U) != 0 ? 1 : 0);
        const std::size_t first = 1 + ((fieldOptions >> 4) & 3U) + ((more & 1U) != 0 ? 1 : 0);
        for (std::size_t k = 0; k < needed; ++k) {
            const std::size_t field = (fieldOptions & 64U) != 0 ? first + needed - 1 - k : first + k;
            columns += (k == 0 ? "" : ",") + std::to_string(field);
        }
        argv.push_back("--columns");
        argv.push_back(columns.c_str());
    }
    std::string problem;
    const auto parsed = tirasol::cli::parseArguments(static_cast<int>(argv.size()), argv.data(), problem);
    FUZZ_CHECK(parsed && parsed->request == tirasol::cli::Request::Convert, problem);
    const tirasol::cli::Options& options = parsed->options;

    const std::string_view text(reinterpret_cast<const char*>(data) + optionBytes, size - optionBytes);
    std::vector<std::pair<std::string_view, std::string_view>> inputs;  // name, bytes
    if ((more & 16U) != 0) {
        const std::size_t split = text.size() * data[2] / 256;
        inputs = {{"a.txt", text.substr(0, split)}, {"(standard input)", text.substr(split)}};
    } else {
        inputs = {{"", text}};
    }
    const unsigned pieceBits = more >> 5;
    const std::size_t piece = pieceBits == 0 ? text.size() + 1 : std::size_t{1} << pieceBits;

    MemoryStream out;
    MemoryStream messages;
    tirasol::cli::Batch batch(options, out, messages);
    for (const auto& [name, bytes] : inputs) {
        batch.beginInput(name);
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            // Each piece is a copy that is gone before the next is fed.
            const std::string copy(bytes.substr(at, piece));
            batch.feed(copy);
        }
        batch.endInput();
    }
    batch.finish();

    // Options that read a file as it is keep its CR LF line ends.
    const bool keepLineEnds =
        options.append || options.decimalComma || !options.columns.empty() || options.zone.isField();

    // Line for line: every input line has its output line.
    struct InputLine {
        std::string_view text;  // without its line end
        bool carriageReturn;    // it ended in CR LF (or a last CR)
        bool header;
        std::size_t input;
    };
    std::vector<InputLine> in;
    for (std::size_t input = 0; input < inputs.size(); ++input) {
        const auto lines = inputLines(inputs[input].second);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            in.push_back({lines[i].first, lines[i].second, options.header && i == 0, input});
        }
    }
    // The first input that has any bytes decides the byte-order mark.
    std::string_view first;
    for (const auto& [name, bytes] : inputs) {
        if (!bytes.empty()) {
            first = bytes;
            break;
        }
    }
    std::string_view written = out.all();
    const bool marked = first.starts_with("\xEF\xBB\xBF");
    // (Without it, the output may still start with those bytes: a name that
    // --id writes first may hold them.)
    if (marked) {
        FUZZ_CHECK(written.starts_with("\xEF\xBB\xBF"), written);
        written.remove_prefix(3);
    }
    const auto lines = linesOf(written);
    FUZZ_CHECK(lines.size() == in.size(), text);
    std::size_t refused = 0;
    // Whether each input has shown the decimal comma, by its results so far.
    std::vector<bool> decimalComma(inputs.size(), options.decimalComma);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const std::string_view input = in[i].text;
        if (keepLineEnds && in[i].carriageReturn) {
            FUZZ_CHECK(line.ends_with('\r'), line);
            line.remove_suffix(1);
        }
        const std::size_t firstByte = input.find_first_not_of(" \t");
        if (in[i].header) {
            FUZZ_CHECK(endsWithLastName(line, options), line);
            FUZZ_CHECK(!options.append || line.starts_with(input), line);
            continue;
        }
        if (firstByte == std::string_view::npos) {
            FUZZ_CHECK(line == (options.append ? input : std::string_view()), line);
            continue;
        }
        if (input[firstByte] == '#' && firstByte <= tirasol::cli::LineFields::maxFieldLength) {
            FUZZ_CHECK(line == input, line);
            continue;
        }
        // With --append: the line as it was, a separator, then what a line
        // without --append and --id would give.
        if (options.append) {
            FUZZ_CHECK(line.size() > input.size() + 1 && line.starts_with(input), line);
            const char separator = line[input.size()];
            FUZZ_CHECK(separator == ' ' || separator == '\t' || separator == ',' || separator == ';', line);
            line.remove_prefix(input.size() + 1);
            if (line == "*") {
                ++refused;
                continue;
            }
        } else if (line == "*" || line.ends_with(",*") || line.ends_with(";*") || line.ends_with(" *") ||
                   line.ends_with("\t*")) {
            ++refused;
            continue;
        }
        std::size_t results = (command == "utm2geo" || datum) && !options.decimal ? 6 : 2;
        if (datum && options.utm) results += 5;
        if (options.zone.isAuto()) ++results;
        // The results' decimal mark: a full stop until the input shows a
        // comma, then a comma to its end.
        const std::size_t from = in[i].input;
        if (!decimalComma[from] && !resultsInMark(line, results, '.')) decimalComma[from] = true;
        const bool comma = decimalComma[from];
        FUZZ_CHECK(resultsInMark(line, results, comma ? ',' : '.'), line);
        std::string dotted(line);
        if (comma) {
            for (char& c : dotted) c = c == ',' ? '.' : c;
        }
        const bool named = options.id && !options.append;
        if (named) ++results;  // the name, and whatever separators it holds, first
        auto parts = resultFields(dotted, results);
        FUZZ_CHECK(parts.size() == results, line);
        if (named) parts.erase(parts.begin());
        if (datum) {
            checkDatum(parts, options, line);
            continue;
        }
        if (options.zone.isAuto()) {
            FUZZ_CHECK(parts.size() == 3, line);
            const std::string_view z = parts.back();
            FUZZ_CHECK(z.size() == 2 && z[0] == '1' && z[1] >= '0' && z[1] <= '8', line);
            parts.pop_back();
        }
        if (command == "geo2utm") {
            options.full ? checkGeoToUtmFull(parts, line) : checkGeoToUtm(parts, line);
        } else if (command == "utm2geo") {
            if (options.decimal) {
                FUZZ_CHECK(parts.size() == 2, line);
                for (const auto part : parts) {
                    options.full ? checkedShortest(part, line) : checkedNumber(part, 8, line);
                }
            } else if (options.full) {
                FUZZ_CHECK(parts.size() == 6, line);
                for (const std::size_t seconds : {2, 5}) {
                    const std::string_view s = parts[seconds];
                    FUZZ_CHECK(s.size() == 7 && s[0] >= '0' && s[0] <= '5' && s[2] == '.', line);
                }
            } else {
                checkUtmToGeo(parts, line);
            }
        } else {
            checkDistance(parts, line);
        }
    }

    // One message per refused line, naming its input; a note on each of the
    // first ten lines far from their zone; utm2geo's note on the seconds it
    // cuts (without --full or --decimal) at most once for each input, after
    // that input's messages; the note with the count of lines far from their
    // zone at most once, last.
    const auto reasons = linesOf(messages.all());
    const bool cutsSeconds = command == "utm2geo" && !options.full && !options.decimal;
    std::size_t messagesOfLines = 0;
    std::size_t notesOfLines = 0;
    std::size_t cutNotes = 0;
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        const std::string_view reason = reasons[i];
        if (reason.starts_with("tirasol-cli: note: ") &&
            reason.ends_with("seconds are cut to whole seconds, as the window shows them (up to about 31 m on the "
                             "ground); --full or --decimal give the computed digits")) {
            ++cutNotes;
            FUZZ_CHECK(cutsSeconds && cutNotes <= inputs.size(), reason);
            continue;
        }
        if (reason.starts_with("tirasol-cli: note: ")) {
            FUZZ_CHECK(i + 1 == reasons.size(), reason);
            continue;
        }
        const bool named = inputs.size() == 2;
        FUZZ_CHECK(named ? reason.starts_with("a.txt:") || reason.starts_with("(standard input):")
                         : reason.starts_with("line "),
                   reason);
        if (reason.substr(reason.find(": ")) ==
            ": note: more than 3° 30′ from the origin meridian of its zone, where the series loses accuracy") {
            ++notesOfLines;
            FUZZ_CHECK(notesOfLines <= 10 && reasons.back().starts_with("tirasol-cli: note: "), reason);
            continue;
        }
        ++messagesOfLines;
    }
    FUZZ_CHECK(messagesOfLines == refused, text);
    FUZZ_CHECK(batch.anyRefused() == (messagesOfLines > 0), text);
    return 0;
}

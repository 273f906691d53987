// One tirasol-cli command over any bytes, through the functions the tool
// itself uses: the options through parseArguments, the bytes through the
// LineSplitter, each non-blank line through convertLine. Every line must come
// out either refused ("*" with a reason) or as a well-formed converted line.
//
// Built once per command (TIRASOL_FUZZ_COMMAND is "geo2utm", "utm2geo" or
// "distance"). The input's first byte picks the options: zone 10 + (b & 15) % 9
// and, from bit 4, --full for geo2utm or clarke1866 for distance. So "#" is
// zone 13 and "3" zone 13 with the flag; the rest of the input is the text.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/line_fields.h"
#include "core/conventions.h"
#include "fuzz/check.h"

namespace {

using tirasol::fuzz::NumberText;
using tirasol::fuzz::readNumberText;

std::vector<std::string_view> splitOnSpace(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = line.find(' ', start);
        parts.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) return parts;
        start = space + 1;
    }
}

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

// geo2utm --full: the single-precision values in plain fixed notation, the
// shortest text that reads back to the same double.
void checkGeoToUtmFull(const std::vector<std::string_view>& fields, std::string_view line) {
    FUZZ_CHECK(fields.size() == 2, line);
    for (const auto field : fields) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view command = TIRASOL_FUZZ_COMMAND;
    const unsigned choice = data[0];
    const std::string zone = std::to_string(10 + (choice & 15U) % 9);
    const bool flag = (choice & 16U) != 0;

    std::vector<const char*> argv{"tirasol-cli", TIRASOL_FUZZ_COMMAND};
    if (command != "distance") {
        argv.push_back("--zone");
        argv.push_back(zone.c_str());
    }
    if (command == "geo2utm" && flag) argv.push_back("--full");
    if (command == "distance" && flag) {
        argv.push_back("--ellipsoid");
        argv.push_back("clarke1866");
    }
    std::string problem;
    const auto parsed = tirasol::cli::parseArguments(static_cast<int>(argv.size()), argv.data(), problem);
    FUZZ_CHECK(parsed && parsed->request == tirasol::cli::Request::Convert, problem);
    const tirasol::cli::Options& options = parsed->options;

    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t lines = 0;
    std::string out;
    std::string why;
    const auto onLine = [&](const tirasol::cli::LineFields& fields) {
        ++lines;
        if (fields.count() == 0) return;  // a blank line stays blank
        out.clear();
        why.clear();
        if (!tirasol::cli::convertLine(options, fields, out, why)) {
            FUZZ_CHECK(!why.empty(), input);
            return;
        }
        FUZZ_CHECK(!out.empty() && out.find('\n') == std::string::npos, out);
        const auto parts = splitOnSpace(out);
        if (command == "geo2utm") {
            options.full ? checkGeoToUtmFull(parts, out) : checkGeoToUtm(parts, out);
        } else if (command == "utm2geo") {
            checkUtmToGeo(parts, out);
        } else {
            checkDistance(parts, out);
        }
    };
    tirasol::cli::LineSplitter splitter;
    splitter.feed(input, onLine);
    splitter.finish(onLine);

    // One output line per input line: one per LF, and one for a last line
    // without its LF unless that is a lone CR.
    std::size_t expected = 0;
    for (const char c : input) expected += c == '\n' ? 1 : 0;
    const std::string_view tail = input.substr(input.rfind('\n') == std::string_view::npos ? 0 : input.rfind('\n') + 1);
    if (!tail.empty() && tail != "\r") ++expected;
    FUZZ_CHECK(lines == expected, input);
    return 0;
}

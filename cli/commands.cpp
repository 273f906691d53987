#include "cli/commands.h"

#include <charconv>
#include <variant>

#include "windows/calculate/calcular.h"
#include "windows/latlongtoutm/calcular.h"
#include "windows/utmtolatlong/calcular.h"

namespace tirasol::cli {
namespace {

constexpr std::string_view usage =
    "Usage:\n"
    "  tirasol-cli geo2utm --zone Z [--full]\n"
    "  tirasol-cli utm2geo --zone Z\n"
    "  tirasol-cli distance [--ellipsoid wgs84|clarke1866]\n"
    "  tirasol-cli --help | --version\n"
    "\n"
    "Reads one point per line on standard input and writes one line per input line.\n"
    "Fields are separated by blanks or tabs, or by a comma or semicolon.\n"
    "\n"
    "  geo2utm   latD latM latS lonD lonM lonS  ->  easting northing (metres, Clarke 1866 / NAD27)\n"
    "            west longitudes have negative degrees; --full prints the values unrounded\n"
    "  utm2geo   easting northing  ->  latD latM latS lonD lonM lonS\n"
    "  distance  lat1 d m s, lon1 d m s, lat2 d m s, lon2 d m s  ->  km azimuth (\"-\" if none)\n"
    "            --ellipsoid wgs84 (WGS84 / GRS80, the default) or clarke1866\n"
    "\n"
    "  Z is a UTM zone from 10 to 18.\n"
    "\n"
    "A refused line prints \"*\" and \"line N: reason\" on standard error.\n"
    "Exit status: 0 all lines converted, 1 some line refused, 2 usage error, 3 read or write error.\n";

[[nodiscard]] std::optional<Command> commandNamed(std::string_view name) {
    if (name == "geo2utm") return Command::GeoToUtm;
    if (name == "utm2geo") return Command::UtmToGeo;
    if (name == "distance") return Command::Distance;
    return std::nullopt;
}

[[nodiscard]] bool isZone(std::string_view text) {
    return text.size() == 2 && text[0] == '1' && text[1] >= '0' && text[1] <= '8';
}

// A whole number in plain fixed notation that reads back to the same double:
// the single-precision results written without losing a bit.
void appendShortest(std::string& out, double value) {
    char buffer[400];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed);
    out.append(buffer, result.ptr);
}

[[nodiscard]] std::string fieldCountProblem(std::size_t expected, std::size_t found) {
    return "expected " + std::to_string(expected) + " fields, found " + std::to_string(found);
}

}  // namespace

std::string_view usageText() { return usage; }

std::optional<ParsedArguments> parseArguments(int argc, const char* const* argv, std::string& problem) {
    ParsedArguments parsed;
    std::optional<Command> command;
    bool zoneGiven = false;
    bool ellipsoidGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        const bool takesValue = arg == "--zone" || arg == "--ellipsoid";
        if (takesValue) {
            if (i + 1 >= argc) {
                problem = "option " + std::string(arg) + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }
        if (arg == "--help" || arg == "-h") {
            parsed.request = Request::Help;
            return parsed;
        }
        if (arg == "--version") {
            parsed.request = Request::Version;
            return parsed;
        }
        if (arg == "--zone") {
            if (!isZone(value)) {
                problem = "the zone must be a whole number from 10 to 18, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            parsed.options.zoneText = value;
            zoneGiven = true;
        } else if (arg == "--ellipsoid") {
            if (value == "wgs84") {
                parsed.options.ellipsoid = wgs84Grs80;
            } else if (value == "clarke1866") {
                parsed.options.ellipsoid = clarke1866;
            } else {
                problem = "the ellipsoid must be wgs84 or clarke1866, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            ellipsoidGiven = true;
        } else if (arg == "--full") {
            parsed.options.full = true;
        } else if (!command && !arg.starts_with("-")) {
            command = commandNamed(arg);
            if (!command) {
                problem = "unknown command '" + std::string(arg) + "'";
                return std::nullopt;
            }
        } else {
            problem = "unexpected argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    if (!command) {
        problem = "no command given";
        return std::nullopt;
    }
    parsed.options.command = *command;
    const bool usesZone = *command != Command::Distance;
    if (usesZone && !zoneGiven) {
        problem = "--zone is required";
        return std::nullopt;
    }
    if (!usesZone && zoneGiven) {
        problem = "--zone applies only to geo2utm and utm2geo";
        return std::nullopt;
    }
    if (parsed.options.full && *command != Command::GeoToUtm) {
        problem = "--full applies only to geo2utm";
        return std::nullopt;
    }
    if (ellipsoidGiven && *command != Command::Distance) {
        problem = "--ellipsoid applies only to distance";
        return std::nullopt;
    }
    return parsed;
}

bool convertLine(const Options& options, const LineFields& fields, std::string& out, std::string& why) {
    constexpr std::size_t expectedFields[] = {6, 2, 12};
    const std::size_t expected = expectedFields[static_cast<int>(options.command)];
    if (fields.count() != expected) {
        why = fieldCountProblem(expected, fields.count());
        return false;
    }
    if (fields.hasOverlongField()) {
        why = "a field is longer than " + std::to_string(LineFields::maxFieldLength) + " characters";
        return false;
    }

    switch (options.command) {
        case Command::GeoToUtm: {
            const latlongtoutm::Texts texts{{fields[0], fields[1], fields[2]},
                                            {fields[3], fields[4], fields[5]},
                                            options.zoneText};
            const auto outcome = latlongtoutm::calcular(texts, '.');
            if (const auto* message = std::get_if<Message>(&outcome)) {
                why = message->prompt;
                return false;
            }
            const auto& results = std::get<latlongtoutm::Results>(outcome);
            if (options.full) {
                appendShortest(out, results.utm.easting);
                out += ' ';
                appendShortest(out, results.utm.northing);
            } else {
                out += results.text4;
                out += ' ';
                out += results.text5;
            }
            return true;
        }
        case Command::UtmToGeo: {
            const auto outcome = utmtolatlong::calcular({fields[0], fields[1], options.zoneText});
            if (const auto* message = std::get_if<Message>(&outcome)) {
                why = message->prompt;
                return false;
            }
            const auto& r = std::get<utmtolatlong::Results>(outcome);
            for (const std::string* text : {&r.text1, &r.text2, &r.text3, &r.text7, &r.text8, &r.text9}) {
                if (text != &r.text1) out += ' ';
                out += *text;
            }
            return true;
        }
        case Command::Distance: {
            calculate::Texts texts;
            for (std::size_t i = 0; i < 12; ++i) texts.fields[i] = fields[i];
            const auto outcome = calculate::calcular(texts, options.ellipsoid, '.');
            if (const auto* message = std::get_if<Message>(&outcome)) {
                why = message->prompt;
                return false;
            }
            const auto& results = std::get<calculate::Results>(outcome);
            out += results.text13;
            out += ' ';
            out += results.text14.empty() ? "-" : results.text14;
            return true;
        }
    }
    return false;
}

}  // namespace tirasol::cli

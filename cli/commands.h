// The batch tool's three commands: parse the options, and turn one line's
// fields into an output line through the same "Calcular" as the windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/line_fields.h"
#include "core/types.h"

namespace tirasol::cli {

enum class Command { GeoToUtm, UtmToGeo, Distance };

struct Options {
    Command command = Command::GeoToUtm;
    std::string zoneText;  // "10" to "18", given to the window's tests as the picked zone
    bool full = false;     // geo2utm: unrounded single-precision values
    Ellipsoid ellipsoid = wgs84Grs80;
};

enum class Request { Convert, Help, Version };

struct ParsedArguments {
    Request request = Request::Convert;
    Options options;
};

// Parses argv[1..]. std::nullopt is a usage error; `problem` then says what.
[[nodiscard]] std::optional<ParsedArguments> parseArguments(int argc, const char* const* argv,
                                                            std::string& problem);

[[nodiscard]] std::string_view usageText();

// Converts one non-blank line. On success appends the output line (without its
// newline) to `out` and returns true; otherwise returns false and sets `why`
// to the window's prompt or to the tool's own wording.
[[nodiscard]] bool convertLine(const Options& options, const LineFields& fields, std::string& out,
                               std::string& why);

}  // namespace tirasol::cli

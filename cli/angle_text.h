// Angles and zones as surveyors and GPS receivers write them in one field,
// for the batch tool:
//
//   24°30'15.2"   24º30′15.2″   24:30:15.2   24d30m15.2s   -104°40'   24.5°
//
// optionally followed by a hemisphere letter (N or S, E or W), and UTM zones
// as 13 or 13Q (an MGRS latitude band).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/types.h"

namespace tirasol::cli {

// An angle read from one field: its degrees, minutes and seconds, the sign on
// the degrees as the windows take it (W makes the degrees negative, S too).
struct AngleText {
    DmsAngle angle;
    char hemisphere = '\0';  // 'N', 'S', 'E', 'W', or '\0' when none was written
};

// Whether a field is written as an angle with units (and so is one angle,
// not the degrees of three fields): it holds a degree, minute or second mark,
// a colon, or ends in a hemisphere letter.
[[nodiscard]] bool looksLikeAngleText(std::string_view field);

// The angle a field holds, or std::nullopt with `why` saying what is wrong
// (empty where the text is simply not an angle).
// `decimalMark` is '.' or ',' (a file with decimal commas). Minutes and
// seconds are 0 or more and below 60; a sign and a hemisphere letter do not
// go together.
[[nodiscard]] std::optional<AngleText> readAngleText(std::string_view field, char decimalMark, std::string& why);

// How to write an angle, for the messages of fields that are not one.
inline constexpr std::string_view angleForms =
    "write an angle as one number, or as 24°30'15.2\", 24:30:15.2 or 24d30m15.2s, with N or W after it if you like";

// A UTM zone from a field: 10 to 18, with an optional MGRS latitude band
// letter of the northern hemisphere (N to X, without O). std::nullopt with
// `why` otherwise.
[[nodiscard]] std::optional<int> readZoneText(std::string_view field, std::string& why);

}  // namespace tirasol::cli

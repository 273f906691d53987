// "Calcular" of the geographic-to-UTM window without its widgets: read the
// field texts, apply the nine tests in order, project, format. The window and
// the batch tool both call it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/types.h"
#include "windows/common/message.h"

namespace tirasol::latlongtoutm {

// The texts of the input fields: latitude Text1..Text3, longitude Text7..Text9
// (degrees, minutes, seconds; west longitudes with negative degrees), and the
// zone list's text, empty while no zone is picked.
struct Texts {
    std::string_view latitude[3];
    std::string_view longitude[3];
    std::string_view zone;
};

// The same, read with textToNumber.
struct Numbers {
    DmsAngle latitude;
    DmsAngle longitude;
    bool zonePicked = false;
    double zone = 0;
};

[[nodiscard]] Numbers readTexts(const Texts& texts);

// The first of the window's nine tests that holds, in their order.
[[nodiscard]] std::optional<Message> firstFailedTest(const Numbers& numbers);

struct Results {
    UtmPoint utm;       // single-precision easting and northing, unrounded
    std::string text4;  // easting rounded half up to centimetres
    std::string text5;  // northing, likewise
};

// The whole "Calcular": a message to show, or the results to write.
[[nodiscard]] std::variant<Message, Results> calcular(const Texts& texts, char decimalMark);

// The same from numbers already read, for a caller with its own reading of the
// fields (the batch tool's strict one): the tests, the projection, the format.
[[nodiscard]] std::variant<Message, Results> calcular(const Numbers& numbers, char decimalMark);

}  // namespace tirasol::latlongtoutm

// "Calcular" of the geographic-to-UTM window without its widgets: read the
// field texts, apply the nine tests in order, project, format. The window and
// the batch tool both call it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/ingredients.h"
#include "core/types.h"
#include "core/working.h"
#include "forms/common/message.h"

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
    GeoPoint point;           // latitude and longitude in decimal degrees, as projected
    UtmPoint utm;             // single-precision easting and northing, unrounded
    double shownEasting = 0;  // rounded half up to centimetres
    double shownNorthing = 0;
    std::string text4;  // the easting as shown
    std::string text5;  // the northing as shown

    [[nodiscard]] std::string_view eastingText() const { return text4; }
    [[nodiscard]] std::string_view northingText() const { return text5; }
};

// The whole "Calcular": a message to show, or the results to write.
[[nodiscard]] std::variant<Message, Results> calcular(const Texts& texts, char decimalMark);

// The same, keeping its working: the conversions to decimal degrees, every
// step of the projection and the roundings of what is shown.
[[nodiscard]] std::variant<Message, Results> calcular(const Texts& texts, char decimalMark, Working& working);

// The same from numbers already read, for a caller with its own reading of the
// fields (the batch tool's strict one): the tests, the projection, the format;
// with or without the working.
[[nodiscard]] std::variant<Message, Results> calcular(const Numbers& numbers, char decimalMark);
[[nodiscard]] std::variant<Message, Results> calcular(const Numbers& numbers, char decimalMark, Working& working);

// The working of "Calcular" from a point in decimal degrees on, with other
// ingredients than the program's and none of its tests: the check of a hand
// working recomputes it with a student's slip.
void slipWorking(const GeoPoint& point, double zone, const Ingredients& ingredients, Working& working);

}  // namespace tirasol::latlongtoutm

// "Calcular" of the UTM-to-geographic window without its widgets: read the
// field texts, apply the four tests in order, convert, split into degrees,
// minutes and seconds, format. The window and the batch tool both call it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/ingredients.h"
#include "core/types.h"
#include "core/working.h"
#include "forms/common/message.h"

namespace tirasol::utmtolatlong {

// Easting Text4, northing Text5, and the zone list's text, empty while no zone
// is picked.
struct Texts {
    std::string_view easting;
    std::string_view northing;
    std::string_view zone;
};

struct Numbers {
    double easting = 0;
    double northing = 0;
    bool zonePicked = false;
    double zone = 0;
};

[[nodiscard]] Numbers readTexts(const Texts& texts);

// The first of the window's four tests that holds, in their order.
[[nodiscard]] std::optional<Message> firstFailedTest(const Numbers& numbers);

// The six output texts in the order the window writes them: Text1, Text2,
// Text3 (latitude), Text7, Text8, Text9 (longitude). Degrees as plain numbers,
// minutes and seconds as two digits; no decimal mark, so no locale.
struct Results {
    UtmPoint utm;    // the position converted
    GeoPoint point;  // its latitude and longitude in decimal degrees
    DmsAngle latitude;
    DmsAngle longitude;
    std::string text1, text2, text3, text7, text8, text9;

    // Latitude's degrees, minutes and seconds, then longitude's, as shown.
    [[nodiscard]] std::array<std::string_view, 6> shownTexts() const {
        return {text1, text2, text3, text7, text8, text9};
    }
};

[[nodiscard]] std::variant<Message, Results> calcular(const Texts& texts);

// The same, keeping its working: the numbers read, every step of the inverse
// projection and of the splits into degrees, minutes and seconds.
[[nodiscard]] std::variant<Message, Results> calcular(const Texts& texts, Working& working);

// The same from numbers already read (the batch tool's strict reading), with
// or without the working.
[[nodiscard]] std::variant<Message, Results> calcular(const Numbers& numbers);
[[nodiscard]] std::variant<Message, Results> calcular(const Numbers& numbers, Working& working);

// The working of "Calcular" from a position on, with other ingredients than
// the program's and none of its tests: the check of a hand working recomputes
// it with a student's slip.
void slipWorking(const UtmPoint& utm, const Ingredients& ingredients, Working& working);

}  // namespace tirasol::utmtolatlong

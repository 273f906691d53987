// "Calcular" of the distance and azimuth window without its widgets: read the
// twelve field texts, apply the sixteen tests in order, compute, format. The
// window and the batch tool both call it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/distance.h"
#include "core/ingredients.h"
#include "core/types.h"
#include "core/working.h"
#include "forms/common/message.h"

namespace tirasol::calculate {

// Text1..Text12: first station latitude d m s, longitude d m s (west
// negative), then the same for the second station.
struct Texts {
    std::string_view fields[12];
};

// t1..t12 of the window, read with textToNumber (t[0] is t1).
struct Numbers {
    double t[12] = {};
};

[[nodiscard]] Numbers readTexts(const Texts& texts);

// The same numbers from the two stations' latitudes and longitudes, in this
// order: first station's latitude, its longitude, then the second's.
[[nodiscard]] Numbers stationNumbers(const DmsAngle (&angles)[4]);

// The first of the window's sixteen tests that holds, in their order: the
// ranges of the first station, of the second, then missing values.
[[nodiscard]] std::optional<Message> firstFailedTest(const Numbers& numbers);
// The same as a plain loop over the table; the one above is its speed
// device, the loop unrolled so that each row's rule is known where it is
// tested (the batch tool runs these sixteen tests on every line of a file).
[[nodiscard]] std::optional<Message> plainFirstFailedTest(const Numbers& numbers);

struct Results {
    GeoPoint first;   // the stations in decimal degrees
    GeoPoint second;
    DistanceAzimuth value;
    std::string text13;  // the distance in kilometres
    std::string text14;  // the azimuth in degrees; empty when there is none

    [[nodiscard]] std::string_view distanceText() const { return text13; }
    [[nodiscard]] std::string_view azimuthText() const { return text14; }
};

[[nodiscard]] std::variant<Message, Results> calcular(const Texts& texts, const Ellipsoid& ellipsoid,
                                                      char decimalMark);

// The same, keeping its working: the stations in decimal degrees and every
// step of the distance and the azimuth.
[[nodiscard]] std::variant<Message, Results> calcular(const Texts& texts, const Ellipsoid& ellipsoid,
                                                      char decimalMark, Working& working);

// The same from numbers already read (the batch tool's strict reading), with
// or without the working.
[[nodiscard]] std::variant<Message, Results> calcular(const Numbers& numbers, const Ellipsoid& ellipsoid,
                                                      char decimalMark);
[[nodiscard]] std::variant<Message, Results> calcular(const Numbers& numbers, const Ellipsoid& ellipsoid,
                                                      char decimalMark, Working& working);

// The working of "Calcular" from the stations in decimal degrees on, with a
// student's π, ellipsoid or angles and none of its tests: the check of a hand
// working recomputes it with a slip.
void slipWorking(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid, double pi,
                 AngleUnit angles, Working& working);

}  // namespace tirasol::calculate

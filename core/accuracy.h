// How exact the program's results are: each result beside its exact value
// (core/exact.h), the difference in units a student reads directly, and, where
// the cause of the difference is known, one Spanish sentence naming it.
//
// The known causes are the program's own definitions: the single-precision
// easting and northing (a value between 2^21 and 2^22 m moves in steps of
// 0.25 m), the seconds cut rather than rounded, the value 3.1415927 used for π,
// the sphere of the Gaussian mean radius of the distance, the quadrant rule of
// the azimuth, and the series of the projection far from the zone's origin
// meridian.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/distance.h"
#include "core/types.h"

namespace tirasol {

// A difference, program minus exact, in one unit.
struct Difference {
    double value = 0;
    std::string_view unit;  // "m", "″", "°", "‰"
};

struct Comparison {
    std::string_view quantity;  // "Este", "Latitud mostrada", "Azimut"
    std::string_view unit;      // the unit of the two values: "m", "°", "km"
    double program = 0;         // the program's value; NaN where it gives none (no azimuth)
    double exact = 0;
    std::vector<Difference> differences;  // empty where the program gives no value
    std::string cause;                    // one Spanish sentence, or empty where no cause is known
};

// Beyond this distance from the zone's origin meridian (3°, the half width of
// the zone) the projection's series lose accuracy.
inline constexpr double seriesReachDegrees = 3;

// The easting and northing the geographic-to-UTM window shows (rounded to
// centimetres) for a point in a zone, beside the exact projection.
[[nodiscard]] std::vector<Comparison> compareGeoToUtm(const GeoPoint& point, double zone, double shownEasting,
                                                      double shownNorthing);

// The latitude and longitude the UTM-to-geographic computation gives for a
// position (in decimal degrees) and those the window shows (whole degrees,
// minutes and seconds, cut), beside the exact inverse projection.
[[nodiscard]] std::vector<Comparison> compareUtmToGeo(const UtmPoint& utm, const GeoPoint& computed,
                                                      const DmsAngle& shownLatitude, const DmsAngle& shownLongitude);

// The distance and azimuth the distance window shows, beside the geodesic on
// the same ellipsoid.
[[nodiscard]] std::vector<Comparison> compareDistanceAzimuth(const GeoPoint& first, const GeoPoint& second,
                                                             const Ellipsoid& ellipsoid,
                                                             const DistanceAzimuth& program);

// The step of a single-precision value of this magnitude: the distance from
// it to the next single away from zero (0.25 for 2709470.75).
[[nodiscard]] double singlePrecisionStep(double value);

}  // namespace tirasol

// Distance and azimuth between two stations on a sphere whose radius is the
// Gaussian mean radius of curvature of the chosen ellipsoid at the stations'
// mean latitude: haversine central angle, cotangent formula for the azimuth.
// A spherical approximation: against a true geodesic (Karney 2013) it errs by
// up to some 0.5 % in distance over long lines, and the azimuth is the
// spherical one.
#pragma once

#include <limits>

#include "core/ingredients.h"
#include "core/types.h"
#include "core/working.h"

namespace tirasol {

struct DistanceAzimuth {
    double distanceKm = 0;    // metres rounded half up to six decimals, then / 1000
    bool hasAzimuth = false;  // false when the latitudes or the longitudes are equal
    double azimuthDeg = 0;    // 0 to 360, four decimals; only when hasAzimuth
};

// The same before their rounding: the distance in metres and the azimuth in
// degrees (NaN where there is none).
struct DistanceInDouble {
    double metres = 0;
    double azimuthDeg = std::numeric_limits<double>::quiet_NaN();
};

// √(M·N) of the ellipsoid at a latitude in degrees: M = a(1 − e²)/(1 − e² s)^1.5,
// N = a/(1 − e² s)^0.5, s = sin²φ, with distancePi for the radians.
[[nodiscard]] double gaussianMeanRadius(const Ellipsoid& ellipsoid, double latitudeDegrees);

// Distance from the first station to the second, and the azimuth of the second
// seen from the first, clockwise from north. Every degree/radian conversion
// uses distancePi; half angles are halved on the degrees. The quadrant comes
// from comparing the stations' coordinates, not from the sign of the
// cotangent. Meant for stations north of the equator and west of Greenwich,
// as the distance window admits them.
//
// Where the cotangent T is exactly zero the azimuth is 90° before the
// quadrant (the limit of atan(1/T)); where rounding puts the haversine h at or
// above 1 (antipodal stations) it is taken as 1, a central angle of pi.
[[nodiscard]] DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second,
                                                 const Ellipsoid& ellipsoid);

// The same, keeping every value it forms from its inputs in `working`, in
// the order the formulas use them, and which row of the quadrant rule applied.
[[nodiscard]] DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second,
                                                 const Ellipsoid& ellipsoid, Working& working);
// The same with another π, or with degrees taken for radians: the check of a
// hand working recomputes the working with a student's slip.
[[nodiscard]] DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second,
                                                 const Ellipsoid& ellipsoid, Working& working, double pi,
                                                 AngleUnit angles);
// For callers written once for both: keeps nothing.
[[nodiscard]] inline DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second,
                                                        const Ellipsoid& ellipsoid, NoWorking) {
    return geoDistanceAzimuth(first, second, ellipsoid);
}

// The rule that gives the azimuth its quadrant: the north/south half comes
// from the latitudes alone, the east/west half from the longitudes, and each
// row is Az = offset + sign × Ar.
struct QuadrantRow {
    double number;  // 1 to 4, as the rule is written
    StepId step;    // the row, as the working names it
    double offset;
    double sign;
};

inline constexpr QuadrantRow northEastRow{1, StepId::quadrantNorthEast, 0, 1};
inline constexpr QuadrantRow southEastRow{2, StepId::quadrantSouthEast, 180, -1};
inline constexpr QuadrantRow southWestRow{3, StepId::quadrantSouthWest, 180, 1};
inline constexpr QuadrantRow northWestRow{4, StepId::quadrantNorthWest, 360, -1};

// The row for two stations, chosen by branches as the rule is written: the
// plain form.
[[nodiscard]] constexpr const QuadrantRow& plainQuadrantRow(const GeoPoint& first, const GeoPoint& second) {
    if (first.latitude < second.latitude) return first.longitude < second.longitude ? northEastRow : northWestRow;
    return first.longitude < second.longitude ? southEastRow : southWestRow;
}

// The same row as a speed device: looked up by the two comparisons,
// (φ1 < φ2) × 2 + (λ1 < λ2), rather than chosen by branches, which survey
// files take either way at random.
inline constexpr const QuadrantRow* quadrantRows[] = {&southWestRow, &southEastRow, &northWestRow, &northEastRow};
[[nodiscard]] constexpr const QuadrantRow& quadrantRow(const GeoPoint& first, const GeoPoint& second) {
    return *quadrantRows[2 * (first.latitude < second.latitude) + (first.longitude < second.longitude)];
}

// The distance and azimuth before their rounding, with `pi` for every
// degree/radian conversion: distancePi is the program's; the comparison with
// the exact geodesic passes the full value to measure what π contributes.
[[nodiscard]] DistanceInDouble geoDistanceAzimuthInDouble(const GeoPoint& first, const GeoPoint& second,
                                                          const Ellipsoid& ellipsoid, double pi);

}  // namespace tirasol

// The same point in NAD27 and in WGS 84: EPSG:1187, "NAD27 to WGS 84 (18)",
// the operation EPSG gives for onshore Mexico, a geocentric translation of
// (−12, +130, +190) m with a stated accuracy of 12 m. IOGP Geomatics Guidance
// Note 7-2 (Publication 373-7-2), methods 9602 and 9603:
//
//   geographic to geocentric on the first ellipsoid, with h = 0:
//     ν = a / √(1 − e² sin²φ)
//     X = ν cos φ cos λ,  Y = ν cos φ sin λ,  Z = (1 − e²) ν sin φ
//   the translation:  X' = X + tX,  Y' = Y + tY,  Z' = Z + tZ
//   geocentric to geographic on the second (B. R. Bowring, "Transformation
//   from spatial to geographical coordinates", Survey Review 23(181), 1976):
//     p = √(X'² + Y'²),  q = atan2(Z' a, p b),  b = a √(1 − e²)
//     φ' = atan2(Z' + e'² b sin³q, p − e² a cos³q),  λ' = atan2(Y', X')
//
// Bowring's closed form is exact to far below a millimetre for points within
// a few kilometres of the ellipsoid. The height the translation gives the
// point is left out: the point keeps its height, as EPSG's operation for 2D
// coordinates does. Back from WGS 84 to NAD27 the translation is subtracted.
//
// The ellipsoids are EPSG's own: Clarke 1866 with a = 6378206.4 m and
// b = 6356583.8 m (EPSG:7008), and WGS 84 with a = 6378137 m and
// 1/f = 298.257223563 (EPSG:7030). The projection keeps the program's
// rounded e² = 0.00676866 for Clarke 1866 (EPSG's less 2e-9); in the shift
// the two would differ by about 5 mm. Full-precision π.
#pragma once

#include <string_view>

#include "core/types.h"
#include "core/working.h"

namespace tirasol {

enum class Frame { Nad27, Wgs84 };

// A transformation between the two frames as EPSG's database gives it.
struct ShiftOperation {
    std::string_view code;  // "EPSG:1187"
    std::string_view name;  // EPSG's name of the operation
    // The geocentric translation, NAD27 to WGS 84, metres.
    double tX;
    double tY;
    double tZ;
    double accuracyMetres;  // the accuracy EPSG states
    // The area of use, degrees (west negative).
    double south;
    double north;
    double west;
    double east;
};

// EPSG:1187, the operation for onshore Mexico: every fact of it the program
// uses or says is here.
inline constexpr ShiftOperation epsg1187{"EPSG:1187", "NAD27 to WGS 84 (18)", -12, 130, 190, 12,
                                         14.51,       32.72,                  -118.47, -86.68};

[[nodiscard]] constexpr bool insideShiftArea(const GeoPoint& point) {
    return point.latitude >= epsg1187.south && point.latitude <= epsg1187.north &&
           point.longitude >= epsg1187.west && point.longitude <= epsg1187.east;
}

// The point, given in `from` in decimal degrees (west negative), in the other
// frame.
[[nodiscard]] GeoPoint shiftDatum(const GeoPoint& point, Frame from);
// The same, keeping each step in `working`.
[[nodiscard]] GeoPoint shiftDatum(const GeoPoint& point, Frame from, Working& working);

}  // namespace tirasol

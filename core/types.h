// Value types shared by the computations and the windows.
#pragma once

namespace tirasol {

// An angle as typed in three fields or as split for display. Nothing is
// normalised: the sign of the angle rides on the degrees, and the windows
// validate the ranges.
struct DmsAngle {
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
};

// Latitude and longitude in decimal degrees, north and east positive.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

// UTM grid position in metres: the easting includes the false easting of
// 500000 m, the northing has no false northing (northern hemisphere only).
// The forward projection produces single-precision values; a double holds
// them exactly.
struct UtmPoint {
    double easting = 0;
    double northing = 0;
    double zone = 0;
};

// A reference ellipsoid: semi-major axis a in metres and first eccentricity
// squared e². Both sets carry e² as the eight-place decimal, not a value
// derived from a flattening.
struct Ellipsoid {
    double a;
    double e2;

    // Second eccentricity squared e'² = e² / (1 − e²), in exactly that form.
    [[nodiscard]] constexpr double secondEccentricitySquared() const { return e2 / (1 - e2); }

    // The same ellipsoid: the same a and e², bit for bit.
    friend constexpr bool operator==(const Ellipsoid&, const Ellipsoid&) = default;
};

inline constexpr Ellipsoid clarke1866{6378206.4, 0.00676866};
inline constexpr Ellipsoid wgs84Grs80{6378137, 0.00669438};

}  // namespace tirasol

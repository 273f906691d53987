// Angles: degrees, minutes and seconds to decimal degrees, degrees to
// radians, and the two decimal values that stand for π.
#pragma once

#include "core/types.h"

namespace tirasol {

// The two decimal constants used in place of π. Neither is to be replaced by
// the full-precision value: the displayed results depend on them.
inline constexpr double utmPi = 3.1415927;       // both UTM conversions (about 4.6e-8 above π)
inline constexpr double distancePi = 3.14159265;  // distance and azimuth (about 3.6e-9 below π)

// degrees + (minutes + seconds / 60) / 60.
[[nodiscard]] double dmsToDegrees(const DmsAngle& angle);

// degrees − (minutes + seconds / 60) / 60: minutes and seconds move a west
// longitude further west whatever the sign of the degrees (0° 30′ → −0.5).
[[nodiscard]] double westDmsToDegrees(const DmsAngle& angle);

// (degrees × π) / 180: the multiplication first, the division last. For a
// multiple of an angle the multiple is taken on the degrees first.
[[nodiscard]] constexpr double degreesToRadians(double degrees, double pi) { return (degrees * pi) / 180; }

}  // namespace tirasol

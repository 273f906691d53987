// The meridian arc of the Clarke 1866 ellipsoid: the distance in metres from
// the equator along the meridian to a latitude, as a numerical series.
#pragma once

#include <cmath>

#include "core/angles.h"
#include "core/working.h"

namespace tirasol {

// Clarke 1866 meridian arc in metres from the equator to latitude φ° (decimal
// degrees), the numerical series of Snyder (3-22)
//   M = 111132.0894 φ° − 16216.94 sin 2φ + 17.21 sin 4φ − 0.02 sin 6φ,
// evaluated left to right, each sine argument ((k × φ°) × utmPi) / 180 (the
// multiple of the angle is taken on the degrees, before the radians).
// Inline: it sits in the chain of every forward conversion.
// `pi` is utmPi but where the comparison with the exact projection measures
// what π's seven decimals contribute (core/ingredients.h).
template <typename Record>
[[nodiscard]] double meridianArc(double latitudeDegrees, Record&& record, double pi = utmPi) {
    const double term1 = 111132.0894 * latitudeDegrees;
    const double term2 = 16216.94 * std::sin(degreesToRadians(2 * latitudeDegrees, pi));
    const double term3 = 17.21 * std::sin(degreesToRadians(4 * latitudeDegrees, pi));
    const double term4 = 0.02 * std::sin(degreesToRadians(6 * latitudeDegrees, pi));
    const double M = ((term1 - term2) + term3) - term4;
    record(StepId::arcTerm1, term1);
    record(StepId::arcTerm2, term2);
    record(StepId::arcTerm3, term3);
    record(StepId::arcTerm4, term4);
    record(StepId::meridianArc, M);
    return M;
}

[[nodiscard]] inline double meridianArc(double latitudeDegrees) { return meridianArc(latitudeDegrees, NoWorking{}); }

}  // namespace tirasol

// The meridian arc of the Clarke 1866 ellipsoid: the distance in metres from
// the equator along the meridian to a latitude, as a numerical series.
#pragma once

#include <cmath>

#include "core/angles.h"
#include "core/ingredients.h"
#include "core/working.h"

namespace tirasol {

// M = ((term1 − term2) + term3) − term4, each term and M kept in the working:
// the last step of both series below.
template <typename Record>
[[nodiscard]] double summedArc(double term1, double term2, double term3, double term4, Record&& record) {
    const double M = ((term1 - term2) + term3) - term4;
    record(StepId::arcTerm1, term1);
    record(StepId::arcTerm2, term2);
    record(StepId::arcTerm3, term3);
    record(StepId::arcTerm4, term4);
    record(StepId::meridianArc, M);
    return M;
}

// Clarke 1866 meridian arc in metres from the equator to latitude φ° (decimal
// degrees), the numerical series of Snyder (3-22)
//   M = 111132.0894 φ° − 16216.94 sin 2φ + 17.21 sin 4φ − 0.02 sin 6φ,
// evaluated left to right, each sine argument ((k × φ°) × utmPi) / 180 (the
// multiple of the angle is taken on the degrees, before the radians).
// Inline: it sits in the chain of every forward conversion.
// `pi` is utmPi but where the comparison with the exact projection measures
// what π's seven decimals contribute (core/ingredients.h).
// `angles` is radians but where the check of a hand working recomputes the
// arc with degrees taken for radians (core/ingredients.h).
template <typename Record>
[[nodiscard]] double meridianArc(double latitudeDegrees, Record&& record, double pi = utmPi,
                                 AngleUnit angles = AngleUnit::Radians) {
    const double term1 = 111132.0894 * latitudeDegrees;
    const double term2 = 16216.94 * std::sin(trigonometricAngle(2 * latitudeDegrees, pi, angles));
    const double term3 = 17.21 * std::sin(trigonometricAngle(4 * latitudeDegrees, pi, angles));
    const double term4 = 0.02 * std::sin(trigonometricAngle(6 * latitudeDegrees, pi, angles));
    return summedArc(term1, term2, term3, term4, record);
}

[[nodiscard]] inline double meridianArc(double latitudeDegrees) { return meridianArc(latitudeDegrees, NoWorking{}); }

// The meridian arc of any ellipsoid by Snyder's general series (3-21), which
// some courses teach in place of the numerical form above:
//   M = a [(1 − e²/4 − 3e⁴/64 − 5e⁶/256) φ − (3e²/8 + 3e⁴/32 + 45e⁶/1024) sin 2φ
//          + (15e⁴/256 + 45e⁶/1024) sin 4φ − (35e⁶/3072) sin 6φ],
// φ in radians; its four terms are recorded as those of (3-22). The program
// does not use it: the check of a hand working recomputes the working with
// it, to recognise a student who did.
template <typename Record>
[[nodiscard]] double generalMeridianArc(double latitudeDegrees, double a, double e2, Record&& record, double pi,
                                        AngleUnit angles) {
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    const double phi = trigonometricAngle(latitudeDegrees, pi, angles);
    const double term1 = a * (((1 - e2 / 4) - (3 * e4) / 64) - (5 * e6) / 256) * phi;
    const double term2 = a * (((3 * e2) / 8 + (3 * e4) / 32) + (45 * e6) / 1024) *
                         std::sin(trigonometricAngle(2 * latitudeDegrees, pi, angles));
    const double term3 =
        a * ((15 * e4) / 256 + (45 * e6) / 1024) * std::sin(trigonometricAngle(4 * latitudeDegrees, pi, angles));
    const double term4 = a * ((35 * e6) / 3072) * std::sin(trigonometricAngle(6 * latitudeDegrees, pi, angles));
    return summedArc(term1, term2, term3, term4, record);
}

}  // namespace tirasol

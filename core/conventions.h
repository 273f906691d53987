// The rules that every computation and window share: field text to number,
// number to text, half-up rounding, degrees/minutes/seconds, the two values
// used for pi, the zone rule and the Clarke 1866 meridian arc.
//
// Every function is pure. None reports an arithmetic fault: a caller that must
// refuse values outside the double range tests the results with std::isfinite.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "core/types.h"
#include "core/working.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tirasol {

// The two decimal constants used in place of pi. Neither is to be replaced by
// the full-precision value: the displayed results depend on them.
inline constexpr double utmPi = 3.1415927;       // both UTM conversions (about 4.6e-8 above pi)
inline constexpr double distancePi = 3.14159265;  // distance and azimuth (about 3.6e-9 below pi)

// UTM grid constants (both conversions).
inline constexpr double utmScaleFactor = 0.9996;  // k0 on the zone's origin meridian
inline constexpr double utmFalseEasting = 500000;

// Reads the number at the start of a field's text. Blanks, tabs and line
// feeds are removed wherever they stand; then the longest prefix of the form
// [+-]digits[.digits][(E|e)[+-]digits] is read, with at least one digit before
// the exponent. The full stop is the only decimal mark whatever the locale; any
// other character ends the number. A text without such a prefix reads as 0.
// A number beyond the double range reads as ±infinity (one too small reads as
// ±0), so that callers can refuse it.
[[nodiscard]] double textToNumber(std::string_view text);

// Writes a value in plain decimal notation with at most 15 significant digits,
// trailing zeros and a bare decimal mark dropped, "-" for negative values and a
// "0" before the mark below 1: 500000 → "500000", 30.7 → "30.7", -105 → "-105".
// Magnitudes of 1e15 and above, or below 1e-10, are written in exponent form
// ("1.5E+20", "1E-12"); no result of the program's windows comes near them.
// Non-finite values are written "inf", "-inf" and "nan"; callers refuse them
// before writing.
[[nodiscard]] std::string numberToText(double value, char decimalMark = '.');

// Two-digit pattern for whole minutes and seconds: 7 → "07", 45 → "45".
[[nodiscard]] std::string twoDigitText(double wholeValue);

// std::floor of a rounding's sum, value × 10ⁿ + 0.5, bit for bit: the one
// speed device of the computations. On x86-64 without SSE4.1, std::floor goes
// through a 64-bit integer, which costs more than the rest of the rounding;
// there the floor is taken in an SSE2 register instead: below 2^51 in
// magnitude, adding and then subtracting 1.5 × 2^52 leaves the nearest whole
// number (the sum lies where doubles are one apart), and where that is above
// the sum the floor is one less. The one is taken off through a compare mask,
// not a branch: which way it goes is a coin toss on real data, and the
// compiler turns the same test written in plain C++ into a branch. Larger
// values, infinities and NaN go to std::floor. The one value where this
// differs from std::floor, −0 (it gives +0), is never such a sum: x + 0.5 is
// +0 when x is −0.5. Elsewhere (arm64 has a floor instruction) it is
// std::floor itself.
[[nodiscard]] inline double floorOfRoundingSum(double sum) {
#if defined(__SSE2__)
    if (!(std::fabs(sum) < 0x1p51)) return std::floor(sum);
    const __m128d value = _mm_set_sd(sum);
    const __m128d wholeShift = _mm_set_sd(0x1.8p52);
    const __m128d nearest = _mm_sub_sd(_mm_add_sd(value, wholeShift), wholeShift);
    const __m128d oneIfAbove = _mm_and_pd(_mm_cmpgt_sd(nearest, value), _mm_set_sd(1.0));
    return _mm_cvtsd_f64(_mm_sub_sd(nearest, oneIfAbove));
#else
    return std::floor(sum);
#endif
}

// floor(value × 10ⁿ + 0.5) / 10ⁿ: an exact half goes up, so 2.125 → 2.13 and
// −2.125 → −2.12.
[[nodiscard]] inline double roundHalfUp(double value, int places) {
    // Powers of ten up to 10^22 are exact doubles, the same values pow gives.
    static constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double scale = places >= 0 && places <= 22 ? exactPowers[places] : std::pow(10.0, places);
    return floorOfRoundingSum(value * scale + 0.5) / scale;
}

// degrees + (minutes + seconds / 60) / 60.
[[nodiscard]] double dmsToDegrees(const DmsAngle& angle);

// degrees − (minutes + seconds / 60) / 60: minutes and seconds move a west
// longitude further west whatever the sign of the degrees (0° 30′ → −0.5).
[[nodiscard]] double westDmsToDegrees(const DmsAngle& angle);

// (degrees × pi) / 180: the multiplication first, the division last.
[[nodiscard]] constexpr double degreesToRadians(double degrees, double pi) { return (degrees * pi) / 180; }

// Longitude of origin of a 6° zone: ((zone − 1) × 6) − 177. No range test:
// zone 13 gives −105, zone 0 gives −183.
[[nodiscard]] constexpr double zoneOriginLongitude(double zone) { return ((zone - 1) * 6) - 177; }

// The zone among 10 to 18, those the windows offer, whose origin meridian is
// nearest a longitude (a point on the boundary of two zones takes the eastern
// one, as UTM does).
[[nodiscard]] int nearestZone(double longitude);

// Clarke 1866 meridian arc in metres from the equator to latitude φ° (decimal
// degrees), the numerical series of Snyder (3-22)
//   M = 111132.0894 φ° − 16216.94 sin 2φ + 17.21 sin 4φ − 0.02 sin 6φ,
// evaluated left to right, each sine argument ((k × φ°) × utmPi) / 180 (the
// multiple of the angle is taken on the degrees, before the radians).
// Inline, as toSingle below: both sit in the chain of every conversion.
template <typename Record>
[[nodiscard]] double meridianArc(double latitudeDegrees, Record&& record) {
    const double term1 = 111132.0894 * latitudeDegrees;
    const double term2 = 16216.94 * std::sin(degreesToRadians(2 * latitudeDegrees, utmPi));
    const double term3 = 17.21 * std::sin(degreesToRadians(4 * latitudeDegrees, utmPi));
    const double term4 = 0.02 * std::sin(degreesToRadians(6 * latitudeDegrees, utmPi));
    const double M = ((term1 - term2) + term3) - term4;
    record({"M, primer término del arco de meridiano", "111132.0894 × φ°", "Snyder (3-22)", term1});
    record({"M, segundo término", "16216.94 × sin 2φ", "Snyder (3-22)", term2});
    record({"M, tercer término", "17.21 × sin 4φ", "Snyder (3-22)", term3});
    record({"M, cuarto término", "0.02 × sin 6φ", "Snyder (3-22)", term4});
    record({"M, arco de meridiano desde el ecuador (m)", "M = ((111132.0894φ° − 16216.94 sin 2φ) + 17.21 sin 4φ) − "
                                                        "0.02 sin 6φ",
            "Snyder (3-22)", M});
    return M;
}

[[nodiscard]] inline double meridianArc(double latitudeDegrees) { return meridianArc(latitudeDegrees, NoWorking{}); }

// Rounds a double to single precision (IEEE round to nearest, ties to even).
// Values beyond the single range become ±infinity, as the hardware conversion
// gives them, instead of the undefined behaviour of an out-of-range cast.
[[nodiscard]] inline float toSingle(double value) {
    // Halfway between FLT_MAX and the next power of two: from here on the
    // nearest single is infinity (the tie goes to the even, infinite, side).
    constexpr double overflowThreshold = 0x1.ffffffp127;
    if (std::fabs(value) < overflowThreshold) return static_cast<float>(value);
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value < 0 ? -1 : 1));
}

}  // namespace tirasol

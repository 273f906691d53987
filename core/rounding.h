// Rounding: half up to n decimals, as every result is rounded before it is
// shown, and to single precision, as the projections round the quantities
// they hold in 32 bits.
#pragma once

#include <cmath>
#include <limits>

#include "core/powers_of_ten.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tirasol {

// std::floor of a rounding's sum, value × 10ⁿ + 0.5: the plain form, which
// the speed device below must equal bit for bit.
[[nodiscard]] inline double plainFloorOfRoundingSum(double sum) { return std::floor(sum); }

// The same, as a speed device. On x86-64 without SSE4.1, std::floor goes
// through a 64-bit integer, which costs more than the rest of the rounding;
// there the floor is taken in an SSE2 register instead: below 2^51 in
// magnitude, adding and then subtracting 1.5 × 2^52 leaves the nearest whole
// number (the sum lies where doubles are one apart), and where that is above
// the sum the floor is one less. The one is taken off through a compare mask,
// not a branch: which way it goes is a coin toss on real data, and the
// compiler turns the same test written in plain C++ into a branch. Larger
// values, infinities and NaN go to std::floor. The one value where this
// differs from std::floor, −0 (it gives +0), is never such a sum: x + 0.5 is
// +0 when x is −0.5. Elsewhere (arm64 has a floor instruction) it is the
// plain form itself.
[[nodiscard]] inline double floorOfRoundingSum(double sum) {
#if defined(__SSE2__)
    if (!(std::fabs(sum) < 0x1p51)) return plainFloorOfRoundingSum(sum);
    const __m128d value = _mm_set_sd(sum);
    const __m128d wholeShift = _mm_set_sd(0x1.8p52);
    const __m128d nearest = _mm_sub_sd(_mm_add_sd(value, wholeShift), wholeShift);
    const __m128d oneIfAbove = _mm_and_pd(_mm_cmpgt_sd(nearest, value), _mm_set_sd(1.0));
    return _mm_cvtsd_f64(_mm_sub_sd(nearest, oneIfAbove));
#else
    return plainFloorOfRoundingSum(sum);
#endif
}

// floor(value × 10ⁿ + 0.5) / 10ⁿ: an exact half goes up, so 2.125 → 2.13 and
// −2.125 → −2.12. The product, the sum and the floor are formed in double;
// the division gives the double nearest the decimal result.
[[nodiscard]] inline double roundHalfUp(double value, int places) {
    const double scale = places >= 0 && places < static_cast<int>(exactPowersOfTenCount)
                             ? exactPowersOfTen[places]
                             : std::pow(10.0, places);
    return floorOfRoundingSum(value * scale + 0.5) / scale;
}

// Rounds a double to single precision (IEEE round to nearest, ties to even).
// Values beyond the single range become ±infinity, as the hardware conversion
// gives them, instead of the undefined behaviour of an out-of-range cast.
// Inline: it sits in the chain of every conversion.
[[nodiscard]] inline float toSingle(double value) {
    // Halfway between FLT_MAX and the next power of two: from here on the
    // nearest single is infinity (the tie goes to the even, infinite, side).
    constexpr double overflowThreshold = 0x1.ffffffp127;
    if (std::fabs(value) < overflowThreshold) return static_cast<float>(value);
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value < 0 ? -1 : 1));
}

}  // namespace tirasol

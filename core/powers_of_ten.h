// The powers of ten that a double holds exactly: 10^0 to 10^22. Beyond 10^22,
// 5^k no longer fits in the 53 bits of a double's significand. Written out,
// these are the very values std::pow(10.0, k) gives.
#pragma once

#include <cstddef>

namespace tirasol {

inline constexpr std::size_t exactPowersOfTenCount = 23;
inline constexpr double exactPowersOfTen[exactPowersOfTenCount] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace tirasol

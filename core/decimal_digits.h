// The common number field, [+-]digits[.digits], read in one pass, and its
// value when it has at most fifteen digits. Both the windows' reading
// (textToNumber) and the batch tool's strict reading start here, so that the
// two give the same value for the same text, bit for bit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tirasol {

struct DecimalDigits {
    bool negative = false;
    // The digits as one whole number; past 19 digits it wraps around, but it
    // is not used then.
    std::uint64_t mantissa = 0;
    std::ptrdiff_t digits = 0;    // before and after the point
    std::ptrdiff_t decimals = 0;  // after the point
    const char* end = nullptr;    // the first character not read
};

// An optional sign, digits, and a point with digits after it; stops at the
// first character that is none of these.
[[nodiscard]] constexpr DecimalDigits readDecimalDigits(const char* p, const char* const end) {
    constexpr auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    DecimalDigits read;
    read.negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) ++p;
    const char* const integerBegin = p;
    for (; p != end && isDigit(*p); ++p) read.mantissa = read.mantissa * 10 + static_cast<unsigned>(*p - '0');
    read.digits = p - integerBegin;
    if (p != end && *p == '.') {
        const char* const fractionBegin = ++p;
        for (; p != end && isDigit(*p); ++p) read.mantissa = read.mantissa * 10 + static_cast<unsigned>(*p - '0');
        read.decimals = p - fractionBegin;
        read.digits += read.decimals;
    }
    read.end = p;
    return read;
}

// Up to this many digits the value below is exact.
inline constexpr std::ptrdiff_t exactDecimalDigits = 15;
inline constexpr double exactPowersOfTen[exactDecimalDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of digits read above, at most exactDecimalDigits of them.
// Clinger's fast path: such a mantissa is an exact double, and so is 10^k for
// k ≤ 15, so one division gives the correctly rounded value, the same that
// from_chars gives.
[[nodiscard]] constexpr double exactDecimalValue(const DecimalDigits& read) {
    // Below 10^15 here, so the signed conversion (one instruction) is exact.
    const auto whole = static_cast<double>(static_cast<std::int64_t>(read.mantissa));
    const double value = read.decimals == 0 ? whole : whole / exactPowersOfTen[read.decimals];
    return read.negative ? -value : value;
}

}  // namespace tirasol

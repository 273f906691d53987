// A field's text becomes a number: blanks, tabs and line feeds are removed
// wherever they stand, then the longest prefix of the form
// [+-]digits[.digits][(E|e)[+-]digits] is read, with at least one digit
// before the exponent. The full stop is the only decimal mark whatever the
// locale; any other character ends the number; a text without such a prefix
// reads as 0.
//
// The common field, [+-]digits[.digits], is read in one pass by
// readDecimalDigits and valued by exactDecimalValue. Both the windows' reading
// (textToNumber) and the batch tool's strict reading start there, so that the
// two give the same value for the same text, bit for bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/powers_of_ten.h"

namespace tirasol {

[[nodiscard]] constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the number at the start of a field's text, as above. A number beyond
// the double range reads as ±infinity (one too small reads as ±0), so that
// callers can refuse it.
[[nodiscard]] double textToNumber(std::string_view text);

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
// first character that is none of these. Always inlined, as the batch tool's
// strict reading that calls it is: a call that returns this struct through
// memory costs more than reading a short field.
[[nodiscard, gnu::always_inline]] constexpr DecimalDigits readDecimalDigits(const char* p, const char* const end) {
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

// textToNumber is a speed device over its plain twin: the common field (at
// most fifteen digits, nothing after them that the general reading would
// read on) is valued in one pass; any other text takes the general reading,
// which removes the blanks and hands the number's prefix to from_chars. Both
// are here so that a test can hold them to each other.
//
// The common field's value, or none where the text is not one.
[[nodiscard]] std::optional<double> commonFieldValue(std::string_view text);
// The plain twin: the general reading of any text.
[[nodiscard]] double generalTextToNumber(std::string_view text);

}  // namespace tirasol

// The batch tool's reading of a number field. The windows read whatever a
// field starts with and take a text without a number as 0 (textToNumber); a
// file of points must never turn a typo into a plausible coordinate, so here
// the whole field must be a number (blanks inside quotes aside):
//
//     [+-] digits [. digits] [(e|E) [+-] digits]
//
// with at least one digit before the exponent ('.5' and '5.' are numbers;
// '.', 'W104', '24x', 'nan', '1e', '0x10', '1 2' are not).
//
// The value is the one textToNumber gives for the same text, bit for bit, so
// that a strict field converts exactly as the window converts it.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/text_to_number.h"

namespace tirasol::cli {

[[nodiscard]] constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The number a field holds, or std::nullopt when the field is not a number.
// One pass over the field: the syntax is checked as the digits are gathered.
// Blanks are not trimmed here: a field split on blanks holds none, and a
// quoted field is trimmed by trimBlanks first.
// Always inlined: the call and the return of an optional through memory cost
// more than the reading of a short field.
[[nodiscard, gnu::always_inline]] inline std::optional<double> strictNumber(std::string_view field) {
    const char* p = field.data();
    const char* const end = p + field.size();
    const DecimalDigits read = readDecimalDigits(p, end);
    if (read.digits == 0) return std::nullopt;
    // The common field: the value textToNumber gives, without the general
    // reading.
    if (read.end == end && read.digits <= exactDecimalDigits) return exactDecimalValue(read);
    p = read.end;
    if (p != end) {
        if (*p != 'e' && *p != 'E') return std::nullopt;
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        const char* const exponentBegin = p;
        while (p != end && isDigit(*p)) ++p;
        if (p == exponentBegin || p != end) return std::nullopt;
    }
    // Long mantissas and exponents: the text is a whole number prefix, so
    // textToNumber reads all of it (beyond the double range as ±infinity).
    return textToNumber(field);
}

// The same reading of a field whose decimal mark is the comma (15,25): a full
// stop in it is no mark (in a Spanish file 1.234 may be a thousand and 234).
[[nodiscard]] inline std::optional<double> decimalCommaNumber(std::string_view field) {
    if (field.find('.') != std::string_view::npos) return std::nullopt;
    if (field.find(',') == std::string_view::npos) return strictNumber(field);
    std::string dotted(field);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    return strictNumber(dotted);
}

// A field without the blanks around it.
[[nodiscard]] inline std::string_view trimBlanks(std::string_view field) {
    while (!field.empty() && isBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
    return field;
}

}  // namespace tirasol::cli

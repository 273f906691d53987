// What the fuzz targets share: a check that stops the run with the input that
// broke it, and a reader for the texts that numberToText writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tirasol::fuzz {

// Prints what went wrong and the text concerned (escaped), then aborts so
// that libFuzzer records the input as a crash.
[[noreturn]] inline void fail(const char* what, std::string_view text, const char* file, int line) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    std::fprintf(stderr, "%s:%d: property failed: %s\n  text: \"%s\"\n", file, line, what, shown.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, text)                                                   \
    do {                                                                              \
        if (!(condition)) ::tirasol::fuzz::fail(#condition, (text), __FILE__, __LINE__); \
    } while (false)

[[nodiscard]] constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a text in numberToText's format:
//   plain:    -?(0|[1-9][0-9]*)(M[0-9]*[1-9])?          ("0" alone for zero)
//   exponent: -?[1-9](M[0-9]*[1-9])?E[+-][0-9]{2,3}
// with M the decimal mark. Anything else ("inf", "nan", "1.50", "01", "-0",
// "1.", ".5") is not well formed.
struct NumberText {
    bool wellFormed = false;
    bool exponentForm = false;
    std::size_t integerDigits = 0;
    std::size_t fractionDigits = 0;
    std::size_t significantDigits = 0;  // without leading zeros
};

[[nodiscard]] inline NumberText readNumberText(std::string_view s, char mark = '.') {
    NumberText n;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t intBegin = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    n.integerDigits = i - intBegin;
    if (n.integerDigits == 0) return n;
    if (n.integerDigits > 1 && s[intBegin] == '0') return n;  // a leading zero
    std::size_t fracBegin = i;
    if (i < s.size() && s[i] == mark) {
        ++i;
        fracBegin = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        n.fractionDigits = i - fracBegin;
        if (n.fractionDigits == 0 || s[i - 1] == '0') return n;  // bare mark or trailing zero
    }
    // Significant digits: from the first non-zero digit of the mantissa.
    std::string digits(s.substr(intBegin, n.integerDigits));
    digits += s.substr(fracBegin, n.fractionDigits);
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    n.significantDigits = firstNonZero == std::string::npos ? 0 : digits.size() - firstNonZero;
    if (i < s.size() && s[i] == 'E') {
        n.exponentForm = true;
        if (n.integerDigits != 1 || s[intBegin] == '0') return n;
        ++i;
        if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return n;
        ++i;
        const std::size_t expBegin = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        if (i - expBegin < 2 || i - expBegin > 3) return n;
    }
    if (i != s.size()) return n;
    // Zero is written "0", never "-0" or "0.0".
    if (n.significantDigits == 0 && s != "0") return n;
    n.wellFormed = true;
    return n;
}

}  // namespace tirasol::fuzz

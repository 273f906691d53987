// textToNumber over any bytes: it never throws and never gives NaN, and it
// agrees with the C library's strtod on the number prefix that a separate,
// simpler reading of the rule finds.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text_to_number.h"
#include "fuzz/check.h"

namespace {

using tirasol::fuzz::isDigit;

// The rule read literally: drop blanks, tabs and line feeds; take
// [+-]digits[.digits][(E|e)[+-]digits] with a digit before the exponent.
std::string expectedPrefix(std::string_view text) {
    std::string s;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digit = false;
    while (i < s.size() && isDigit(s[i])) ++i, digit = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, digit = true;
    }
    if (!digit) return {};
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            end = j;
        }
    }
    return s.substr(0, end);
}

bool sameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = tirasol::textToNumber(text);
    FUZZ_CHECK(!std::isnan(value), text);

    const std::string prefix = expectedPrefix(text);
    if (prefix.empty()) {
        FUZZ_CHECK(sameDouble(value, 0.0), text);
        return 0;
    }
    // strtod reads exactly this grammar (in the "C" locale, which a program
    // that never calls setlocale keeps), correctly rounded, with ±HUGE_VAL on
    // overflow and ±0 or a subnormal on underflow.
    errno = 0;
    const double reference = std::strtod(prefix.c_str(), nullptr);
    const bool subnormal = reference != 0 && std::fabs(reference) < DBL_MIN;
    if (subnormal) {
        // Below the normal range textToNumber may give the subnormal or ±0.
        FUZZ_CHECK(sameDouble(value, reference) || sameDouble(value, std::copysign(0.0, reference)), text);
    } else {
        FUZZ_CHECK(sameDouble(value, reference), text);
    }

    // A character that cannot continue a number leaves the value alone.
    std::string extended(text);
    extended += ',';
    FUZZ_CHECK(sameDouble(tirasol::textToNumber(extended), value), text);
    return 0;
}

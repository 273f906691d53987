#include "core/conventions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace tirasol {
namespace {

[[nodiscard]] constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
[[nodiscard]] constexpr bool isRemovedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Where the parts of a number prefix stand in a text without blanks.
struct NumberPrefix {
    std::size_t length = 0;        // 0 when the text holds no number
    std::size_t mantissaBegin = 0;  // after the sign
    std::size_t mantissaEnd = 0;    // before the exponent letter
    std::size_t exponentBegin = 0;  // first character after the letter (sign or digit)
    bool hasExponent = false;
};

// The longest prefix [+-]digits[.digits][(E|e)[+-]digits] with at least one
// mantissa digit.
[[nodiscard]] NumberPrefix scanNumberPrefix(std::string_view s) {
    NumberPrefix p;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    p.mantissaBegin = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return {};
    p.mantissaEnd = i;
    p.length = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            p.exponentBegin = i + 1;
            while (j < s.size() && isDigit(s[j])) ++j;
            p.hasExponent = true;
            p.length = j;
        }
    }
    return p;
}

// from_chars leaves the value alone when it is out of range; the decimal
// exponent of the leading significant digit tells overflow from underflow.
[[nodiscard]] bool prefixOverflows(std::string_view s, const NumberPrefix& p) {
    const std::string_view mantissa = s.substr(p.mantissaBegin, p.mantissaEnd - p.mantissaBegin);
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;  // zero whatever the exponent
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const long long magnitude = first < point ? static_cast<long long>(point - first) - 1
                                              : -static_cast<long long>(first - point);
    long long exponent = 0;
    if (p.hasExponent) {
        std::size_t i = p.exponentBegin;
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-') ++i;
        constexpr long long cap = 1'000'000'000'000LL;  // far beyond any double; keeps the sum exact
        for (; i < p.length; ++i) exponent = std::min(cap, exponent * 10 + (s[i] - '0'));
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

[[nodiscard]] double parseCompactNumber(std::string_view s) {
    const NumberPrefix p = scanNumberPrefix(s);
    if (p.length == 0) return 0;
    // from_chars takes no leading '+'.
    const std::size_t begin = s[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data() + begin, s.data() + p.length, value);
    if (error == std::errc::result_out_of_range) {
        const bool negative = s[0] == '-';
        value = prefixOverflows(s, p) ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

}  // namespace

double textToNumber(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), isRemovedBlank)) return parseCompactNumber(text);
    std::string compact;
    compact.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !isRemovedBlank(c); });
    return parseCompactNumber(compact);
}

std::string numberToText(double value, char decimalMark) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";

    // Fifteen significant digits, correctly rounded: "d.dddddddddddddde±XX".
    char buffer[40];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -10) {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalMark;
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) text += '0';
        return text + magnitude;
    }
    if (exponent < 0) {
        text += '0';
        text += decimalMark;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
        return text;
    }
    text.append(digits, 0, integerDigits);
    text += decimalMark;
    text.append(digits, integerDigits);
    return text;
}

std::string twoDigitText(double wholeValue) {
    std::string text = numberToText(std::fabs(wholeValue));
    if (text.size() < 2) text.insert(0, 1, '0');
    return wholeValue < 0 ? "-" + text : text;
}

double roundHalfUp(double value, int places) {
    // Powers of ten up to 10^22 are exact doubles, the same values pow gives.
    constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double scale = places >= 0 && places <= 22 ? exactPowers[places] : std::pow(10.0, places);
    return std::floor(value * scale + 0.5) / scale;
}

double dmsToDegrees(const DmsAngle& angle) {
    return angle.degrees + (angle.minutes + angle.seconds / 60) / 60;
}

double westDmsToDegrees(const DmsAngle& angle) {
    return angle.degrees - (angle.minutes + angle.seconds / 60) / 60;
}

double meridianArc(double latitudeDegrees) {
    // The multiple of the angle is taken on the degrees, before the radians.
    const double sin2 = std::sin(degreesToRadians(2 * latitudeDegrees, utmPi));
    const double sin4 = std::sin(degreesToRadians(4 * latitudeDegrees, utmPi));
    const double sin6 = std::sin(degreesToRadians(6 * latitudeDegrees, utmPi));
    return ((111132.0894 * latitudeDegrees - 16216.94 * sin2) + 17.21 * sin4) - 0.02 * sin6;
}

float toSingle(double value) {
    // Halfway between FLT_MAX and the next power of two: from here on the
    // nearest single is infinity (the tie goes to the even, infinite, side).
    constexpr double overflowThreshold = 0x1.ffffffp127;
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(value) >= overflowThreshold) {
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value < 0 ? -1 : 1));
    }
    return static_cast<float>(value);
}

}  // namespace tirasol

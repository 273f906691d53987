#include "core/decimal_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace tirasol {
namespace {

// Writes `text` at `first`, or reports that it does not fit.
std::to_chars_result put(char* first, char* last, const char* text, std::size_t length) {
    if (static_cast<std::size_t>(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc()};
}

// The shortest significant digits that read back to a positive finite
// magnitude, d.ddd × 10^exponent.
struct ShortestDigits {
    char digits[18] = {};
    int count = 0;
    int exponent = 0;
};

// printf's "%.*e" text, read into digits and exponent.
ShortestDigits parseScientific(const char* text) {
    ShortestDigits shortest;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.') shortest.digits[shortest.count++] = *c;
    }
    shortest.exponent = std::atoi(c + 1);
    return shortest;
}

// The same digits one unit in the last place up: "9.99e+02" becomes
// "1.00e+03".
void nextUp(char* text) {
    char* e = std::strchr(text, 'e');
    char* c = e - 1;
    for (; c >= text; --c) {
        if (*c == '.') continue;
        if (*c != '9') {
            ++*c;
            return;
        }
        *c = '0';
    }
    // Every digit carried: one digit more before the point, the exponent up.
    const int exponent = std::atoi(e + 1) + 1;
    char* point = std::strchr(text, '.');
    std::string digits = "1";
    for (const char* d = text; d != e; ++d) {
        if (d != point) digits += *d;
    }
    digits.pop_back();  // as many digits as before
    std::string written = digits.substr(0, 1);
    if (digits.size() > 1) written += "." + digits.substr(1);
    std::snprintf(text, 40, "%se%+03d", written.c_str(), exponent);
}

// Whether printf's text reads back to the magnitude.
bool readsBack(const char* text, double magnitude) { return std::strtod(text, nullptr) == magnitude; }

// The shortest digits by trying each number of digits in turn: printf rounds
// the value correctly to them, and the first that strtod reads back is the
// shortest, and the nearest of its length. Where the value is a power of two,
// the doubles below it are half as far apart as those above, so that the
// nearest text below may miss while the next one up reads back: it is tried
// too. Any magnitude; shortestDigits below takes it for subnormal ones.
ShortestDigits shortestDigitsByEachLength(double magnitude) {
    char text[40];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, magnitude);
        if (readsBack(text, magnitude)) return parseScientific(text);
        if (std::strtod(text, nullptr) < magnitude) {
            nextUp(text);
            if (readsBack(text, magnitude)) return parseScientific(text);
        }
    }
    std::snprintf(text, sizeof text, "%.16e", magnitude);
    return parseScientific(text);
}

// The same digits as shortestDigitsByEachLength, trying at most three
// lengths. A decimal of at most 15 significant digits comes back unchanged
// from the normal double it reads as, rounded to 15 digits (DBL_DIG: a normal
// double's spacing is below a quarter of a unit in the 15th digit), so if one
// reads back to the magnitude it is the magnitude's own 15 digits, trailing
// zeros dropped, and no other does. Otherwise the shortest has 16 digits (the
// nearest, or at a power of two the next one up, as above) or 17, the nearest
// of which always reads back. Subnormal magnitudes hold fewer digits: there
// each length is tried. In WebAssembly strtod takes most of the time, and most
// values of the working need 16 or 17 digits: 3 tries instead of 17.
ShortestDigits shortestDigits(double magnitude) {
    if (magnitude < std::numeric_limits<double>::min()) return shortestDigitsByEachLength(magnitude);
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", magnitude);
    if (readsBack(text, magnitude)) {
        ShortestDigits fifteen = parseScientific(text);
        while (fifteen.count > 1 && fifteen.digits[fifteen.count - 1] == '0') --fifteen.count;
        return fifteen;
    }
    std::snprintf(text, sizeof text, "%.15e", magnitude);
    const double read = std::strtod(text, nullptr);
    if (read == magnitude) return parseScientific(text);
    if (read < magnitude) {
        nextUp(text);
        if (readsBack(text, magnitude)) return parseScientific(text);
    }
    std::snprintf(text, sizeof text, "%.16e", magnitude);
    return parseScientific(text);
}

std::string scientificText(bool negative, const ShortestDigits& d) {
    std::string text = negative ? "-" : "";
    text += d.digits[0];
    if (d.count > 1) {
        text += '.';
        text.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "e%+03d", d.exponent);
    return text + exponent;
}

// A whole-valued shortest text is written as the double's exact whole value,
// as the C++ library writes it; otherwise the digits with the point placed
// and zeros before them where the value is below 1.
std::string shortestFixedText(double value, const ShortestDigits& d) {
    if (d.exponent >= d.count - 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return whole;
    }
    std::string text = value < 0 ? "-" : "";
    if (d.exponent >= 0) {
        text.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
        text += '.';
        text.append(d.digits + d.exponent + 1, static_cast<std::size_t>(d.count - d.exponent - 1));
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text.append(d.digits, static_cast<std::size_t>(d.count));
    }
    return text;
}

// Infinities and NaN as the C++ library writes them.
const char* nonFiniteText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

std::string shortestText(double value, std::chars_format format) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (value == 0) {
        const char* zero = format == std::chars_format::scientific ? "0e+00" : "0";
        return std::signbit(value) ? std::string("-") + zero : std::string(zero);
    }
    const ShortestDigits d = shortestDigits(std::fabs(value));
    const std::string scientific = scientificText(value < 0, d);
    if (format == std::chars_format::scientific) return scientific;
    const std::string fixed = shortestFixedText(value, d);
    if (format == std::chars_format::fixed) return fixed;
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

std::to_chars_result portableToChars(char* first, char* last, double value, std::chars_format format) {
    const std::string text = shortestText(value, format);
    return put(first, last, text.data(), text.size());
}

std::to_chars_result portableToChars(char* first, char* last, double value) {
    return portableToChars(first, last, value, std::chars_format::general);
}

std::to_chars_result portableToChars(char* first, char* last, double value, std::chars_format format,
                                     int precision) {
    if (!std::isfinite(value)) {
        const char* text = nonFiniteText(value);
        return put(first, last, text, std::strlen(text));
    }
    const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                             : format == std::chars_format::scientific ? "%.*e"
                                                                       : "%.*g";
    const int length = std::snprintf(nullptr, 0, conversion, precision, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), conversion, precision, value);
    return put(first, last, text.data(), static_cast<std::size_t>(length));
}

std::to_chars_result portableScientificByEachLength(char* first, char* last, double value) {
    if (!std::isfinite(value) || value == 0) return portableToChars(first, last, value, std::chars_format::scientific);
    const std::string text = scientificText(value < 0, shortestDigitsByEachLength(std::fabs(value)));
    return put(first, last, text.data(), text.size());
}

std::from_chars_result portableFromChars(const char* first, const char* last, double& value) {
    // The callers hand over a number they have checked:
    // [-]digits[.digits][(e|E)[+-]digits].
    const std::string text(first, last);
    const double read = std::strtod(text.c_str(), nullptr);
    const bool anyDigit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
    const auto exponentAt = std::min(text.find_first_of("eE"), text.size());
    const bool mantissaNonZero =
        std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(exponentAt),
                    [](char c) { return c >= '1' && c <= '9'; });
    if (std::isinf(read) || (read == 0 && anyDigit && mantissaNonZero)) return {last, std::errc::result_out_of_range};
    value = read;
    return {last, std::errc()};
}

// The C++ library's floating-point charconv where it has it (the feature
// macro says so), the portable forms otherwise. The library's are declared
// deleted where they are missing, so the choice is the preprocessor's.
#if !defined(__cpp_lib_to_chars) || __cpp_lib_to_chars < 201611L
#define TIRASOL_LIBRARY_CHARCONV_MISSING
#endif

std::to_chars_result toChars(char* first, char* last, double value) {
#if defined(TIRASOL_LIBRARY_CHARCONV_MISSING)
    return portableToChars(first, last, value);
#else
    return std::to_chars(first, last, value);
#endif
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format) {
#if defined(TIRASOL_LIBRARY_CHARCONV_MISSING)
    return portableToChars(first, last, value, format);
#else
    return std::to_chars(first, last, value, format);
#endif
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
#if defined(TIRASOL_LIBRARY_CHARCONV_MISSING)
    return portableToChars(first, last, value, format, precision);
#else
    return std::to_chars(first, last, value, format, precision);
#endif
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
#if defined(TIRASOL_LIBRARY_CHARCONV_MISSING)
    return portableFromChars(first, last, value);
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace tirasol

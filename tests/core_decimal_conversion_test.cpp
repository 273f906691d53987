// The portable double-to-text forms (printf and strtod), which the
// WebAssembly build uses, against the C++ library's to_chars and from_chars:
// the same text for every double, since the batch tool and the working write
// them.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "core/decimal_conversion.h"

namespace tirasol {
namespace {

[[nodiscard]] std::string library(double value, int form, int precision) {
    char text[1100];
    std::to_chars_result result{};
    switch (form) {
        case 0: result = std::to_chars(text, text + sizeof text, value); break;
        case 1: result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed); break;
        case 2: result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific); break;
        case 3: result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision); break;
        case 4: result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision); break;
        default: result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision); break;
    }
    return std::string(text, result.ptr);
}

[[nodiscard]] std::string portable(double value, int form, int precision) {
    char text[1100];
    std::to_chars_result result{};
    switch (form) {
        case 0: result = portableToChars(text, text + sizeof text, value); break;
        case 1: result = portableToChars(text, text + sizeof text, value, std::chars_format::fixed); break;
        case 2: result = portableToChars(text, text + sizeof text, value, std::chars_format::scientific); break;
        case 3: result = portableToChars(text, text + sizeof text, value, std::chars_format::fixed, precision); break;
        case 4:
            result = portableToChars(text, text + sizeof text, value, std::chars_format::scientific, precision);
            break;
        default: result = portableToChars(text, text + sizeof text, value, std::chars_format::general, precision); break;
    }
    return std::string(text, result.ptr);
}

void expectSameText(double value) {
    // Every form the program writes: shortest plain, fixed and scientific
    // (the working's doubles); fixed decimals, fifteen-digit scientific, and
    // 9 digits (the working's singles).
    const std::pair<int, int> forms[] = {{0, 0}, {1, 0}, {2, 0}, {3, 4}, {3, 9}, {4, 14}, {5, 9}};
    for (const auto& [form, precision] : forms) {
        ASSERT_EQ(portable(value, form, precision), library(value, form, precision))
            << std::hexfloat << value << " form " << form << " precision " << precision;
    }
}

TEST(DecimalConversion, PortableTextIsTheLibrarysForEveryKindOfDouble) {
    for (const double value : {0.0, -0.0, 1.0, 0.1, 0.3, 2.5, 1e-7, 1e21, 1e22, 1e23, 5e-324, 2.2250738585072014e-308,
                               std::numeric_limits<double>::max(), 9007199254740992.0, 9007199254740994.0,
                               123456789012345680.0, 533772.125, 2709470.75, 64.923768936, -104.66666666666667,
                               std::ldexp(1.0, 60), std::ldexp(1.0, 70), 3.3e22}) {
        expectSameText(value);
        expectSameText(-value);
    }
    // Every power of two: there the doubles below are twice as close as those
    // above, which the shortest text must allow for.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        expectSameText(std::ldexp(1.0, exponent));
        expectSameText(std::nextafter(std::ldexp(1.0, exponent), 0.0));
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20'000; ++i) {
        // Any bits, and values of the magnitudes the program meets.
        const double anyBits = std::bit_cast<double>(random());
        if (std::isfinite(anyBits)) expectSameText(anyBits);
        std::uniform_real_distribution<double> exponent(-12, 17);
        expectSameText(std::pow(10.0, exponent(random)));
        expectSameText(static_cast<double>(static_cast<float>(std::pow(10.0, exponent(random)))));
        // A decimal of 1 to 17 significant digits read as a double: the
        // shortest text has each length, 15 and 16 among them, where the
        // portable search decides.
        char decimal[40];
        const int digits = static_cast<int>(random() % 17) + 1;
        std::snprintf(decimal, sizeof decimal, "%.*e", digits - 1, anyBits);
        if (std::isfinite(anyBits)) expectSameText(std::strtod(decimal, nullptr));
    }
}

TEST(DecimalConversion, PortableReadingIsTheLibrarys) {
    const char* texts[] = {"0",     "-0",     "1",       "0.1",       "24.5",     "1e-310",  "2.5e-308",
                           "1e-400", "-1e-400", "1e400",  "4.9e-324",  "2e-324",   "3e-324",  "0e999",
                           "1.7976931348623157e308", "1.7976931348623159e308", "123456789012345678901234567890"};
    for (const char* text : texts) {
        double fromLibrary = -1;
        double fromPortable = -1;
        const auto a = std::from_chars(text, text + std::char_traits<char>::length(text), fromLibrary);
        const auto b = portableFromChars(text, text + std::char_traits<char>::length(text), fromPortable);
        EXPECT_EQ(a.ec, b.ec) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(fromLibrary), std::bit_cast<std::uint64_t>(fromPortable)) << text;
    }
    std::mt19937_64 random(8);
    for (int i = 0; i < 100'000; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*e", static_cast<int>(random() % 20),
                      std::bit_cast<double>(random() & 0x7fefffffffffffffULL));
        double fromLibrary = -1;
        double fromPortable = -1;
        const auto a = std::from_chars(text, text + std::char_traits<char>::length(text), fromLibrary);
        const auto b = portableFromChars(text, text + std::char_traits<char>::length(text), fromPortable);
        ASSERT_EQ(a.ec, b.ec) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fromLibrary), std::bit_cast<std::uint64_t>(fromPortable)) << text;
    }
}

}  // namespace
}  // namespace tirasol

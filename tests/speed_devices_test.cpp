// Each speed device of the program against its plain twin: the two must give
// the same result, bit for bit, on every input, since the displayed digits
// depend on it. The inputs are the edges each device treats apart and many
// random ones across the magnitudes it sees.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cli/line_fields.h"
#include "core/decimal_conversion.h"
#include "core/distance.h"
#include "core/number_to_text.h"
#include "core/powers_of_ten.h"
#include "core/rounding.h"
#include "core/text_to_number.h"
#include "forms/calculate/calcular.h"

namespace tirasol {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A double spread over many magnitudes, either sign.
[[nodiscard]] double anyMagnitude(std::mt19937_64& random, int lowest, int highest) {
    std::uniform_real_distribution<double> exponent(lowest, highest);
    std::uniform_int_distribution<int> sign(0, 1);
    const double value = std::pow(10.0, exponent(random));
    return sign(random) ? -value : value;
}

[[nodiscard]] bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

// core/rounding.h: the floor of a rounding's sum in an SSE2 register.
TEST(SpeedDevice, FloorOfRoundingSumIsTheFloor) {
    for (const double sum : {0.5, 1.0, 1.5, -0.4999999999999999, -1.0, -1.5, 0x1p51 - 0.5, -0x1p51 + 0.5, 0x1p51,
                             0x1p52, 1e300, -1e300, infinity, -infinity, nan}) {
        EXPECT_TRUE(sameBits(floorOfRoundingSum(sum), plainFloorOfRoundingSum(sum))) << std::hexfloat << sum;
    }
    std::mt19937_64 random(1);
    for (int i = 0; i < 1'000'000; ++i) {
        // The sums a rounding forms: a value times 10^n, plus a half.
        const double value = anyMagnitude(random, -12, 16);
        const int places = static_cast<int>(random() % 10);
        const double sum = value * exactPowersOfTen[places] + 0.5;
        ASSERT_TRUE(sameBits(floorOfRoundingSum(sum), plainFloorOfRoundingSum(sum))) << std::hexfloat << sum;
    }
}

// core/number_to_text.h: fifteen significant digits in whole numbers.
TEST(SpeedDevice, WholeNumberDigitsAreTheLibrarysDigits) {
    std::mt19937_64 random(2);
    const auto expectSame = [](double magnitude) {
        const auto whole = wholeNumberDigits(magnitude);
        if (!whole) return;
        const SignificantDigits library = libraryDigits(magnitude);
        ASSERT_EQ(std::string(whole->digits, whole->count), std::string(library.digits, library.count))
            << std::hexfloat << magnitude;
        ASSERT_EQ(whole->exponent, library.exponent) << std::hexfloat << magnitude;
    };
    for (const double magnitude : {1e-5, 0.1, 0.3, 1.0, 9.999999999999995, 999999999999999.9, 533772.125,
                                   2709470.75, 64.923768936, std::nextafter(1e15, 0.0)}) {
        expectSame(magnitude);
    }
    for (int i = 0; i < 1'000'000; ++i) expectSame(std::fabs(anyMagnitude(random, -5, 15)));
    EXPECT_FALSE(wholeNumberDigits(1e15));
    EXPECT_FALSE(wholeNumberDigits(9e-6));
}

// core/number_to_text.h: a value with few decimals written from its digits.
TEST(SpeedDevice, ShortDecimalTextIsTheGeneralText) {
    std::mt19937_64 random(3);
    std::uniform_int_distribution<std::int64_t> whole(-999'999'999'999'999, 999'999'999'999'999);
    for (int i = 0; i < 1'000'000; ++i) {
        // Results rounded to a few decimals, as the windows show them, and
        // values of any digits.
        const int decimals = static_cast<int>(random() % 10);
        const double rounded = static_cast<double>(whole(random) / static_cast<std::int64_t>(random() % 1000 + 1)) /
                               exactPowersOfTen[decimals];
        for (const double value : {rounded, anyMagnitude(random, -10, 15)}) {
            for (const char mark : {'.', ','}) {
                if (const auto text = shortDecimalText(value, mark)) {
                    ASSERT_EQ(*text, generalNumberText(value, mark)) << std::hexfloat << value;
                }
            }
        }
    }
}

// core/number_to_text.h: fixed decimals in whole numbers.
TEST(SpeedDevice, WholeNumberFixedTextIsTheLibrarysText) {
    const auto expectSame = [](double value, int decimals) {
        if (const auto text = wholeNumberFixedText(value, decimals)) {
            ASSERT_EQ(*text, libraryFixedText(value, decimals)) << std::hexfloat << value << " " << decimals;
        }
    };
    // Ties in binary (ties to even), values that round to nothing either
    // side of zero, carries into the whole part, and the edges it declines.
    for (const double value : {0.0, -0.0, 0.125, -0.125, 0.375, 2.5, 3.5, -2.5, 0.0625, 1.0 / 1024, 0.5e-9,
                               -0.4e-3, 0.9999995, 9.9999999995, 1e-300, -5e-324, 533772.125, 2709470.75,
                               999999999.9999999, std::nextafter(1e15, 0.0), 1e15, infinity, -infinity, nan}) {
        for (int decimals = 0; decimals <= 10; ++decimals) expectSame(value, decimals);
    }
    std::mt19937_64 random(5);
    for (int i = 0; i < 1'000'000; ++i) {
        // The exact values and differences the batch tool writes, and values
        // of any digits, to their decimals.
        const int decimals = static_cast<int>(random() % 10);
        expectSame(anyMagnitude(random, -12, 15), decimals);
        const double shortValue = static_cast<double>(static_cast<std::int64_t>(random() % 2'000'000'001) - 1'000'000'000) /
                                  exactPowersOfTen[random() % 10];
        expectSame(shortValue, decimals);
    }
    EXPECT_TRUE(wholeNumberFixedText(533772.125, 4));
    EXPECT_TRUE(wholeNumberFixedText(-1e-300, 9));
    EXPECT_FALSE(wholeNumberFixedText(1e15, 0));
    EXPECT_FALSE(wholeNumberFixedText(2e9, 9));
    EXPECT_FALSE(wholeNumberFixedText(1.5, 10));
    EXPECT_FALSE(wholeNumberFixedText(nan, 2));
}

// core/decimal_conversion.h: the portable shortest digits (WebAssembly's) in
// at most three lengths.
TEST(SpeedDevice, PortableShortestTextInThreeLengthsIsTheSearchOfEveryLength) {
    const auto expectSame = [](double value) {
        char fast[40];
        char plain[40];
        const auto a = portableToChars(std::begin(fast), std::end(fast), value, std::chars_format::scientific);
        const auto b = portableScientificByEachLength(std::begin(plain), std::end(plain), value);
        ASSERT_EQ(std::string(fast, a.ptr), std::string(plain, b.ptr)) << std::hexfloat << value;
    };
    // Every normal power of two and the double below it: above a power of
    // two the doubles lie twice as far apart, and the next text up counts.
    for (int exponent = -1021; exponent <= 1023; ++exponent) {
        expectSame(std::ldexp(1.0, exponent));
        expectSame(-std::nextafter(std::ldexp(1.0, exponent), 0.0));
    }
    expectSame(std::numeric_limits<double>::min());
    expectSame(std::numeric_limits<double>::max());
    std::mt19937_64 random(9);
    for (int i = 0; i < 100'000; ++i) {
        // Values of any digits, and decimals of 1 to 17 digits read as
        // doubles, so that the shortest text has every length.
        const double value = anyMagnitude(random, -12, 17);
        expectSame(value);
        char decimal[40];
        std::snprintf(decimal, sizeof decimal, "%.*e", static_cast<int>(random() % 17), value);
        expectSame(std::strtod(decimal, nullptr));
    }
}

// core/text_to_number.h: the common field valued in one pass.
TEST(SpeedDevice, CommonFieldValueIsTheGeneralReading) {
    std::mt19937_64 random(4);
    const std::string alphabet = "0123456789..-+eE x";
    for (int i = 0; i < 1'000'000; ++i) {
        std::string text;
        const std::size_t length = random() % 20;
        for (std::size_t k = 0; k < length; ++k) {
            // Mostly digits, as fields are.
            text += random() % 4 != 0 ? static_cast<char>('0' + random() % 10) : alphabet[random() % alphabet.size()];
        }
        if (const auto value = commonFieldValue(text)) {
            ASSERT_TRUE(sameBits(*value, generalTextToNumber(text))) << '"' << text << '"';
        }
    }
}

// core/distance.h: the azimuth's quadrant row looked up by two comparisons.
TEST(SpeedDevice, QuadrantRowIsTheRuleAsWritten) {
    const double values[] = {-105, -104.5, 24, 24.5, nan};
    for (const double lat1 : values) {
        for (const double lon1 : values) {
            for (const double lat2 : values) {
                for (const double lon2 : values) {
                    const GeoPoint first{lat1, lon1};
                    const GeoPoint second{lat2, lon2};
                    EXPECT_EQ(&quadrantRow(first, second), &plainQuadrantRow(first, second))
                        << lat1 << ' ' << lon1 << ' ' << lat2 << ' ' << lon2;
                }
            }
        }
    }
}

// forms/calculate/calcular.h: the sixteen tests unrolled.
TEST(SpeedDevice, UnrolledTestsAreThePlainLoop) {
    std::mt19937_64 random(5);
    // The edges of every rule: a range's ends, zero, and beyond.
    const double edges[] = {-180, -179.5, -1, -0.0, 0, 0.5, 59.999, 60, 89.9, 90, nan, infinity};
    for (int i = 0; i < 200'000; ++i) {
        calculate::Numbers numbers;
        for (double& t : numbers.t) t = random() % 3 == 0 ? 0 : edges[random() % std::size(edges)];
        ASSERT_EQ(calculate::firstFailedTest(numbers), calculate::plainFirstFailedTest(numbers)) << i;
    }
}

// cli/line_fields.h: the end of a field's bytes found sixteen at a time.
TEST(SpeedDevice, FieldRunEndIsTheByteLoop) {
    std::mt19937_64 random(6);
    const std::string special = " \t,;\"\r\n";
    for (int i = 0; i < 20'000; ++i) {
        std::string bytes(random() % 70, 'x');
        for (char& c : bytes) {
            const auto pick = random() % 8;
            c = pick == 0 ? special[random() % special.size()] : pick == 1 ? static_cast<char>(random()) : 'a';
        }
        const char* const end = bytes.data() + bytes.size();
        for (const char* p = bytes.data(); p <= end; ++p) {
            ASSERT_EQ(cli::fieldRunEnd(p, end), cli::plainFieldRunEnd(p, end)) << i;
        }
    }
}

// What a splitter watching for a decimal comma hands on, each line fed whole:
// its fields, or the mark that it showed one.
struct LookRecorder final : cli::LineSink {
    std::string seen;
    void fields(const cli::LineFields& fields) override {
        seen += std::to_string(fields.count()) + ":";
        for (std::size_t i = 0; i < fields.count() && i < cli::LineFields::maxFields; ++i) {
            seen += std::string(fields[i]) + "|";
        }
        seen += "\n";
    }
    void copied(std::string_view bytes) override { seen += bytes; }
    void copiedEnd() override { seen += "\n"; }
    void decimalCommaShown() override { seen += "shown\n"; }
};

[[nodiscard]] std::string lookedAt(cli::LineSplitter::LookStart start, const std::vector<std::string>& lines) {
    LookRecorder recorder;
    cli::LineSplitter splitter(start);
    splitter.watchDecimalComma(true);
    for (const std::string& line : lines) splitter.feed(line, recorder);
    splitter.finish(recorder);
    return recorder.seen;
}

TEST(SpeedDevice, DecimalCommaLookFromTheFirstMarkIsTheLookFromTheLineStart) {
    // Lines of the bytes the look splits on and of numbers' bytes, so that
    // many show; each input stops being looked at once one does.
    std::mt19937_64 random(7);
    const std::string bytes[] = {" ", "\t", ",", ";",  "\"", "1",  "5",         "24",
                                 "1,5", "a", "#", "\r", "'",  ":", "\xc2\xb0"};
    int shown = 0;
    for (int i = 0; i < 20'000; ++i) {
        std::vector<std::string> lines(1 + random() % 3);
        for (std::string& line : lines) {
            const auto length = random() % 30;
            for (std::size_t k = 0; k < length; ++k) line += bytes[random() % std::size(bytes)];
            line += '\n';
        }
        const std::string fromMark = lookedAt(cli::LineSplitter::LookStart::atFirstMark, lines);
        ASSERT_EQ(fromMark, lookedAt(cli::LineSplitter::LookStart::atLineStart, lines)) << lines[0];
        shown += fromMark.find("shown") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(shown, 100);
}

}  // namespace
}  // namespace tirasol

// The shared rules: field text to number, number to text, half-up rounding,
// degrees/minutes/seconds, the zone rule, the meridian arc and the rounding to
// single precision. Expected values are worked by hand or come from
// tools/reference/tirasol_reference.py and GeographicLib's GeodSolve.
#include "core/angles.h"
#include "core/meridian_arc.h"
#include "core/number_to_text.h"
#include "core/rounding.h"
#include "core/text_to_number.h"
#include "core/zones.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tirasol {
namespace {

// The expected value for rows that overflow the double range, and the direction std::nextafter
// steps toward in the floor test below.
constexpr double inf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------
// textToNumber

struct TextCase {
    // A std::string rather than a char pointer, so the generated rows of 100000 characters can sit
    // in the same table as the short literals.
    std::string text;
    // Compared with EXPECT_EQ, and 0 == -0 is true, so rows such as "-1e-999" pass whichever zero
    // comes back; the sign of zero is not checked here.
    double expected;
    const char* why;
};

// gtest calls this to name a failing row. The text is cut to 40 characters so the 100000-digit
// rows do not flood the log.
void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 40) << "\" (" << c.why << ')'; }

// An empty fixture: it exists only so that TEST_P can draw its rows from the instantiation below.
class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
    // GetParam returns the row by reference, and the row stays alive for the whole test body.
    const TextCase& c = GetParam();
    SCOPED_TRACE(c.why);
    // Exact: every finite row is a decimal whose nearest double its literal
    // also gives.
    EXPECT_EQ(textToNumber(c.text), c.expected) << "text \"" << c.text.substr(0, 40) << '"';
}

// 100000 digits: far beyond the double range, read as infinity, not as a
// failure or as 0.
std::string hugeInteger() { return "9" + std::string(99999, '0'); }
// The same many digits scaled back down by an exponent: exactly 1.
std::string hugeMantissaScaledToOne() { return "1" + std::string(99999, '0') + "e-99999"; }
// A hundred thousand zeros after the point before the first digit: underflows to 0.
std::string tinyFraction() { return "0." + std::string(99999, '0') + "1"; }

// Each row becomes its own test instance, printed through the PrintTo above. The rows fix a reader
// that keeps the longest valid prefix and drops the rest ("1e-x" gives 1, "24,5" gives 24).
// Blanks, tabs and line feeds are removed wherever they stand ("- 5" gives -5). A text with no
// digit before the exponent or the end reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToNumberTest,
    testing::Values(
        TextCase{"", 0, "empty field"}, TextCase{"00", 0, "the windows' starting text"},
        TextCase{"  13", 13, "zone item with leading blanks"}, TextCase{"   13", 13, "zone item with three blanks"},
        TextCase{"-104", -104, "west longitude degrees"}, TextCase{"+7", 7, "explicit plus sign"},
        TextCase{"24,5", 24, "a comma ends the number"}, TextCase{"1 2", 12, "a blank inside is removed"},
        TextCase{"12.5.3", 12.5, "a second full stop ends the number"}, TextCase{".5", 0.5, "no digit before the point"},
        TextCase{"5.", 5, "no digit after the point"}, TextCase{"-.5", -0.5, "sign then point"},
        TextCase{"3e2", 300, "lower-case exponent"}, TextCase{"3E-2", 0.03, "upper-case exponent, negative"},
        TextCase{"2.5E+1", 25, "exponent with plus sign"}, TextCase{"1e", 1, "exponent letter without digits"},
        TextCase{"1e+", 1, "exponent sign without digits"}, TextCase{"1e-x", 1, "exponent sign then a letter"},
        TextCase{"1.5e3x", 1500, "letters after a complete number"},
        TextCase{"9\xC2\xB0", 9, "UTF-8 degree sign ends the number"},
        TextCase{"abc", 0, "letters only"}, TextCase{"inf", 0, "no infinity by name"},
        TextCase{"nan", 0, "no NaN by name"}, TextCase{"0x10", 0, "no hexadecimal: stops at the x"},
        TextCase{"-", 0, "lone minus"}, TextCase{"+", 0, "lone plus"}, TextCase{".", 0, "lone full stop"},
        TextCase{"e5", 0, "no digit before the exponent"}, TextCase{".e5", 0, "point but no digit before the exponent"},
        TextCase{"--5", 0, "two signs"}, TextCase{"- 5", -5, "blank between sign and digits is removed"},
        TextCase{"\t1\n2 ", 12, "tabs and line feeds are removed"}, TextCase{" \t\n", 0, "only blanks"},
        TextCase{"x5", 0, "a letter before the digits"},
        TextCase{"1e999", inf, "beyond the double range"}, TextCase{"-1e999", -inf, "beyond the range, negative"},
        TextCase{"1e-999", 0, "below the smallest double"}, TextCase{"-1e-999", 0, "below the smallest, negative"},
        TextCase{"1e99999999999999999999", inf, "exponent with more digits than any integer type holds"},
        TextCase{"1e-99999999999999999999", 0, "huge negative exponent"},
        TextCase{"0e999999", 0, "zero whatever the exponent"}, TextCase{"0.000e999", 0, "zero with a fraction part"},
        TextCase{"1.7976931348623157e308", DBL_MAX, "the largest double"},
        TextCase{"1.7976931348623159e308", inf, "past the halfway point to 2^1024: infinity"},
        TextCase{"1000e306", inf, "overflow from the mantissa's digits, not the exponent alone"},
        TextCase{"0.001e311", 1e308, "small mantissa, big exponent, inside the range"},
        TextCase{"1e-320", 1e-320, "a subnormal double is still a number"},
        TextCase{hugeInteger(), inf, "100000 digits"}, TextCase{"-" + hugeInteger(), -inf, "100000 digits, negative"},
        TextCase{hugeMantissaScaledToOne(), 1, "100000 digits scaled back by the exponent"},
        TextCase{tinyFraction(), 0, "100000 zeros after the point"}));

// ---------------------------------------------------------------------------
// numberToText

struct FormatCase {
    double value;
    // The character written between the integer and fraction digits, in exponent form as well, as
    // the "-1,5E-12" row shows.
    char decimalMark;
    const char* expected;
    const char* why;
};

// Names a failing row by its expected text and reason, which read better than the raw double.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.expected << " (" << c.why << ')'; }

class NumberToTextTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberToTextTest, WritesPlainDecimalText) {
    const FormatCase& c = GetParam();
    SCOPED_TRACE(c.why);
    // The two-argument form. The random test below compares the one-argument form with text
    // written with a full stop.
    EXPECT_EQ(numberToText(c.value, c.decimalMark), c.expected);
}

// Plain layout runs from 1e-10 up to just below 1e15, and exponent form lies outside that span.
// For example, 999999999999999.9 rounds at fifteen digits to 1.00000000000000e15, which reaches
// exponent 15 and so switches to "1E+15".
INSTANTIATE_TEST_SUITE_P(
    Values, NumberToTextTest,
    testing::Values(FormatCase{500000, '.', "500000", "whole number, no decimal mark"},
                    FormatCase{30.75, '.', "30.75", "two decimals"},
                    FormatCase{30.7, '.', "30.7", "trailing zero dropped"},
                    FormatCase{-105, '.', "-105", "negative whole number"}, FormatCase{0, '.', "0", "zero"},
                    FormatCase{-0.0, '.', "0", "negative zero shows no sign"},
                    FormatCase{0.5, '.', "0.5", "a 0 before the mark below 1"},
                    FormatCase{-0.25, '.', "-0.25", "negative below 1"},
                    FormatCase{0.1 + 0.2, '.', "0.3", "15 significant digits hide the binary noise"},
                    FormatCase{1.0 / 3, '.', "0.333333333333333", "cut to 15 significant digits"},
                    FormatCase{2.0 / 3, '.', "0.666666666666667", "the 15th digit rounds up"},
                    FormatCase{123456789.123456789, '.', "123456789.123457", "15 digits across the mark"},
                    FormatCase{123456789012345, '.', "123456789012345", "15 integer digits"},
                    FormatCase{2709470.75, '.', "2709470.75", "a northing"},
                    FormatCase{458.960637798, '.', "458.960637798", "a distance with nine decimals"},
                    FormatCase{30.75, ',', "30,75", "the locale's decimal comma"},
                    FormatCase{-0.5, ',', "-0,5", "comma below 1"},
                    FormatCase{500000, ',', "500000", "no mark, no comma"},
                    FormatCase{1e-9, '.', "0.000000001", "small but still plain"},
                    FormatCase{1e15, '.', "1E+15", "large magnitudes in exponent form"},
                    FormatCase{1.5e20, '.', "1.5E+20", "exponent form keeps the digits"},
                    FormatCase{1e-11, '.', "1E-11", "tiny magnitudes in exponent form"},
                    FormatCase{-1.5e-12, ',', "-1,5E-12", "exponent form, negative, comma"},
                    FormatCase{1e300, '.', "1E+300", "three-digit exponent"},
                    FormatCase{999999999999999.9, '.', "1E+15", "rounding to 15 digits carries into exponent form"},
                    FormatCase{4.2669419142881944e-310, '.', "4.26694191428819E-310",
                               "a subnormal is rounded to 15 digits, not written with its shortest ones"}));

// The fifteen significant digits as C's printf rounds them, in the same layout.
std::string printfReference(double value) {
    // -0 == 0 is also true, so negative zero gives "0" with no sign, as the table row expects.
    if (value == 0) return "0";
    char buffer[64];
    // %.14e writes one digit, a point and fourteen more, that is fifteen significant digits
    // rounded by the C library. The sign is dropped here and put back below. For 1.0/3 it gives
    // "3.33333333333333e-01".
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    // The power of ten of the leading digit after the rounding. A carry is therefore already
    // counted: 999999999999999.9 gives 15, not 14.
    const int exponent = std::stoi(scientific.substr(e + 1));
    // Joins the leading digit to the fourteen after the point, skipping the point at index 1.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    // Drops trailing zeros, so 30.7 gives "307". At least the leading digit survives, since it is
    // never 0 for a non-zero value.
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-" : "";
    // The same switch points as the table: 1e15 gives "1E+15" and 1e-11 gives "1E-11", while 1e-9
    // stays plain.
    if (exponent >= 15 || exponent < -10) {
        text += digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
        const std::string magnitude = std::to_string(std::abs(exponent));
        // For example, 1e300 gives "1E+300" and 1e-11 gives "1E-11".
        return text + (exponent < 0 ? "E-" : "E+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
    }
    // Below 1, -exponent-1 zeros follow "0.". For 0.25 the exponent is -1, so no zeros are added
    // and the result is "0.25"; 1e-9 gets eight zeros and then "1".
    if (exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
    // The digit count before the mark: exponent 6 for 2709470.75 gives seven.
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // When the significant digits end before the mark, zeros fill the gap: 500000 has digits "5"
    // and six integer places, giving "5" followed by five zeros.
    if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
    // Otherwise the digits are split at the mark: "270947075" becomes "2709470.75".
    return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// numberToText takes short cuts for values with few decimals and for values
// whose shortest digits are fifteen or fewer; the text must stay the rounding
// to fifteen digits whatever the value.
TEST(NumberToText, AgreesWithFifteenDigitRoundingForValuesOfEveryKind) {
    // A fixed seed, so every run draws the same values and a failure can be repeated.
    std::mt19937_64 random(2002);
    std::uniform_real_distribution<double> coordinate(-1e7, 1e7);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double x = coordinate(random);
        // Values rounded to 0, 2, 4, 6 and 9 places exercise the few-decimals short cut named
        // above.
        for (const int places : {0, 2, 4, 6, 9}) values.push_back(roundHalfUp(x, places));
        values.push_back(roundHalfUp(x, 6) / 1000);  // a distance in kilometres
        values.push_back(x);
        // Scaled by 1e-11 the values fall past the -10 switch into exponent form. Scaled by 1e9
        // they reach about 1e16, across the 1e15 switch.
        values.push_back(x * 1e-11);
        values.push_back(x * 1e9);
        // Single-precision values have short binary mantissas but long decimal expansions.
        values.push_back(static_cast<float>(x));
        // random() >> 11 leaves a 53-bit integer, scaled by a power of two from 2^-120 to 2^19,
        // spreading magnitudes up to about 2^72.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 140) - 120));
        const std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        // Raw bit patterns reach every exponent, subnormals included. Infinities and NaNs are
        // skipped because printfReference has no layout for them.
        if (std::isfinite(any)) values.push_back(any);
    }
    int differing = 0;
    for (const double value : values) {
        // The && evaluates ++differing only on a mismatch, so every mismatch is counted but only
        // the first five are reported.
        if (numberToText(value) != printfReference(value) && ++differing <= 5) {
            // hexfloat prints the exact bits, so the value can be rebuilt for a new table row.
            ADD_FAILURE() << std::hexfloat << value << ": " << numberToText(value) << " vs " << printfReference(value);
        }
    }
    EXPECT_EQ(differing, 0);
}

// ---------------------------------------------------------------------------
// roundHalfUp

struct RoundCase {
    double value;
    int places;
    double expected;
    const char* why;
};

TEST(RoundHalfUp, HalvesGoUpOnTheNumberLine) {
    const RoundCase cases[] = {
        {2.125, 2, 2.13, "exact half (2.125 is exact in binary) goes up"},
        {-2.125, 2, -2.12, "exact negative half goes up, toward zero"},
        {1.03125, 4, 1.0313, "exact half in the fifth decimal"},
        {-1.03125, 4, -1.0312, "negative half in the fifth decimal, toward zero"},
        {288.07174, 4, 288.0717, "an azimuth, below the half"},
        {458960.6377984, 6, 458960.637798, "metres to the micrometre"},
        {458960.6377986, 6, 458960.637799, "metres to the micrometre, above the half"},
        {500000, 2, 500000, "a whole number is unchanged"},
        {533772.125, 2, 533772.13, "a single-precision easting ending in .125"},
        {2.675, 2, 2.68, "stored a hair below the half, but 267.49999999999997 + 0.5 rounds to 268"},
        {-0.004, 2, 0, "a small negative rounds to zero"},
    };
    // Each row fits scaling, adding one half and taking the floor. For example, -0.004 × 100 + 0.5
    // = 0.1, whose floor is 0, giving 0. Likewise -2.125 × 100 + 0.5 = -212, giving -2.12.
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Exact equality: the result must be the very double that the literal, such as 2.13,
        // gives.
        EXPECT_EQ(roundHalfUp(c.value, c.places), c.expected);
    }
    // The displayed forms of the first and the whole-number rows.
    EXPECT_EQ(numberToText(roundHalfUp(2.125, 2)), "2.13");
    EXPECT_EQ(numberToText(roundHalfUp(500000, 2)), "500000");
}

// The floor inside the rounding must be std::floor bit for bit on every sum a
// rounding can form, that is every double but −0: at the edges of its fast
// range (2^51, where halves still exist, and 2^52), around the halves and the
// whole numbers, and on random bit patterns of every magnitude.
TEST(FloorOfRoundingSum, IsStdFloorBitForBit) {
    // The edge sums include the largest doubles below 0.5 and below 1, and both sides of 2^51 and
    // 2^52. Past 2^53 every double is even. DBL_TRUE_MIN is the smallest subnormal. Infinities and
    // NaN must come back as std::floor returns them.
    std::vector<double> sums = {0.0, 0.5, -0.5, 1.0, -1.0, 0.49999999999999994, -0.49999999999999994,
                                0.9999999999999999, -0.9999999999999999, 1.5, -1.5, 2.5, -2.5,
                                0x1p51, -0x1p51, 0x1p51 - 0.5, -0x1p51 + 0.5, 0x1p51 + 1, -0x1p51 - 1,
                                0x1p52, -0x1p52, 0x1p52 - 0.5, -0x1p52 + 0.5, 0x1p53 + 2, 1e300, -1e300,
                                DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MAX, -DBL_MAX, inf, -inf,
                                std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(51);
    for (int i = 0; i < 2'000'000; ++i) {
        double x;
        const std::uint64_t bits = random();
        std::memcpy(&x, &bits, sizeof x);
        // memcmp below compares the sign bit, so std::floor's -0 would have to be matched exactly;
        // that pattern is left out here.
        if (x == 0 && std::signbit(x)) continue;
        sums.push_back(x);
        // Values near the halves and whole numbers of the windows' magnitudes.
        const double whole = static_cast<double>(static_cast<std::int64_t>(bits % 20'000'000'000'000) -
                                                 10'000'000'000'000);
        sums.push_back(whole + 0.5);
        // The double just under the half, then the doubles on either side of the whole number: the
        // neighbours a floor that rounds would get wrong.
        sums.push_back(std::nextafter(whole + 0.5, -inf));
        sums.push_back(std::nextafter(whole, inf));
        sums.push_back(std::nextafter(whole, -inf));
    }
    int differing = 0;
    for (const double sum : sums) {
        const double fast = floorOfRoundingSum(sum);
        const double expected = std::floor(sum);
        // Bitwise comparison: == would hide a -0 where 0 was expected, and would report every NaN
        // as a difference.
        if (std::memcmp(&fast, &expected, sizeof fast) != 0 && ++differing <= 5) {
            ADD_FAILURE() << std::hexfloat << "floor of " << sum << ": " << fast << " instead of " << expected;
        }
    }
    EXPECT_EQ(differing, 0);
}

// ---------------------------------------------------------------------------
// Degrees, minutes and seconds

TEST(DmsToDegrees, AddsMinutesAndSeconds) {
    EXPECT_EQ(dmsToDegrees({24, 30, 0}), 24.5);
    EXPECT_EQ(dmsToDegrees({0, 0, 0}), 0);
    EXPECT_NEAR(dmsToDegrees({10, 30, 36}), 10.51, 1e-13);
    // The expected expression repeats the order of the steps: seconds over 60, added to the
    // minutes, then over 60. Exact equality needs the same roundings.
    EXPECT_EQ(dmsToDegrees({89, 59, 59.99}), 89 + (59 + 59.99 / 60) / 60);
    // 59.99 seconds must not reach 90 degrees.
    EXPECT_LT(dmsToDegrees({89, 59, 59.99}), 90);
}

TEST(WestDmsToDegrees, MinutesAndSecondsAlwaysMoveWest) {
    const struct {
        DmsAngle angle;
        double expected;
        const char* why;
    } cases[] = {
        {{-104, 40, 0}, -(104 + 2.0 / 3), "the typical west longitude"},
        {{0, 30, 0}, -0.5, "zero degrees: the minutes still go west"},
        {{-10, -30, 0}, -9.5, "negative minutes move the longitude east"},
        {{-100, -30, 0}, -99.5, "negative minutes, the window's example"},
        {{-105, 0, 0}, -105, "whole degrees"},
        {{-1, 1, 0}, -1 - 1.0 / 60, "not a cancelling sum here; that is the window's test"},
        {{-99, 30, 36}, -99.51, "seconds count too"},
    };
    // Every row fits -(|degrees| + minutes/60 + seconds/3600). For example, {-10, -30, 0} gives
    // -(10 - 0.5) = -9.5, and {0, 30, 0} gives -0.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(westDmsToDegrees(c.angle), c.expected, 1e-13);
    }
    // Exact only for this row, whose expected value is written with the same operations.
    EXPECT_EQ(westDmsToDegrees({-104, 40, 0}), -(104 + 2.0 / 3)) << "exactly, not only near";
}

TEST(DegreesToRadians, MultipliesByPiBeforeDividing) {
    // 3/7 degree: (d × pi) / 180 and d × (pi / 180) differ in the last bit
    // here (found by tools/reference/tirasol_reference.py); the multiplication
    // comes first.
    EXPECT_EQ(degreesToRadians(3.0 / 7, utmPi), 0.007479982619047618);
    // Near rather than equal, allowing for the rounding of the product 180 × pi before it is
    // divided.
    EXPECT_NEAR(degreesToRadians(180, distancePi), distancePi, 1e-15);
    EXPECT_EQ(degreesToRadians(0, utmPi), 0);
}

TEST(PiValues, AreTheSevenAndEightDecimalConstants) {
    EXPECT_EQ(utmPi, 3.1415927);
    EXPECT_EQ(distancePi, 3.14159265);
    // utmPi exceeds pi by about 4.6e-8, while distancePi falls short by about 3.6e-9.
    EXPECT_NEAR(utmPi - std::numbers::pi, 4.6e-8, 0.1e-8);
    EXPECT_NEAR(std::numbers::pi - distancePi, 3.6e-9, 0.1e-9);
}

TEST(ZoneOriginLongitude, SixDegreeZones) {
    // The values fit 6 × zone - 183: zone 10 gives -123 and zone 13 gives -105.
    const double expected[] = {-123, -117, -111, -105, -99, -93, -87, -81, -75};
    for (int zone = 10; zone <= 18; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(zoneOriginLongitude(zone), expected[zone - 10]);
    }
    EXPECT_EQ(zoneOriginLongitude(0), -183) << "no range test";
    // 6 × 13.5 - 183 = -102: the zone is not rounded to a whole number first.
    EXPECT_EQ(zoneOriginLongitude(13.5), -102) << "any number the zone text gives";
}

// ---------------------------------------------------------------------------
// Meridian arc

TEST(MeridianArc, ClarkeSeries) {
    EXPECT_EQ(meridianArc(0), 0) << "the equator";
    // The series evaluated term by term in double (reference script).
    EXPECT_NEAR(meridianArc(45), 4984727.1029992, 1e-6);
    EXPECT_NEAR(meridianArc(24.5), 2710514.141806309, 1e-6);
    // One second of arc: the linear term dominates, 111132.0894 / 3600 less
    // the 2φ sine term.
    EXPECT_NEAR(meridianArc(1.0 / 3600), 30.71311410742477, 1e-9);
}

TEST(MeridianArc, AgreesWithTheGeodesicWithinTwoCentimetres) {
    // GeodSolve -p 4 -i -e 6378206.4 0.0033900763086893715 (the flattening of
    // e² = 0.00676866), lines along a meridian from the equator: "0 0 φ 0".
    const struct {
        double latitude;
        double geodesic;
    } cases[] = {{24.5, 2710514.1309}, {45, 4984727.0927}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latitude);
        EXPECT_NEAR(meridianArc(c.latitude), c.geodesic, 0.02);
    }
}

// ---------------------------------------------------------------------------
// Two-digit minutes and seconds

TEST(TwoDigitText, PadsToTwoDigits) {
    // Values below 10 get a leading zero; two-digit values pass unchanged.
    EXPECT_EQ(twoDigitText(7), "07");
    EXPECT_EQ(twoDigitText(45), "45");
    EXPECT_EQ(twoDigitText(0), "00");
    EXPECT_EQ(twoDigitText(59), "59");
}

// ---------------------------------------------------------------------------
// Single precision

TEST(ToSingle, RoundsToNearestTiesToEven) {
    const struct {
        double value;
        float expected;
        const char* why;
    } cases[] = {
        {0.1, 0.1f, "ordinary rounding"},
        {1 + 0x1p-24, 1.0f, "tie: the even neighbour is 1"},
        {1 + 3 * 0x1p-24, 1 + 0x1p-22f, "tie: the even neighbour is above"},
        {1 + 0x1p-24 + 0x1p-40, 1 + 0x1p-23f, "just past the tie goes up"},
        {2709470.6755612222, 2709470.75f, "a northing: 0.25 m steps above 2^21"},
        {533772.1236362534, 533772.125f, "an easting: 0.0625 m steps above 2^19"},
        {FLT_MAX, FLT_MAX, "the largest single"},
        {0x1.fffffefffffffp127, FLT_MAX, "just below the overflow threshold"},
        {-0x1.fffffefffffffp127, -FLT_MAX, "just below the threshold, negative"},
        {0x1p-150, 0.0f, "tie between 0 and the smallest subnormal: 0 is even"},
        {0x1.8p-149, 0x1p-148f, "tie between the two smallest subnormals: the even one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(toSingle(c.value), c.expected);
    }
}

TEST(ToSingle, BeyondTheRangeIsInfinite) {
    // FLT_MAX plus half its spacing. FLT_MAX's mantissa is all ones, so the even neighbour is
    // 2^128, which is infinity.
    EXPECT_EQ(toSingle(0x1.ffffffp127), std::numeric_limits<float>::infinity()) << "the halfway point itself";
    EXPECT_EQ(toSingle(-0x1.ffffffp127), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(-inf), -std::numeric_limits<float>::infinity());
    // Checked with isnan because NaN never equals itself.
    EXPECT_TRUE(std::isnan(toSingle(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace tirasol

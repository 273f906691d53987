// The working that each computation keeps: the very values its result is
// made from, in the order the formulas use them, and the result itself
// unchanged by keeping them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "core/distance.h"
#include "core/geo_to_utm.h"
#include "core/number_to_text.h"
#include "core/rounding.h"
#include "core/utm_to_geo.h"
#include "core/working.h"
#include "core/zones.h"
#include "forms/common/step_captions.h"

namespace tirasol {
namespace {

// Compares the object representations rather than using ==, so 0.0 and -0.0 count as different and
// the check demands the very same double, not merely an equal one.
[[nodiscard]] bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The value of the step whose name begins with `name`; NaN when there is none.
[[nodiscard]] double valueOf(const Working& working, std::string_view name) {
    // The first step in the working's order whose caption begins with the prefix wins, so a short
    // prefix such as "T" relies on no earlier step's name starting the same way.
    for (const Step& step : working.steps()) {
        if (stepCaption(step.id).name.starts_with(name)) return step.value;
    }
    // The returned NaN's bits match no computed result, so the caller's sameBits checks fail as
    // well, not only this one.
    ADD_FAILURE() << "no step named " << name;
    return std::nan("");
}

// Requires the working to hold at least one step, since back() on an empty sequence is undefined.
[[nodiscard]] double lastValue(const Working& working) { return working.steps().back().value; }

// Checks that the overload that records steps returns the same bits as the plain one, and that its
// steps carry the results: the single-precision easting step equals the easting and the last step
// equals the northing.
TEST(Working, GeoToUtmGivesTheSameResultsAndEndsOnThem) {
    // A fixed seed makes each run draw the same 100,000 points, so a reported failure can be
    // reproduced.
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> latitude(0, 89.9);
    // Offsets up to 9° put points well outside the 3° half-width of a zone, so the comparison also
    // covers points far off the origin meridian.
    std::uniform_real_distribution<double> offset(-9, 9);
    std::uniform_int_distribution<int> zone(10, 18);
    int differing = 0;
    for (int i = 0; i < 100'000; ++i) {
        const double z = zone(random);
        const GeoPoint point{latitude(random), zoneOriginLongitude(z) + offset(random)};
        // A fresh Working each time: otherwise steps would pile up, and valueOf would find the
        // first iteration's values instead of this one's.
        Working working;
        const UtmPoint plain = geoToUtm(point, z);
        const UtmPoint explained = geoToUtm(point, z, working);
        const bool same = sameBits(plain.easting, explained.easting) && sameBits(plain.northing, explained.northing) &&
                          sameBits(valueOf(working, "Este en precisión simple"), plain.easting) &&
                          sameBits(lastValue(working), plain.northing);
        // Only the first five mismatches are printed; the count checked after the loop still
        // covers all of them.
        if (!same && ++differing <= 5) ADD_FAILURE() << point.latitude << ' ' << point.longitude << " zone " << z;
    }
    EXPECT_EQ(differing, 0);
}

TEST(Working, UtmToGeoGivesTheSameResultsAndEndsOnThem) {
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> easting(160000, 840000);
    std::uniform_real_distribution<double> northing(1, 9'300'000);
    std::uniform_int_distribution<int> zone(10, 18);
    int differing = 0;
    for (int i = 0; i < 100'000; ++i) {
        const UtmPoint utm{easting(random), northing(random), static_cast<double>(zone(random))};
        Working working;
        const GeoPoint plain = utmToGeo(utm);
        const GeoPoint explained = utmToGeo(utm, working);
        // These calls append the split steps to the same working, after utmToGeo's steps, so the
        // seconds step is looked up by name rather than taken as the last value.
        const DmsAngle latitude = latitudeToDms(plain.latitude, working);
        const DmsAngle longitude = longitudeToDms(plain.longitude, working);
        const DmsAngle plainLatitude = latitudeToDms(plain.latitude);
        const DmsAngle plainLongitude = longitudeToDms(plain.longitude);
        // Each DMS field goes through sameBits as a double, so the split with a working must match
        // the plain split exactly in every checked field.
        const bool same = sameBits(plain.latitude, explained.latitude) &&
                          sameBits(plain.longitude, explained.longitude) &&
                          sameBits(valueOf(working, "φ, latitud en grados"), plain.latitude) &&
                          sameBits(valueOf(working, "λ, longitud en grados"), plain.longitude) &&
                          sameBits(latitude.seconds, plainLatitude.seconds) &&
                          sameBits(latitude.minutes, plainLatitude.minutes) &&
                          sameBits(longitude.seconds, plainLongitude.seconds) &&
                          sameBits(longitude.degrees, plainLongitude.degrees) &&
                          sameBits(valueOf(working, "Longitud, segundos (se truncan)"), plainLongitude.seconds);
        if (!same && ++differing <= 5) ADD_FAILURE() << utm.easting << ' ' << utm.northing << " zone " << utm.zone;
    }
    EXPECT_EQ(differing, 0);
}

TEST(Working, DistanceGivesTheSameResultsAndEndsOnThem) {
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> latitude(0, 89.9);
    std::uniform_real_distribution<double> longitude(-179.9, 0);
    int differing = 0;
    for (int i = 0; i < 100'000; ++i) {
        GeoPoint first{latitude(random), longitude(random)};
        const GeoPoint second{latitude(random), longitude(random)};
        // Every 50th pair gets equal latitudes, which this test treats as giving no azimuth; that
        // exercises the branch below where the working must end on the distance.
        if (i % 50 == 0) first.latitude = second.latitude;  // no azimuth
        for (const Ellipsoid* ellipsoid : {&wgs84Grs80, &clarke1866}) {
            Working working;
            const DistanceAzimuth plain = geoDistanceAzimuth(first, second, *ellipsoid);
            const DistanceAzimuth explained = geoDistanceAzimuth(first, second, *ellipsoid, working);
            bool same = sameBits(plain.distanceKm, explained.distanceKm) &&
                        plain.hasAzimuth == explained.hasAzimuth &&
                        sameBits(valueOf(working, "Distancia (km)"), plain.distanceKm);
            if (plain.hasAzimuth) {
                same = same && sameBits(plain.azimuthDeg, explained.azimuthDeg) &&
                       sameBits(lastValue(working), plain.azimuthDeg);
            } else {
                // With no azimuth there is no azimuth step, so the distance must be the last step
                // recorded.
                same = same && stepCaption(working.steps().back().id).name == "Distancia (km)";
            }
            if (!same && ++differing <= 5) {
                ADD_FAILURE() << first.latitude << ' ' << first.longitude << " to " << second.latitude << ' '
                              << second.longitude;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// The typical request, 24° 30′ N, 104° 40′ W in zone 13: the steps a student
// checks by hand come in the order of the formulas, with the values of the
// independent reference (tools/reference/tirasol_reference.py).
TEST(Working, TypicalGeoToUtmStepsInOrderWithTheirValues) {
    Working working;
    // 104° 40′ W in zone 13, whose origin is −105°: 20′ east of the meridian.
    const UtmPoint utm = geoToUtm({24.5, -(104 + 2.0 / 3)}, 13, working);
    // Prefixes, not full captions; the comma in "N," keeps it from matching the other steps whose
    // names begin with N.
    const std::string_view order[] = {
        "λ0", "e'²", "φ, latitud en radianes", "sen φ", "cos φ", "tan φ", "N,", "T", "C en doble",
        "C en precisión simple", "λ − λ0", "A en doble", "A en precisión simple", "M, primer", "M, segundo",
        "M, tercer", "M, cuarto", "M, arco", "72C", "9C", "600C", "Este, término en A", "Este, coeficiente de A³",
        "Este, término en A³", "Este, coeficiente de A⁵", "Este, término en A⁵", "k0 × N", "x en doble",
        "x, este", "Este en precisión simple", "Norte, término en A²", "Norte, coeficiente de A⁴",
        "Norte, término en A⁴", "Norte, coeficiente de A⁶", "Norte, término en A⁶", "Norte, suma",
        "N × tan φ", "Norte en doble", "Norte en precisión simple"};
    // ASSERT stops the test here, because indexing the steps by the list below would read past the
    // end if the counts differed.
    ASSERT_EQ(working.steps().size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_TRUE(stepCaption(working.steps()[i].id).name.starts_with(order[i])) << i << ": " << stepCaption(working.steps()[i].id).name;
    }
    EXPECT_EQ(valueOf(working, "λ0"), -105);
    // Exact equality: the reference performs the same operations in the same order, so the doubles
    // must agree to the last bit.
    EXPECT_EQ(valueOf(working, "N,"), 6381921.791188607);
    EXPECT_EQ(valueOf(working, "T"), 0.20768642693512032);
    EXPECT_EQ(valueOf(working, "C en precisión simple"), 0.005642844829708338);
    EXPECT_EQ(valueOf(working, "A en precisión simple"), 0.00529394019395113);
    EXPECT_EQ(valueOf(working, "M, arco"), 2710514.141806309);
    EXPECT_EQ(utm.easting, 533772.125);
    EXPECT_EQ(utm.northing, 2709470.75);
    // The single-precision steps are marked as such, the others are not.
    for (const Step& step : working.steps()) {
        // "Este, término en A" is compared whole because "Este, término en A³" and "A⁵" share that
        // prefix and are not single precision.
        const bool single = stepCaption(step.id).name.find("precisión simple") != std::string_view::npos ||
                            stepCaption(step.id).name.starts_with("72C") || stepCaption(step.id).name.starts_with("9C") ||
                            stepCaption(step.id).name.starts_with("600C") || stepCaption(step.id).name.starts_with("x, este") ||
                            stepCaption(step.id).name == "Este, término en A";
        EXPECT_EQ(step.precision == Precision::Single, single) << stepCaption(step.id).name;
        // Every step's caption must have a formula, not only a name.
        EXPECT_FALSE(stepCaption(step.id).formula.empty()) << stepCaption(step.id).name;
    }
}

TEST(Working, UtmToGeoShowsTheFractionOfASecondThatIsCut) {
    Working working;
    // 533772.13 is the typical forward easting rounded to centimetres; it comes back 0.99977″
    // short of 104° 40′, so the cut seconds give 39′ 59″ instead of 40′ 0″.
    const GeoPoint point = utmToGeo({533772.13, 2709470.75, 13}, working);
    EXPECT_EQ(point.latitude, 24.500000408704405);
    EXPECT_EQ(point.longitude, -104.66666660277896);
    const DmsAngle longitude = longitudeToDms(point.longitude, working);
    EXPECT_EQ(longitude.minutes, 39);
    EXPECT_EQ(longitude.seconds, 59);
    // 104° 39′ 59.99977″: the fraction cut off is most of a second.
    EXPECT_NEAR(valueOf(working, "Longitud, segundos con fracción"), 59.99977, 1e-6);
    EXPECT_NEAR(valueOf(working, "Longitud, fracción de segundo"), 0.99977, 1e-6);
    // The single-precision e1 must be exactly the double e1 rounded by toSingle, with nothing else
    // in between.
    EXPECT_EQ(valueOf(working, "e1 en precisión simple"), toSingle(valueOf(working, "e1 en doble precisión")));
}

// From 24° N 105° W, one degree in each diagonal direction selects rows 1 to 4 of the quadrant
// rule.
TEST(Working, DistanceNamesTheRowOfTheQuadrantRule) {
    const struct {
        GeoPoint second;
        double row;
        const char* why;
    } cases[] = {
        {{25, -104}, 1, "north-east"},
        {{23, -104}, 2, "south-east"},
        {{23, -106}, 3, "south-west"},
        {{25, -106}, 4, "north-west"},
    };
    for (const auto& c : cases) {
        Working working;
        const DistanceAzimuth result = geoDistanceAzimuth({24, -105}, c.second, wgs84Grs80, working);
        EXPECT_EQ(valueOf(working, "Fila de la regla"), c.row) << c.why;
        const double Ar = valueOf(working, "Ar");
        // The rule turns the first-quadrant angle Ar into the azimuth; for example, in row 2 an Ar
        // of 40 gives 180 − 40 = 140.
        EXPECT_EQ(result.azimuthDeg, (c.row == 1 ? Ar : c.row == 2 ? 180 - Ar : c.row == 3 ? 180 + Ar : 360 - Ar))
            << c.why;
    }
}

// Doubles are written with the fewest digits that read back to them, singles always with 9
// significant digits; values below 0.0001, and from 10^17 on, go to exponent form.
TEST(StepValueText, FewestDigitsOfTheDoubleNineForSingles) {
    const struct {
        double value;
        Precision precision;
        const char* text;
        const char* why;
    } cases[] = {
        {45.2, Precision::Double, "45.2", "17 digits would write 45.200000000000003"},
        {34315.88, Precision::Double, "34315.88", "17 digits would write 34315.879999999997"},
        {0.005642844829708338, Precision::Double, "0.005642844829708338", "16 digits, zeros after the mark"},
        {0.1 + 0.2, Precision::Double, "0.30000000000000004", "needs all 17 digits to tell it from 0.3"},
        {-104.66666666666667, Precision::Double, "-104.66666666666667", "negative, 17 digits"},
        {2709470.75, Precision::Double, "2709470.75", "a value with few decimals, as written"},
        {-105, Precision::Double, "-105", "whole, no mark"},
        {0, Precision::Double, "0", "zero"},
        {1.9731723173531791e-08, Precision::Double, "1.973172317353179e-08", "below 0.0001: exponent form"},
        {1.5e-7, Precision::Double, "1.5e-07", "17 digits would write 1.4999999999999999e-07"},
        {-0.00001, Precision::Double, "-1e-05", "negative, exponent form"},
        {0.0001, Precision::Double, "0.0001", "the least value written plain"},
        {1e16, Precision::Double, "10000000000000000", "whole digits up to 10^17 written plain"},
        {72057594037927952.0, Precision::Double, "72057594037927950",
         "2^56 + 16: sixteen digits read back to it, a zero fills the last place"},
        {1e17, Precision::Double, "1e+17", "10^17 on: exponent form"},
        {2709470.75, Precision::Single, "2709470.75", "a single: as before"},
        {0.005642844829708338, Precision::Single, "0.00564284483", "a single: 9 digits"},
        {static_cast<double>(45.2f), Precision::Single, "45.2000008", "a single: 9 digits, not its shortest"},
        {static_cast<double>(1.5e-7f), Precision::Single, "1.50000005e-07", "a single: exponent form below 0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(stepValueText(c.value, c.precision), c.text) << c.why;
}

// Over random magnitudes from 1e-9 to 1e19, the text must read back to the exact double, and its
// significant digits must equal the shortest ones std::to_chars gives.
TEST(StepValueText, ADoubleReadsBackFromTheLibrarysShortestDigits) {
    // The digits of a text, without sign, mark, exponent and the zeros that
    // only place the others.
    const auto significant = [](std::string_view text) {
        std::string digits;
        // When there is no 'e', find returns npos and substr keeps the whole text.
        for (const char c : text.substr(0, text.find('e'))) {
            // Leading zeros are skipped only until the first nonzero digit, so "0.0001" gives "1";
            // the sign and the mark are not digits and drop out.
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
        }
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        return digits;
    };
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> exponent(-9, 19);
    for (int i = 0; i < 100'000; ++i) {
        // The sign alternates so that both negative and positive values are checked.
        const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
        const std::string text = stepValueText(value, Precision::Double);
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(read, value) << text;
        // 40 characters is more than any double's shortest scientific form needs, which is at most
        // 24, as in "-1.2345678901234567e-308".
        char shortest[40];
        const auto result =
            std::to_chars(std::begin(shortest), std::end(shortest), value, std::chars_format::scientific);
        // Comparing digit strings ignores differences of notation, such as plain versus exponent
        // form, and catches only extra or different digits.
        ASSERT_EQ(significant(text), significant(std::string_view(shortest, result.ptr))) << text;
    }
}

}  // namespace
}  // namespace tirasol

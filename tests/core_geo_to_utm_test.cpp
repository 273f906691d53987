// Forward Transverse Mercator on Clarke 1866 (NAD27).
//
// Exact values come from tools/reference/tirasol_reference.py, which evaluates
// the series in the same order with the same single-precision steps; the
// comparison with PROJ checks that the series is the right projection at all.
#include "core/geo_to_utm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/angles.h"
#include "core/number_to_text.h"
#include "core/rounding.h"
#include "core/zones.h"

namespace tirasol {
namespace {

struct ForwardCase {
    DmsAngle latitude;
    DmsAngle longitude;  // west negative, as typed
    double zone;
    double easting;   // reference script, a single-precision value
    double northing;  // likewise
    double projEasting;   // cs2cs, 4 decimals
    double projNorthing;  // likewise
    const char* why;
};

// Single-precision spacing at a value: the northing is rounded to it, so it
// bounds how far the result may lie from an exact projection.
double singleStep(double value) {
    const float f = static_cast<float>(value);
    return static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity()) - f);
}

// Points over Mexico and its neighbours, zones 10 to 18, 14° to 33° N.
// Reference: tools/reference/tirasol_reference.py forward LAT LON ZONE
// PROJ:     echo "LON LAT" | cs2cs +proj=longlat +ellps=clrk66 +to +proj=utm +zone=Z +ellps=clrk66 -f %.4f
const ForwardCase forwardCases[] = {
    {{24, 30, 0}, {-104, 40, 0}, 13, 533772.125, 2709470.75, 533772.1232, 2709470.6696,
     "the typical point, 20' east of the origin meridian"},
    {{14, 30, 0}, {-92, 15, 0}, 15, 580818.0, 1603058.75, 580818.0043, 1603058.7546, "southern border, zone 15"},
    {{16, 45, 30}, {-99, 50, 15}, 14, 410736.40625, 1852896.5, 410736.4109, 1852896.4926,
     "seconds typed, west of the meridian"},
    {{19, 26, 0}, {-99, 8, 0}, 14, 486003.1875, 2148653.0, 486003.1872, 2148653.0507, "close to the origin meridian"},
    {{20, 40, 0}, {-103, 20, 0}, 13, 673617.5625, 2286013.5, 673617.5396, 2286013.5688, "1°40' east of the meridian"},
    {{25, 40, 0}, {-100, 18, 0}, 14, 369524.6875, 2839250.25, 369524.6938, 2839250.2804, "zone 14, west half"},
    {{29, 5, 0}, {-110, 57, 0}, 12, 504866.1875, 3217043.0, 504866.1814, 3217043.0324, "zone 12"},
    {{32, 31, 0}, {-117, 2, 0}, 11, 496869.21875, 3597517.75, 496869.2042, 3597517.6614, "northern border, zone 11"},
    {{32, 40, 0}, {-115, 28, 0}, 11, 643784.125, 3615183.25, 643784.1377, 3615183.1838, "zone 11, east half"},
    {{30, 0, 0}, {-125, 0, 0}, 10, 307081.0, 3320289.25, 307080.9999, 3320289.2938, "zone 10, 2° west"},
    {{21, 0, 0}, {-86, 50, 0}, 16, 517321.75, 2322019.5, 517321.7583, 2322019.5724, "zone 16"},
    {{21, 10, 0}, {-82, 0, 0}, 17, 396181.4375, 2340782.5, 396181.4396, 2340782.4280, "zone 17"},
    {{18, 30, 0}, {-77, 0, 0}, 18, 288841.90625, 2046551.875, 288841.9095, 2046551.8268, "zone 18, below 2^21 m"},
};

class GeoToUtmTest : public testing::TestWithParam<ForwardCase> {};

TEST_P(GeoToUtmTest, ReproducesTheSinglePrecisionSeriesExactly) {
    const ForwardCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const UtmPoint utm = geoToUtm({dmsToDegrees(c.latitude), westDmsToDegrees(c.longitude)}, c.zone);
    EXPECT_EQ(utm.easting, c.easting);
    EXPECT_EQ(utm.northing, c.northing);
    EXPECT_EQ(utm.zone, c.zone);
}

TEST_P(GeoToUtmTest, AgreesWithProj) {
    // Half a single-precision step (the result is rounded to it) plus 3 cm for
    // the series, the numerical meridian arc, the seven-decimal pi and the
    // eight-decimal e² against PROJ's exact Clarke 1866.
    const ForwardCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const UtmPoint utm = geoToUtm({dmsToDegrees(c.latitude), westDmsToDegrees(c.longitude)}, c.zone);
    EXPECT_NEAR(utm.easting, c.projEasting, singleStep(c.projEasting) / 2 + 0.03);
    EXPECT_NEAR(utm.northing, c.projNorthing, singleStep(c.projNorthing) / 2 + 0.03);
}

INSTANTIATE_TEST_SUITE_P(Points, GeoToUtmTest, testing::ValuesIn(forwardCases));

TEST(GeoToUtm, TypicalPointIsExact) {
    // 24° 30' 0" N, 104° 40' 0" W in zone 13: both values are single-precision
    // numbers, so a double holds them exactly.
    const UtmPoint utm = geoToUtm({24.5, -(104 + 2.0 / 3)}, 13);
    EXPECT_EQ(utm.easting, 533772.125);
    EXPECT_EQ(utm.northing, 2709470.75);
    EXPECT_EQ(numberToText(roundHalfUp(utm.easting, 2)), "533772.13");
    EXPECT_EQ(numberToText(roundHalfUp(utm.northing, 2)), "2709470.75");
}

TEST(GeoToUtm, OriginMeridianGivesTheFalseEasting) {
    // A = 0 on the zone's origin meridian: every easting term vanishes.
    const struct {
        double latitude;
        double zone;
    } cases[] = {{0.5, 10}, {14, 15}, {24.5, 13}, {32.7, 11}, {45, 18}, {89.99, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " N, zone " << c.zone);
        const UtmPoint utm = geoToUtm({c.latitude, zoneOriginLongitude(c.zone)}, c.zone);
        EXPECT_EQ(utm.easting, 500000);
        EXPECT_EQ(numberToText(roundHalfUp(utm.easting, 2)), "500000");
    }
}

TEST(GeoToUtm, EquatorAndOneSecondNorth) {
    const UtmPoint equator = geoToUtm({0, -105}, 13);
    EXPECT_EQ(equator.easting, 500000);
    EXPECT_EQ(equator.northing, 0) << "M = 0 and tan 0 = 0 on the equator";

    // One second north on the origin meridian: the arc series alone,
    // k0 × 30.71311... m, rounded to single precision.
    const UtmPoint oneSecond = geoToUtm({dmsToDegrees({0, 0, 1}), -105}, 13);
    EXPECT_EQ(oneSecond.northing, 30.700828552246094);
    EXPECT_EQ(numberToText(roundHalfUp(oneSecond.northing, 2)), "30.7");
}

TEST(GeoToUtm, SymmetricAboutTheOriginMeridian) {
    // 1.5° either side of 99° W at 20° N: |A| equal, so eastings mirror about
    // 500000 and northings are equal (reference: 656924.0625 / 343075.9375).
    const UtmPoint east = geoToUtm({20, -97.5}, 14);
    const UtmPoint west = geoToUtm({20, -100.5}, 14);
    EXPECT_EQ(east.easting, 656924.0625);
    EXPECT_EQ(west.easting, 343075.9375);
    EXPECT_EQ(east.easting + west.easting, 1000000);
    EXPECT_EQ(east.northing, west.northing);
    EXPECT_GT(east.easting, 500000);
    EXPECT_LT(west.easting, 500000);
}

TEST(GeoToUtm, SinglePrecisionIsVisibleInTheDisplayedCentimetres) {
    // Carried entirely in double, the same series shows other centimetres. The
    // all-double values come from tools/reference/tirasol_reference.py
    // (forward(..., sgl=lambda x: x)); `search-double` lists such points.
    const struct {
        GeoPoint point;
        double zone;
        const char* shown;
        const char* shownInDouble;
        const char* why;
    } cases[] = {
        {{24.5, -(104 + 2.0 / 3)}, 13, "2709470.75", "2709470.68", "the typical point"},
        {{20, -104}, 13, "2211662", "2211662.03", "20° N, 1° east of the meridian"},
        {{20, -104 - 11.0 / 60}, 13, "2211558", "2211558.03", "20° N, 104° 11' W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string shown = numberToText(roundHalfUp(geoToUtm(c.point, c.zone).northing, 2));
        EXPECT_EQ(shown, c.shown);
        EXPECT_NE(shown, c.shownInDouble);
    }
}

TEST(GeoToUtm, SinglePrecisionStepsOfTheResults) {
    // Between 2^21 and 2^22 m (about 19° to 38° N) a single steps by 0.25 m;
    // between 2^19 and 2^20 m (eastings east of the meridian) by 0.0625 m.
    for (double latitude = 19.5; latitude < 37.9; latitude += 0.7) {
        for (double offset = 0.3; offset < 3; offset += 0.37) {
            SCOPED_TRACE(testing::Message() << latitude << " N, " << offset << "° east of 105° W");
            const UtmPoint utm = geoToUtm({latitude, -105 + offset}, 13);
            ASSERT_GE(utm.northing, 2097152);
            ASSERT_LT(utm.northing, 4194304);
            EXPECT_EQ(std::fmod(utm.northing, 0.25), 0) << utm.northing;
            ASSERT_GE(utm.easting, 524288);
            EXPECT_EQ(std::fmod(utm.easting, 0.0625), 0) << utm.easting;
        }
    }
}

TEST(GeoToUtm, AbsurdLongitudesGiveNonFiniteResults) {
    // Negative longitude minutes pass the window's tests and move the point
    // east without bound; A⁶ then overflows. The caller refuses non-finite
    // results, so they must not come back finite.
    const struct {
        DmsAngle longitude;
        const char* why;
    } cases[] = {
        {{-104, -1e40, 0}, "minutes -1e40: A is a finite single, the series overflows"},
        {{-104, 0, -1e300}, "seconds -1e300: A beyond the single range"},
        {{-104, -std::numeric_limits<double>::infinity(), 0}, "minutes typed past the double range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const UtmPoint utm = geoToUtm({24.5, westDmsToDegrees(c.longitude)}, 13);
        EXPECT_FALSE(std::isfinite(utm.easting) && std::isfinite(utm.northing))
            << utm.easting << ' ' << utm.northing;
    }
}

}  // namespace
}  // namespace tirasol

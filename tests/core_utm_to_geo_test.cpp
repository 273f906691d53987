// Inverse Transverse Mercator on Clarke 1866 (NAD27) and the split of its
// results into whole degrees, minutes and seconds.
#include "core/utm_to_geo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geo_to_utm.h"
#include "core/rounding.h"
#include "core/zones.h"

namespace tirasol {
namespace {

struct InverseCase {
    UtmPoint utm;
    double latitude;  // reference script, degrees
    double longitude;
    DmsAngle latitudeDms;
    DmsAngle longitudeDms;
    double projLatitude;  // cs2cs -I, 10 decimals
    double projLongitude;
    const char* why;
};

// Reference: tools/reference/tirasol_reference.py inverse E N ZONE
// PROJ:     echo "E N" | cs2cs -I +proj=longlat +ellps=clrk66 +to +proj=utm +zone=Z +ellps=clrk66 -f %.10f
const InverseCase inverseCases[] = {
    {{500000, 2709470.75, 13}, 24.500368371222663, -105.0, {24, 30, 1}, {-105, 0, 0}, 24.5003686883, -105.0,
     "on the origin meridian: the footpoint latitude alone"},
    {{533772.125, 2709470.75, 13}, 24.500000408813357, -104.66666665212867, {24, 30, 0}, {-104, 39, 59},
     24.5000007259, -104.6666666473, "the typical point back: 40' comes back as 39' 59\" because seconds are cut"},
    {{431234.56, 2345678.9, 14}, 21.212566559630034, -99.66258029659262, {21, 12, 45}, {-99, 39, 45}, 21.2125668337,
     -99.6625803063, "west of the meridian, centimetres typed"},
    {{612345.67, 3456789.01, 12}, 31.241564707323356, -109.82026627834871, {31, 14, 29}, {-109, 49, 12},
     31.2415651144, -109.8202662613, "east of the meridian, zone 12"},
    {{250000, 1600000, 16}, 14.462109705200202, -89.31913396468298, {14, 27, 43}, {-89, 19, 8}, 14.4621098918,
     -89.3191339986, "far west of the meridian, low latitude"},
    {{700000, 3600000, 11}, 32.52103575899497, -114.87072135125004, {32, 31, 15}, {-114, 52, 14}, 32.5210361835,
     -114.8707213207, "far east of the meridian, high latitude"},
    {{350000, 2000000, 15}, 18.084591221727628, -94.41747012175507, {18, 5, 4}, {-94, 25, 2}, 18.0845914552,
     -94.4174701426, "zone 15"},
    {{520000, 1000000, 18}, 9.047086836525025, -74.8180183856007, {9, 2, 49}, {-74, 49, 4}, 9.0470869533,
     -74.8180183829, "zone 18, south of the country"},
};

class UtmToGeoTest : public testing::TestWithParam<InverseCase> {};

TEST_P(UtmToGeoTest, ReproducesTheSeries) {
    // 1e-12 degrees is 0.1 µm on the ground: the same formula in the same order.
    const InverseCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const GeoPoint point = utmToGeo(c.utm);
    EXPECT_NEAR(point.latitude, c.latitude, 1e-12);
    EXPECT_NEAR(point.longitude, c.longitude, 1e-12);
}

TEST_P(UtmToGeoTest, SplitsIntoWholeDegreesMinutesSeconds) {
    const InverseCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const GeoPoint point = utmToGeo(c.utm);
    const DmsAngle latitude = latitudeToDms(point.latitude);
    const DmsAngle longitude = longitudeToDms(point.longitude);
    EXPECT_EQ(latitude.degrees, c.latitudeDms.degrees);
    EXPECT_EQ(latitude.minutes, c.latitudeDms.minutes);
    EXPECT_EQ(latitude.seconds, c.latitudeDms.seconds);
    EXPECT_EQ(longitude.degrees, c.longitudeDms.degrees);
    EXPECT_EQ(longitude.minutes, c.longitudeDms.minutes);
    EXPECT_EQ(longitude.seconds, c.longitudeDms.seconds);
}

TEST_P(UtmToGeoTest, AgreesWithProj) {
    // Latitude within 5e-7° (5.5 cm): the seven-decimal pi alone moves it by
    // about 1.3e-8 of its value, up to 4.3e-7° at 33° N. Longitude within
    // 1e-7° (1 cm at these latitudes).
    const InverseCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const GeoPoint point = utmToGeo(c.utm);
    EXPECT_NEAR(point.latitude, c.projLatitude, 5e-7);
    EXPECT_NEAR(point.longitude, c.projLongitude, 1e-7);
}

TEST_P(UtmToGeoTest, SevenDecimalPiShowsInTheLatitude) {
    // Against PROJ's full-precision pi, the latitude comes out smaller by
    // (1.29 to 1.31)e-8 of its value; with the full-precision constant the
    // same series would sit about 0.18e-8 above PROJ instead. So the relative
    // shortfall tells which constant was used.
    const InverseCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const double shortfall = (c.projLatitude - utmToGeo(c.utm).latitude) / c.projLatitude;
    EXPECT_GT(shortfall, 1.0e-8);
    EXPECT_LT(shortfall, 1.6e-8);
}

INSTANTIATE_TEST_SUITE_P(Points, UtmToGeoTest, testing::ValuesIn(inverseCases));

TEST(UtmToGeo, FalseEastingGivesTheOriginMeridianExactly) {
    // x = 0 makes D = 0: every longitude term vanishes.
    for (int zone = 10; zone <= 18; ++zone) {
        for (const double northing : {1.0, 1600000.0, 2709470.75, 3700000.0}) {
            SCOPED_TRACE(testing::Message() << "zone " << zone << ", N " << northing);
            const GeoPoint point = utmToGeo({500000, northing, static_cast<double>(zone)});
            EXPECT_EQ(point.longitude, zoneOriginLongitude(zone));
        }
    }
    const DmsAngle longitude = longitudeToDms(utmToGeo({500000, 2709470.75, 13}).longitude);
    EXPECT_EQ(longitude.degrees, -105);
    EXPECT_EQ(longitude.minutes, 0);
    EXPECT_EQ(longitude.seconds, 0);
    EXPECT_EQ(utmToGeo({500000, 2709470.75, 0}).longitude, -183) << "no zone range test";
}

TEST(UtmToGeo, NegativeNorthingGivesNegativeLatitude) {
    const GeoPoint point = utmToGeo({500000, -100000, 13});
    EXPECT_LT(point.latitude, 0);
    EXPECT_NEAR(point.latitude, -utmToGeo({500000, 100000, 13}).latitude, 1e-12) << "odd in the northing";
}

TEST(UtmToGeo, RoundTripFromTheForwardProjection) {
    // Forward, rounded to the displayed centimetres, then back: the two
    // directions use different meridian arcs and the grid values are single
    // precision, yet the point returns within 0.01" (31 cm of latitude); the
    // worst here is near 0.0055" (17 cm).
    for (double latitude = 14; latitude <= 33; latitude += 0.5) {
        for (double offset = -3; offset <= 3; offset += 0.25) {
            const GeoPoint start{latitude, -105 + offset};
            SCOPED_TRACE(testing::Message() << start.latitude << ' ' << start.longitude);
            const UtmPoint utm = geoToUtm(start, 13);
            const GeoPoint back = utmToGeo({roundHalfUp(utm.easting, 2), roundHalfUp(utm.northing, 2), 13});
            EXPECT_NEAR(back.latitude, start.latitude, 0.01 / 3600);
            EXPECT_NEAR(back.longitude, start.longitude, 0.01 / 3600);
        }
    }
}

TEST(UtmToGeo, HugeEastingIsNotFinite) {
    // D⁶ overflows for an easting of 1e60 and beyond; the window refuses such
    // results, so they must not come back as finite numbers.
    for (const double easting : {1e60, 1e300, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(easting);
        const GeoPoint point = utmToGeo({easting, 2709470.75, 13});
        EXPECT_FALSE(std::isfinite(point.latitude) && std::isfinite(point.longitude));
    }
}

// ---------------------------------------------------------------------------
// Splitting decimal degrees

struct SplitCase {
    double value;
    DmsAngle expected;
    const char* why;
};

void expectSplit(const DmsAngle& got, const SplitCase& c) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(got.degrees, c.expected.degrees);
    EXPECT_EQ(got.minutes, c.expected.minutes);
    EXPECT_EQ(got.seconds, c.expected.seconds);
}

TEST(LatitudeToDms, FloorsAndCuts) {
    const SplitCase cases[] = {
        {10.5, {10, 30, 0}, "half a degree"},
        {24 + (30 + 18.9 / 60) / 60, {24, 30, 18}, "18.9 seconds are cut, not rounded"},
        {25 - 1e-8, {24, 59, 59}, "a hair below 25°: no carry into the next unit"},
        {-0.5, {-1, 30, 0}, "floor rule: the remainder counts upward from -1°"},
        {5.25, {5, 15, 0}, "single-digit degrees"},
        {0, {0, 0, 0}, "the equator"},
        {-1e-17, {-1, 59, 59}, "the remainder rounds to 1: still not 60 minutes"},
        {-0x1p-54, {-1, 59, 59}, "the largest such latitude"},
    };
    for (const SplitCase& c : cases) expectSplit(latitudeToDms(c.value), c);
}

TEST(LongitudeToDms, TruncatesAndTakesTheMagnitude) {
    const SplitCase cases[] = {
        {-10.5, {-10, 30, 0}, "west: negative degrees, positive minutes"},
        {-(105 + (40 + 16.7 / 60) / 60), {-105, 40, 16}, "seconds cut, sign only on the degrees"},
        {-(104 + 2.0 / 3), {-104, 40, 0}, "-104° 40' exactly in double"},
        {-(75 - 1e-8), {-74, 59, 59}, "a hair short of -75°: no carry"},
        {-0.5, {0, 30, 0}, "less than a degree west: the degrees are 0"},
        {10.5, {10, 30, 0}, "east longitudes split like latitudes"},
    };
    for (const SplitCase& c : cases) expectSplit(longitudeToDms(c.value), c);
}

}  // namespace
}  // namespace tirasol

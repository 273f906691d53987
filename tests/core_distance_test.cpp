// Distance and azimuth between stations: haversine central angle on a sphere
// of the Gaussian mean radius, cotangent azimuth with the quadrant taken from
// the coordinates.
//
// Exact values: tools/reference/tirasol_reference.py distance LAT1 LON1 LAT2 LON2 [clarke]
// Geodesics:   echo "LAT1 LON1 LAT2 LON2" | GeodSolve -i   (WGS84)
#include "core/distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <string>

#include "core/angles.h"
#include "core/number_to_text.h"
#include "core/rounding.h"

namespace tirasol {
namespace {

// Stations used below, as the window forms them from degrees, minutes, seconds.
const GeoPoint mexicoCity{dmsToDegrees({19, 26, 0}), westDmsToDegrees({-99, 8, 0})};
const GeoPoint guadalajara{dmsToDegrees({20, 40, 0}), westDmsToDegrees({-103, 20, 0})};
const GeoPoint tuxtla{dmsToDegrees({16, 45, 30}), westDmsToDegrees({-93, 7, 0})};
const GeoPoint monterrey{dmsToDegrees({25, 40, 0}), westDmsToDegrees({-100, 18, 0})};
const GeoPoint cancun{dmsToDegrees({21, 0, 0}), westDmsToDegrees({-86, 50, 0})};
const GeoPoint tijuana{dmsToDegrees({32, 31, 0}), westDmsToDegrees({-117, 2, 0})};

struct LineCase {
    GeoPoint first;
    GeoPoint second;
    double wgsKm;      // reference script, exact double
    double clarkeKm;   // likewise
    double azimuth;    // four decimals; the same on both ellipsoids
    const char* distanceText;  // the WGS84 distance as the window writes it
    const char* azimuthText;
    const char* why;
};

const LineCase lineCases[] = {
    {mexicoCity, cancun, 1292.995339092, 1292.97253961, 80.1672, "1292.995339092", "80.1672",
     "north-east: Ar itself"},
    {mexicoCity, tuxtla, 700.84488991, 700.831335785, 114.1094, "700.84488991", "114.1094", "south-east: 180 - Ar"},
    {cancun, mexicoCity, 1292.995339092, 1292.97253961, 264.4325, "1292.995339092", "264.4325",
     "south-west: 180 + Ar; not the forward azimuth + 180"},
    {mexicoCity, guadalajara, 458.960637798, 458.952480713, 288.0717, "458.960637798", "288.0717",
     "north-west: 360 - Ar"},
    {guadalajara, mexicoCity, 458.960637798, 458.952480713, 106.6311, "458.960637798", "106.6311",
     "the same line reversed: south-east"},
    {tuxtla, monterrey, 1236.848868851, 1236.828117712, 324.308, "1236.848868851", "324.308",
     "north-west, azimuth with three decimals shown"},
    {monterrey, cancun, 1466.8539950900001, 1466.832219016, 107.9045, "1466.85399509", "107.9045",
     "south-east, distance with eight decimals shown"},
    {cancun, tijuana, 3242.75468158, 3242.717606401, 299.5703, "3242.75468158", "299.5703",
     "a long line across the country"},
};

class DistanceTest : public testing::TestWithParam<LineCase> {};

TEST_P(DistanceTest, WgsDistanceAndAzimuth) {
    const LineCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const DistanceAzimuth result = geoDistanceAzimuth(c.first, c.second, wgs84Grs80);
    EXPECT_EQ(result.distanceKm, c.wgsKm);
    ASSERT_TRUE(result.hasAzimuth);
    EXPECT_NEAR(result.azimuthDeg, c.azimuth, 1e-9);
    EXPECT_EQ(numberToText(result.distanceKm), c.distanceText);
    EXPECT_EQ(numberToText(result.azimuthDeg), c.azimuthText);
}

TEST_P(DistanceTest, EllipsoidChangesOnlyTheDistance) {
    const LineCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const DistanceAzimuth wgs = geoDistanceAzimuth(c.first, c.second, wgs84Grs80);
    const DistanceAzimuth clarke = geoDistanceAzimuth(c.first, c.second, clarke1866);
    EXPECT_EQ(clarke.distanceKm, c.clarkeKm);
    EXPECT_NE(clarke.distanceKm, wgs.distanceKm);
    EXPECT_EQ(clarke.hasAzimuth, wgs.hasAzimuth);
    EXPECT_EQ(clarke.azimuthDeg, wgs.azimuthDeg);
}

TEST_P(DistanceTest, SwappingTheStationsKeepsTheDistance) {
    const LineCase& c = GetParam();
    SCOPED_TRACE(c.why);
    EXPECT_EQ(geoDistanceAzimuth(c.second, c.first, wgs84Grs80).distanceKm,
              geoDistanceAzimuth(c.first, c.second, wgs84Grs80).distanceKm);
}

TEST_P(DistanceTest, AtMostNineDecimalsInKilometres) {
    // Micrometres then / 1000: the kilometre value times 1e9 is a whole number
    // up to the last bit of the division.
    const LineCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const double km = geoDistanceAzimuth(c.first, c.second, wgs84Grs80).distanceKm;
    const double micrometres = km * 1e9;
    EXPECT_NEAR(micrometres, std::round(micrometres), 1e-3);
    const std::string text = numberToText(km);
    EXPECT_LE(text.size() - text.find('.') - 1, 9u) << text;
}

INSTANTIATE_TEST_SUITE_P(Lines, DistanceTest, testing::ValuesIn(lineCases));

TEST(Distance, QuadrantsFollowTheCoordinates) {
    // Around a centre station, a second station in each direction.
    const GeoPoint centre{20, -100};
    const struct {
        GeoPoint second;
        double low, high;
        const char* why;
    } cases[] = {
        {{21, -99}, 0, 90, "north-east"},
        {{19, -99}, 90, 180, "south-east"},
        {{19, -101}, 180, 270, "south-west"},
        {{21, -101}, 270, 360, "north-west"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const DistanceAzimuth result = geoDistanceAzimuth(centre, c.second, wgs84Grs80);
        ASSERT_TRUE(result.hasAzimuth);
        EXPECT_GT(result.azimuthDeg, c.low);
        EXPECT_LT(result.azimuthDeg, c.high);
    }
}

TEST(Distance, NoAzimuthOnEqualLatitudesOrLongitudes) {
    const struct {
        GeoPoint first, second;
        double wgsKm;  // reference script
        const char* why;
    } cases[] = {
        {{20, -100}, {20, -100}, 0, "identical stations"},
        {{20, -100}, {20, -101}, 104.33693028, "equal latitudes"},
        {{20, -100}, {21, -100}, 111.037422949, "equal longitudes: would divide by sin 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const DistanceAzimuth result = geoDistanceAzimuth(c.first, c.second, wgs84Grs80);
        EXPECT_EQ(result.distanceKm, c.wgsKm);
        EXPECT_FALSE(result.hasAzimuth);
    }
}

TEST(Distance, AzimuthRoundingToZero) {
    // A second station a ten-millionth of a degree off due north: |A0| is
    // below 0.00005°, so Ar is 0. The north-west row gives 360, the north-east
    // row 0.
    const DistanceAzimuth northWest = geoDistanceAzimuth({20, -100}, {21, -100.0000001}, wgs84Grs80);
    ASSERT_TRUE(northWest.hasAzimuth);
    EXPECT_EQ(northWest.azimuthDeg, 360);
    EXPECT_EQ(numberToText(northWest.azimuthDeg), "360");

    const DistanceAzimuth northEast = geoDistanceAzimuth({20, -100.0000001}, {21, -100}, wgs84Grs80);
    ASSERT_TRUE(northEast.hasAzimuth);
    EXPECT_EQ(northEast.azimuthDeg, 0);
    EXPECT_EQ(numberToText(northEast.azimuthDeg), "0");
}

TEST(Distance, CotangentExactlyZeroMeansDueEastOrWest) {
    // tan φ2 = tan φ1 cos Δλ puts the great circle due east of the first
    // station. With φ1 = 1°, Δλ = 2° this φ2 makes T come out as exactly 0 in
    // double (found by the reference script): azimuth 90 before the quadrant.
    const double phi2 = 0.9993909506097682;
    const DistanceAzimuth east = geoDistanceAzimuth({1, -100}, {phi2, -98}, wgs84Grs80);
    ASSERT_TRUE(east.hasAzimuth);
    EXPECT_EQ(east.azimuthDeg, 90) << "south-east row: 180 - 90";
    EXPECT_EQ(east.distanceKm, 221.859199214);
    const DistanceAzimuth west = geoDistanceAzimuth({1, -98}, {phi2, -100}, wgs84Grs80);
    ASSERT_TRUE(west.hasAzimuth);
    EXPECT_EQ(west.azimuthDeg, 270) << "south-west row: 180 + 90";
}

TEST(Distance, AntipodalStationsStayFinite) {
    // h reaches 1: the quotient √h / √(1 − h) is infinite and the central angle
    // is pi; half the circumference of the sphere of the equator's mean radius.
    const DistanceAzimuth half = geoDistanceAzimuth({0, 0}, {0, -180}, wgs84Grs80);
    EXPECT_EQ(half.distanceKm, 19970.326371023);
    EXPECT_FALSE(half.hasAzimuth);

    const DistanceAzimuth nearly = geoDistanceAzimuth({1e-6, 0}, {0, -179.9999999}, wgs84Grs80);
    EXPECT_TRUE(std::isfinite(nearly.distanceKm));
    EXPECT_NEAR(nearly.distanceKm, 19970.326371023, 1e-6);
    ASSERT_TRUE(nearly.hasAzimuth);
    EXPECT_TRUE(std::isfinite(nearly.azimuthDeg));
    EXPECT_GE(nearly.azimuthDeg, 0);
    EXPECT_LE(nearly.azimuthDeg, 360);
}

// The computation must stay the plain formula bit for bit whatever is done to
// make it faster; this is that formula, written out in one piece, over random
// stations of the distance window's range and over stations on whole seconds,
// where exact halves in the last decimal occur.
DistanceAzimuth plainFormula(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid) {
    const auto radians = [](double degrees) { return degreesToRadians(degrees, distancePi); };
    const double deltaLambda = std::fabs(first.longitude - second.longitude);
    const double deltaPhi = std::fabs(first.latitude - second.latitude);
    DistanceAzimuth result;
    const double h = std::min(1.0, std::pow(std::sin(radians(deltaPhi / 2)), 2) +
                                       std::cos(radians(second.latitude)) * std::cos(radians(first.latitude)) *
                                           std::pow(std::sin(radians(deltaLambda / 2)), 2));
    const double c = 2 * std::atan(std::sqrt(h) / std::sqrt(1 - h));
    const double metres =
        ((((c * 180) / distancePi) * gaussianMeanRadius(ellipsoid, (first.latitude + second.latitude) / 2)) *
         distancePi) /
        180;
    result.distanceKm = roundHalfUp(metres, 6) / 1000;
    if (first.latitude != second.latitude && first.longitude != second.longitude) {
        const double T = std::cos(radians(first.latitude)) * std::tan(radians(second.latitude)) *
                             (1 / std::sin(radians(deltaLambda))) -
                         std::sin(radians(first.latitude)) * (1 / std::tan(radians(deltaLambda)));
        const double Ar = std::fabs(roundHalfUp((std::atan(1 / T) * 180) / distancePi, 4));
        const bool north = first.latitude < second.latitude;
        const bool east = first.longitude < second.longitude;
        result.hasAzimuth = true;
        result.azimuthDeg = north ? (east ? Ar : 360 - Ar) : (east ? 180 - Ar : 180 + Ar);
    }
    return result;
}

TEST(Distance, EqualsThePlainFormulaBitForBit) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> latitude(0, 89);
    std::uniform_real_distribution<double> longitude(-180, 0);
    std::uniform_int_distribution<int> wholeSeconds(0, 89 * 3600);
    int differing = 0;
    for (int i = 0; i < 200'000; ++i) {
        GeoPoint a{latitude(random), longitude(random)};
        GeoPoint b{latitude(random), longitude(random)};
        if (i % 2 == 1) {
            a = {wholeSeconds(random) / 3600.0, -wholeSeconds(random) / 3600.0};
            b = {wholeSeconds(random) / 3600.0, -wholeSeconds(random) / 3600.0};
        }
        if (i % 97 == 0) b.latitude = a.latitude;
        for (const Ellipsoid* ellipsoid : {&wgs84Grs80, &clarke1866}) {
            const DistanceAzimuth got = geoDistanceAzimuth(a, b, *ellipsoid);
            const DistanceAzimuth want = plainFormula(a, b, *ellipsoid);
            const bool same = std::memcmp(&got.distanceKm, &want.distanceKm, sizeof(double)) == 0 &&
                              got.hasAzimuth == want.hasAzimuth &&
                              (!want.hasAzimuth ||
                               std::memcmp(&got.azimuthDeg, &want.azimuthDeg, sizeof(double)) == 0);
            if (!same && ++differing <= 5) {
                ADD_FAILURE() << std::setprecision(17) << a.latitude << ' ' << a.longitude << " to " << b.latitude
                              << ' ' << b.longitude << ": " << got.distanceKm << ' ' << got.azimuthDeg
                              << " instead of " << want.distanceKm << ' ' << want.azimuthDeg;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(Distance, CloseToTheGeodesic) {
    // A sphere is not the ellipsoid: within 0.5 % in distance and 0.5° in
    // azimuth of GeographicLib's geodesic over these lines.
    //   echo "19.433333333333334 -99.13333333333334 20.666666666666668 -103.33333333333333" | GeodSolve -i
    //   echo "19.433333333333334 -99.13333333333334 16.758333333333333 -93.11666666666666" | GeodSolve -i
    //   echo "21 -86.83333333333333 32.516666666666666 -117.03333333333333" | GeodSolve -i
    const struct {
        GeoPoint first, second;
        double km, azimuth;
    } cases[] = {
        {mexicoCity, guadalajara, 460.081820, 360 - 72.02479779},
        {mexicoCity, tuxtla, 702.213834, 113.97619923},
        {cancun, tijuana, 3248.770910, 360 - 60.53872004},
    };
    for (const auto& c : cases) {
        const DistanceAzimuth result = geoDistanceAzimuth(c.first, c.second, wgs84Grs80);
        EXPECT_NEAR(result.distanceKm, c.km, c.km * 0.005);
        EXPECT_NEAR(result.azimuthDeg, c.azimuth, 0.5);
    }
}

TEST(GaussianMeanRadius, SquareRootOfTheTwoRadii) {
    // At the equator M = a(1 − e²) and N = a, so R = a √(1 − e²), the semi-
    // minor axis for these eccentricities; at 90° M = N = a / √(1 − e²).
    EXPECT_NEAR(gaussianMeanRadius(wgs84Grs80, 0), 6378137 * std::sqrt(1 - 0.00669438), 1e-6);
    EXPECT_NEAR(gaussianMeanRadius(clarke1866, 90), 6378206.4 / std::sqrt(1 - 0.00676866), 1e-6);
    // Reference script values.
    EXPECT_NEAR(gaussianMeanRadius(wgs84Grs80, 45), 6378101.030162465, 1e-6);
    EXPECT_NEAR(gaussianMeanRadius(clarke1866, 45), 6378169.624357487, 1e-6);
}

}  // namespace
}  // namespace tirasol

// Each result beside its exact value: the differences in a student's units
// and the sentence that names a known cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "core/angles.h"
#include "core/distance.h"
#include "core/zones.h"
#include "core/geo_to_utm.h"
#include "core/rounding.h"
#include "core/utm_to_geo.h"
#include "exact/comparison.h"
#include "forms/common/causes.h"

namespace tirasol {
namespace {

const GeoPoint typical{24.5, -(104 + 2.0 / 3)};

// The easting and northing as the window shows them, rounded to centimetres.
[[nodiscard]] UtmPoint geoToUtmShown(const GeoPoint& point, double zone) {
    const UtmPoint utm = geoToUtm(point, zone);
    return {roundHalfUp(utm.easting, 2), roundHalfUp(utm.northing, 2), zone};
}

[[nodiscard]] bool mentions(const std::string& sentence, const char* words) {
    return sentence.find(words) != std::string::npos;
}

TEST(SinglePrecisionStep, GrowsWithTheMagnitude) {
    const struct {
        double value, step;
        const char* why;
    } cases[] = {
        {2709470.75, 0.25, "northings from 2^21 to 2^22 m, 19° to 38° N"},
        {1500000, 0.125, "northings from 2^20 m"},
        {5000000, 0.5, "northings beyond 2^22 m"},
        {533772.13, 0.0625, "eastings east of 2^19 m"},
        {466227.88, 0.03125, "eastings west of 2^19 m"},
    };
    for (const auto& c : cases) EXPECT_EQ(singlePrecisionStep(c.value), c.step) << c.why;
}

TEST(Accuracy, TypicalGeoToUtmWithinTheSinglePrecisionSteps) {
    // TransverseMercatorProj: x = 33772.123234, y = 2709470.664637.
    const auto rows = compareGeoToUtm(typical, 13, 533772.13, 2709470.75);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(quantityName(rows[0].quantity), "Este");
    EXPECT_NEAR(rows[0].exact, 533772.123234, 1e-6);
    EXPECT_NEAR(rows[0].differences.at(0).value, 0.006766, 1e-6);
    EXPECT_EQ(rows[0].differences.at(0).unit, "m");
    EXPECT_TRUE(mentions(causeSentence(rows[0]), "pasos de 0.0625 m")) << causeSentence(rows[0]);
    EXPECT_EQ(quantityName(rows[1].quantity), "Norte");
    EXPECT_NEAR(rows[1].differences.at(0).value, 0.085363, 1e-6);
    // 0.085 m: 0.074 m of rounding what is shown, 0.011 m of method, nearly
    // all of it the numerical meridian arc.
    EXPECT_EQ(causeSentence(rows[1]),
              "Redondeo de lo mostrado (precisión simple, en pasos de 0.25 m a esta magnitud, y centímetros): mayor en "
              "0.074 m que el valor del método. Método: mayor en 0.011 m que el exacto: el arco de meridiano numérico, "
              "mayor en 0.011 m.");
}

// Two lines where a bound would blame the wrong thing, and the measured parts
// name the right one: at 3.44° from the origin meridian, 0.125 m of the
// northing's 0.136 m is the rounding of what is shown and the rest is the
// meridian arc, not the series; at 2.55°, the double-precision easting is
// already 0.015 m off, mostly the values rounded to single precision on the
// way, and the rounding of what is shown brings it back a little.
TEST(MeasuredCauses, TheRightPartsOfTwoDifferencesAreNamed) {
    const GeoPoint first{dmsToDegrees({25, 51, 34.8391}), westDmsToDegrees({-102, 26, 19.8845})};
    const UtmPoint firstShown = geoToUtmShown(first, 14);
    const auto firstRows = compareGeoToUtm(first, 14, firstShown.easting, firstShown.northing);
    EXPECT_NEAR(firstRows[1].differences[0].value, 0.1362, 1e-4);
    EXPECT_EQ(causeSentence(firstRows[1]),
              "Redondeo de lo mostrado (precisión simple, en pasos de 0.25 m a esta magnitud, y centímetros): mayor en "
              "0.125 m que el valor del método. Método: mayor en 0.011 m que el exacto: el arco de meridiano numérico, "
              "mayor en 0.011 m.");

    const GeoPoint second{dmsToDegrees({17, 0, 20.3362}), westDmsToDegrees({-114, 26, 46.6922})};
    const UtmPoint secondShown = geoToUtmShown(second, 11);
    const auto secondRows = compareGeoToUtm(second, 11, secondShown.easting, secondShown.northing);
    EXPECT_NEAR(secondRows[0].differences[0].value, 0.0127, 1e-4);
    EXPECT_EQ(causeSentence(secondRows[0]),
              "Redondeo de lo mostrado (precisión simple, en pasos de 0.0625 m a esta magnitud, y centímetros): menor "
              "en 0.003 m que el valor del método. Método: mayor en 0.015 m que el exacto: los valores en precisión "
              "simple del camino (A, C, 72C, 9C, 600C), mayor en 0.012 m; π = 3.1415927, mayor en 0.004 m.");
}

TEST(Accuracy, FarFromTheOriginMeridianTheSeriesIsBlamed) {
    // Ciudad Juárez projected in zone 12 (origin −111°), 4.6° east of it.
    const GeoPoint juarez{31.7, -106.4};
    const UtmPoint utm = geoToUtmShown(juarez, 12);
    const auto rows = compareGeoToUtm(juarez, 12, utm.easting, utm.northing);
    for (const Comparison& row : rows) {
        EXPECT_TRUE(mentions(causeSentence(row), "a 4.6° del meridiano de origen")) << causeSentence(row);
        EXPECT_TRUE(mentions(causeSentence(row), "pierde exactitud")) << causeSentence(row);
    }
}

TEST(Accuracy, UtmToGeoNamesTheSecondsCutAndThePiValue) {
    const UtmPoint utm{533772.13, 2709470.75, 13};
    const GeoPoint computed = utmToGeo(utm);
    const auto rows = compareUtmToGeo(utm, computed, latitudeToDms(computed.latitude),
                                      longitudeToDms(computed.longitude));
    ASSERT_EQ(rows.size(), 4u);
    // TransverseMercatorProj -r: 24.500000407... and -104.666666660... (see core_exact_test.cpp).
    EXPECT_EQ(quantityName(rows[0].quantity), "Latitud calculada");
    ASSERT_EQ(rows[0].differences.size(), 2u);
    EXPECT_EQ(rows[0].differences[0].unit, "″");
    EXPECT_EQ(rows[0].differences[1].unit, "m");
    EXPECT_LT(std::fabs(rows[0].differences[1].value), 0.1) << "a few centimetres";
    EXPECT_EQ(causeSentence(rows[0]),
              "Método: menor en 0.040 m (sobre el terreno) que el exacto: π = 3.1415927, menor en 0.040 m.");
    EXPECT_EQ(causeSentence(rows[1]), "Método: coincide con el exacto al milímetro (sobre el terreno).");

    // The window shows −104° 39′ 59″: 0.99977″ of longitude are cut, some 28 m.
    EXPECT_EQ(quantityName(rows[3].quantity), "Longitud mostrada (g m s)");
    EXPECT_NEAR(rows[3].program, -(104 + 39 / 60.0 + 59 / 3600.0), 1e-12);
    EXPECT_NEAR(rows[3].differences[0].value, 0.9998, 1e-3) << "the shown longitude lies east";
    EXPECT_NEAR(rows[3].differences[1].value, 28.2, 0.1);
    EXPECT_TRUE(mentions(causeSentence(rows[3]), "se truncan")) << causeSentence(rows[3]);
    EXPECT_TRUE(mentions(causeSentence(rows[3]), "descarta 0.99977″")) << causeSentence(rows[3]);
}

TEST(Accuracy, DistanceOnTheSphereOfTheMeanRadius) {
    // GeodSolve -i: 64840.809326 m, azimuth −31.263173°.
    const GeoPoint second{25, -105};
    const DistanceAzimuth program = geoDistanceAzimuth(typical, second, wgs84Grs80);
    const auto rows = compareDistanceAzimuth(typical, second, wgs84Grs80, program);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0].exact, 64.840809326, 1e-9);
    EXPECT_NEAR(rows[0].differences.at(0).value, 82.96, 0.01);
    EXPECT_EQ(rows[0].differences.at(1).unit, "‰");
    EXPECT_NEAR(rows[0].differences.at(1).value, 1.279, 0.001);
    EXPECT_TRUE(mentions(causeSentence(rows[0]), "esfera de radio R =")) << causeSentence(rows[0]);
    EXPECT_NEAR(rows[1].exact, 360 - 31.263173, 1e-6);
    EXPECT_NEAR(rows[1].differences.at(0).value, 328.8777 - (360 - 31.26317276), 1e-6);
    EXPECT_TRUE(mentions(causeSentence(rows[1]), "sobre la esfera")) << causeSentence(rows[1]);
}

TEST(Accuracy, AzimuthInAnotherQuadrantIsSaidPlainly) {
    // 20° N 110° W to 19.99° N 90° W: the second station lies a little south,
    // so the rule puts the azimuth in the south-east, but the geodesic leaves
    // northward of east (GeodSolve: 86.579°).
    const GeoPoint first{20, -110};
    const GeoPoint second{19.99, -90};
    const DistanceAzimuth program = geoDistanceAzimuth(first, second, wgs84Grs80);
    EXPECT_GT(program.azimuthDeg, 90);
    const auto rows = compareDistanceAzimuth(first, second, wgs84Grs80, program);
    EXPECT_NEAR(rows[1].exact, 86.57945642, 1e-8);
    EXPECT_TRUE(mentions(causeSentence(rows[1]), "cae en el cuadrante noreste")) << causeSentence(rows[1]);
    EXPECT_TRUE(mentions(causeSentence(rows[1]), "lo pone en el sureste")) << causeSentence(rows[1]);
}

// A grid position far outside every zone, which the window accepts: the
// computed latitude lies beyond 90°, where no ground distance exists. The
// sentences leave the metres out rather than write "nan".
TEST(Accuracy, NoGroundMetresBeyondTheEllipsoidInTheSentences) {
    const UtmPoint utm{5e7, 1e7, 10};
    const GeoPoint computed = utmToGeo(utm);
    ASSERT_GT(std::fabs(computed.latitude), 90);
    const auto rows = compareUtmToGeo(utm, computed, latitudeToDms(computed.latitude),
                                      longitudeToDms(computed.longitude));
    for (const Comparison& row : rows) {
        EXPECT_FALSE(mentions(causeSentence(row), "nan")) << causeSentence(row);
        EXPECT_FALSE(mentions(causeSentence(row), "inf")) << causeSentence(row);
    }
    EXPECT_TRUE(mentions(causeSentence(rows[2]), "de la calculada.")) << causeSentence(rows[2]);
}

// The metres on the ground of a small difference of latitude or longitude
// are the arc of the meridian or parallel, which the geodesic equals there to
// well within a micrometre; larger differences take the geodesic.
TEST(Accuracy, GroundMetresOfSmallDifferencesAreTheGeodesics) {
    for (const double latitude : {0.1, 24.5, 45.0, 70.0}) {
        for (const double seconds : {0.0004, 0.9, 35.9, 36.1, 600.0}) {
            SCOPED_TRACE(std::to_string(latitude) + "° N, " + std::to_string(seconds) + "″");
            const GeoPoint exact{latitude, -105.3};
            const double degrees = seconds / 3600;
            // A UTM position whose exact inverse is `exact`, and the computed
            // point `degrees` away from it in latitude and in longitude.
            const UtmPoint utm = exactGeoToUtm(exact, 13);
            const GeoPoint computed{latitude + degrees, -105.3 - degrees};
            const auto rows = compareUtmToGeoWritten(utm, computed, {}, {}, false);
            const GeoPoint back = exactUtmToGeo(utm);
            const double alongMeridian = exactDistanceAzimuth({computed.latitude, back.longitude}, back, clarke1866).metres;
            const double alongParallel = exactDistanceAzimuth({back.latitude, computed.longitude}, back, clarke1866).metres;
            EXPECT_NEAR(rows[0].differences[1].value, alongMeridian, 1e-6);
            EXPECT_NEAR(rows[1].differences[1].value, -alongParallel, 1e-6);
        }
    }
}

// Without the working, only the two values written are compared, and to the
// same figures as the full comparison's rows.
TEST(Accuracy, TheWrittenRowsAreTheFullComparisonsRows) {
    const UtmPoint utm{533772.13, 2709470.75, 13};
    const GeoPoint computed = utmToGeo(utm);
    const DmsAngle latitude = latitudeToDms(computed.latitude);
    const DmsAngle longitude = longitudeToDms(computed.longitude);
    const auto all = compareUtmToGeo(utm, computed, latitude, longitude);
    for (const bool shown : {false, true}) {
        const auto written = compareUtmToGeoWritten(utm, computed, latitude, longitude, shown);
        ASSERT_EQ(written.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const Comparison& full = all[(shown ? 2 : 0) + i];
            EXPECT_EQ(written[i].quantity, full.quantity);
            EXPECT_EQ(written[i].program, full.program);
            EXPECT_EQ(written[i].exact, full.exact);
            ASSERT_EQ(written[i].differences.size(), full.differences.size());
            for (std::size_t d = 0; d < full.differences.size(); ++d) {
                EXPECT_EQ(written[i].differences[d].value, full.differences[d].value);
            }
            EXPECT_EQ(written[i].cause.kind, Cause::Kind::None);
        }
    }
}

// On 10,000 random points of each conversion across the zones, each source
// of the method's part, measured on its own, adds up with the others to that
// part within a millimetre; and the rounding and the method's part make the
// difference.
TEST(MeasuredCauses, TheSourcesAddUpToTheMethodsPart) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> latitude(14, 33);
    std::uniform_real_distribution<double> longitude(-118, -86);
    double worst = 0;
    for (int i = 0; i < 10000; ++i) {
        const GeoPoint point{latitude(random), longitude(random)};
        const double zone = nearestZone(point.longitude);
        const UtmPoint shown = geoToUtmShown(point, zone);
        const auto rows = compareGeoToUtm(point, zone, shown.easting, shown.northing);
        for (const Comparison& row : rows) {
            const Breakdown& b = row.breakdown;
            ASSERT_TRUE(b.measured);
            const double residual = b.arc + b.pi + b.singleSteps + b.series - b.method;
            worst = std::max(worst, std::fabs(residual));
            ASSERT_NEAR(residual, 0, 0.001) << point.latitude << " " << point.longitude << " method " << b.method << " arc " << b.arc << " pi " << b.pi << " single " << b.singleSteps << " series " << b.series;
            ASSERT_NEAR(b.rounding + b.method, row.differences[0].value, 1e-9);
        }
    }
    std::printf("geo2utm: the sources add up to the method's part within %.2g m\n", worst);

    std::uniform_real_distribution<double> easting(166000, 834000);
    std::uniform_real_distribution<double> northing(1500000, 3700000);
    std::uniform_int_distribution<int> zones(11, 16);
    worst = 0;
    for (int i = 0; i < 10000; ++i) {
        const UtmPoint utm{easting(random), northing(random), static_cast<double>(zones(random))};
        const GeoPoint computed = utmToGeo(utm);
        const auto rows = compareUtmToGeo(utm, computed, latitudeToDms(computed.latitude),
                                          longitudeToDms(computed.longitude));
        for (const std::size_t r : {0, 1}) {
            const Breakdown& b = rows[r].breakdown;
            ASSERT_TRUE(b.measured);
            const double residual = b.arc + b.pi + b.series - b.method;
            worst = std::max(worst, std::fabs(residual));
            ASSERT_NEAR(residual, 0, 0.001) << utm.easting << " " << utm.northing << " " << utm.zone;
            ASSERT_NEAR(b.method, rows[r].differences[1].value, 0.001);
        }
    }
    std::printf("utm2geo: the sources add up to the method's part within %.2g m\n", worst);

    // Distance and azimuth: π's part, and the sphere's, which is the rest.
    std::uniform_real_distribution<double> stationLatitude(14.5, 32.7);
    std::uniform_real_distribution<double> stationLongitude(-117.1, -86.7);
    worst = 0;
    for (int i = 0; i < 10000; ++i) {
        const GeoPoint first{stationLatitude(random), stationLongitude(random)};
        const GeoPoint second{stationLatitude(random), stationLongitude(random)};
        const Ellipsoid& ellipsoid = i % 2 == 0 ? wgs84Grs80 : clarke1866;
        const auto rows = compareDistanceAzimuth(first, second, ellipsoid, geoDistanceAzimuth(first, second, ellipsoid));
        const Breakdown& d = rows[0].breakdown;
        ASSERT_TRUE(d.measured);
        worst = std::max(worst, std::fabs(d.pi + d.sphere - d.method));
        ASSERT_NEAR(d.pi + d.sphere, d.method, 0.001);
        ASSERT_NEAR(d.rounding + d.method, rows[0].differences[0].value, 1e-6);
        if (rows[1].cause.kind != Cause::Kind::SphericalAzimuth) continue;
        const Breakdown& a = rows[1].breakdown;
        ASSERT_NEAR(a.pi + a.sphere, a.method, 1e-6);
        ASSERT_NEAR(a.rounding + a.method, rows[1].differences[1].value, 1e-6);
    }
    std::printf("distance: the sources add up to the method's part within %.2g m\n", worst);
}

TEST(Accuracy, NoAzimuthHasNoDifference) {
    const GeoPoint first{20, -100};
    const GeoPoint second{20, -101};
    const DistanceAzimuth program = geoDistanceAzimuth(first, second, clarke1866);
    ASSERT_FALSE(program.hasAzimuth);
    const auto rows = compareDistanceAzimuth(first, second, clarke1866, program);
    EXPECT_TRUE(std::isnan(rows[1].program));
    EXPECT_TRUE(rows[1].differences.empty());
    EXPECT_TRUE(mentions(causeSentence(rows[1]), "no da azimut")) << causeSentence(rows[1]);
    EXPECT_GT(rows[1].exact, 270) << "due west, a little north of it";
}

}  // namespace
}  // namespace tirasol

// The shift between NAD27 and WGS 84 against PROJ: EPSG:1187's own pipeline,
// as projinfo prints it, run by cct on random points across Mexico, both
// ways; and the figures a lesson quotes for Durango.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/datum_shift.h"
#include "tests/tool_output.h"

namespace tirasol {
namespace {

std::string text(double value) {
    char out[64];
    std::snprintf(out, sizeof out, "%.17g", value);
    return out;
}

// Metres on the ground of a difference in latitude and longitude, near
// enough for a tolerance: 111.32 km a degree of latitude.
double groundMetres(const GeoPoint& a, const GeoPoint& b) {
    const double metresPerDegree = 111'320;
    const double north = (a.latitude - b.latitude) * metresPerDegree;
    const double east = (a.longitude - b.longitude) * metresPerDegree * std::cos(a.latitude * M_PI / 180);
    return std::hypot(north, east);
}

TEST(DatumShift, AgreesWithEpsg1187sPipelineRunByCct) {
    const std::string operation = testing::epsg1187Pipeline();
    ASSERT_NE(operation.find("+proj=helmert +x=-12 +y=130 +z=190"), std::string::npos) << operation;
    ASSERT_NE(operation.find("+ellps=clrk66"), std::string::npos) << operation;

    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> latitudes(epsg1187.south, epsg1187.north);
    std::uniform_real_distribution<double> longitudes(epsg1187.west, epsg1187.east);
    std::vector<GeoPoint> points;
    std::string input;
    for (int i = 0; i < 2000; ++i) {
        points.push_back({latitudes(random), longitudes(random)});
        input += text(points.back().latitude) + ' ' + text(points.back().longitude) + " 0 0\n";
    }
    for (const Frame from : {Frame::Nad27, Frame::Wgs84}) {
        SCOPED_TRACE(from == Frame::Nad27 ? "NAD27 to WGS 84" : "WGS 84 to NAD27");
        const std::string direction = from == Frame::Nad27 ? "" : " -I";
        const auto rows = testing::numbersOf(testing::toolOutput("cct -d 12" + direction + " " + operation, input));
        ASSERT_EQ(rows.size(), points.size());
        double worst = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_GE(rows[i].size(), 2u);
            const GeoPoint theirs{rows[i][0], rows[i][1]};
            worst = std::max(worst, groundMetres(shiftDatum(points[i], from), theirs));
        }
        EXPECT_LT(worst, 0.001);
    }
}

// 24° 30′ N, 104° 40′ W: the latitude moves by +0.0004029° and the longitude
// by −0.0004393°, about 63 m; and back to within a nanodegree.
TEST(DatumShift, DurangoAndBack) {
    const GeoPoint nad27{24.5, -(104 + 40.0 / 60)};
    const GeoPoint wgs84 = shiftDatum(nad27, Frame::Nad27);
    EXPECT_NEAR(wgs84.latitude - nad27.latitude, 0.0004029, 5e-8);
    EXPECT_NEAR(wgs84.longitude - nad27.longitude, -0.0004393, 5e-8);
    EXPECT_NEAR(groundMetres(nad27, wgs84), 63, 1);
    const GeoPoint back = shiftDatum(wgs84, Frame::Wgs84);
    EXPECT_NEAR(back.latitude, nad27.latitude, 1e-9);
    EXPECT_NEAR(back.longitude, nad27.longitude, 1e-9);
}

}  // namespace
}  // namespace tirasol

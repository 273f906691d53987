// Today's frame in the batch tool, through the real process: UTM on GRS80
// and WGS 84 against GeographicLib's TransverseMercatorProj, the datum
// command against EPSG:1187's own pipeline run by PROJ's cct, both ways, and
// --factors beside the working's k and γ.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/datum_shift.h"
#include "core/grid_factors.h"
#include "core/number_to_text.h"
#include "core/zones.h"
#include "tests/cli_run.h"
#include "tests/tool_output.h"

namespace tirasol::testing {
namespace {

// Checks the tool's projections and datum shift against outside programs run as child processes,
// and against fixed text and its own commands. geo2utm and utm2geo on GRS80 and WGS 84 are
// compared with GeographicLib's TransverseMercatorProj, and the datum command with PROJ's cct
// running the EPSG:1187 pipeline, each in both directions. Other tests pin --factors, datum's
// input and output forms and --explain against exact text. The random points come from generators
// with fixed seeds, so every run draws the same points. text writes a double with 15 significant
// digits for the input lines given to both sides, and the rows read back from each output are
// compared field by field within the tolerance each test states.
std::string text(double value) {
    char out[64];
    std::snprintf(out, sizeof out, "%.15g", value);
    return out;
}

// Random points of one zone over its latitudes in Mexico, within 3° 30′ of
// its origin meridian.
std::vector<GeoPoint> randomPoints(double zone, int count, unsigned seed) {
    // A fixed seed means every run tests the same points.
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> latitudes(14.5, 32.7);
    std::uniform_real_distribution<double> offsets(-farFromOriginDegrees, farFromOriginDegrees);
    std::vector<GeoPoint> points;
    // Each point's longitude is the zone's origin longitude plus the random offset.
    for (int i = 0; i < count; ++i) points.push_back({latitudes(random), zoneOriginLongitude(zone) + offsets(random)});
    return points;
}

// Pairs the name given to --ellipsoid with the flattening given to TransverseMercatorProj for the
// same ellipsoid.
struct OnFrame {
    const char* option;
    const char* flattening;  // as TransverseMercatorProj takes it
};

// Both ellipsoids share the 6378137 m semi-major axis written at 437; only the flattening differs.
constexpr OnFrame frames[] = {{"grs80", "1/298.257222101"}, {"wgs84", "1/298.257223563"}};

// GRS80 and WGS 84, both ways, to 0.1 mm and 1e-9°, with k and γ to 1e-9.
TEST(CliFrames, UtmOnGrs80AndWgs84IsTransverseMercatorProjs) {
    for (const OnFrame& frame : frames) {
        for (const double zone : {11.0, 15.0}) {
            SCOPED_TRACE(std::string(frame.option) + ", zone " + text(zone));
            // -k gives the 0.9996 scale on the central meridian, -l the zone's origin longitude,
            // -e the ellipsoid; the same string with -r at 460 runs the inverse.
            const std::string proj = "TransverseMercatorProj -k 0.9996 -p 12 -l " + text(zoneOriginLongitude(zone)) +
                                     " -e 6378137 " + frame.flattening;
            std::string input;
            // The seed is the zone number, so each zone draws its own points and both ellipsoids
            // are tested on the same ones.
            for (const GeoPoint& p : randomPoints(zone, 400, static_cast<unsigned>(zone))) {
                input += text(p.latitude) + " " + text(p.longitude) + "\n";
            }
            const auto theirs = numbersOf(toolOutput(proj, input));
            const CliRun run =
                runIn({"geo2utm", "--decimal", "--zone", text(zone), "--ellipsoid", frame.option, "--factors"}, input);
            ASSERT_EQ(run.status, 0) << run.err;
            const auto ours = numbersOf(run.out);
            ASSERT_EQ(ours.size(), theirs.size());
            std::string back;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                ASSERT_EQ(ours[i].size(), 4u);
                // TransverseMercatorProj's easting has no false easting, so it is added before
                // comparing. Its columns run x, y, γ, k, while ours run E, N, k, γ, which is why
                // indices 2 and 3 are crossed.
                EXPECT_NEAR(ours[i][0], theirs[i][0] + utmFalseEasting, 0.0001);
                EXPECT_NEAR(ours[i][1], theirs[i][1], 0.0001);
                EXPECT_NEAR(ours[i][2], theirs[i][3], 1e-9);  // k
                EXPECT_NEAR(ours[i][3], theirs[i][2], 1e-9);  // γ
                // The input to utm2geo needs the false easting, while reverseInput, built at 459
                // for the -r run, does not.
                back += text(theirs[i][0] + utmFalseEasting) + " " + text(theirs[i][1]) + "\n";
            }
            std::string reverseInput;
            for (const auto& row : theirs) reverseInput += text(row[0]) + " " + text(row[1]) + "\n";
            const auto theirsBack = numbersOf(toolOutput(proj + " -r", reverseInput));
            const CliRun reverse =
                runIn({"utm2geo", "--decimal", "--zone", text(zone), "--ellipsoid", frame.option, "--factors"}, back);
            ASSERT_EQ(reverse.status, 0) << reverse.err;
            const auto oursBack = numbersOf(reverse.out);
            ASSERT_EQ(oursBack.size(), theirsBack.size());
            for (std::size_t i = 0; i < oursBack.size(); ++i) {
                ASSERT_EQ(oursBack[i].size(), 4u);
                EXPECT_NEAR(oursBack[i][0], theirsBack[i][0], 1e-9);
                EXPECT_NEAR(oursBack[i][1], theirsBack[i][1], 1e-9);
                EXPECT_NEAR(oursBack[i][2], theirsBack[i][3], 1e-9);
                EXPECT_NEAR(oursBack[i][3], theirsBack[i][2], 1e-9);
            }
        }
    }
}

// A degree of latitude is about 111 km: 1 mm is 9e-9°.
constexpr double millimetreInDegrees = 0.001 / 111'000;

// datum --decimal against EPSG:1187's pipeline, never a bare "NAD27 to
// WGS 84" that PROJ would choose an operation for, both ways.
TEST(CliFrames, DatumIsEpsg1187sPipelineRunByCct) {
    const std::string pipeline = epsg1187Pipeline();
    // Confirms the helper returned the Helmert step with these translations before any result is
    // trusted.
    ASSERT_NE(pipeline.find("+proj=helmert +x=-12 +y=130 +z=190"), std::string::npos);
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> latitudes(epsg1187.south, epsg1187.north);
    std::uniform_real_distribution<double> longitudes(epsg1187.west, epsg1187.east);
    std::string ours;
    std::string theirs;
    for (int i = 0; i < 500; ++i) {
        const double latitude = latitudes(random);
        const double longitude = longitudes(random);
        ours += text(latitude) + " " + text(longitude) + "\n";
        // cct reads four columns, so a zero height and time are added to each point.
        theirs += text(latitude) + " " + text(longitude) + " 0 0\n";
    }
    for (const bool toWgs84 : {true, false}) {
        SCOPED_TRACE(toWgs84 ? "NAD27 to WGS 84" : "WGS 84 to NAD27");
        const CliRun run = runIn({"datum", "--decimal", "--from", toWgs84 ? "nad27" : "wgs84", "--to",
                                  toWgs84 ? "wgs84" : "nad27"},
                                 ours);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto mine = numbersOf(run.out);
        // -I runs the pipeline in reverse for WGS 84 to NAD27; -d 12 asks for twelve decimals.
        const auto cct = numbersOf(toolOutput("cct -d 12" + std::string(toWgs84 ? "" : " -I") + " " + pipeline, theirs));
        ASSERT_EQ(mine.size(), cct.size());
        for (std::size_t i = 0; i < mine.size(); ++i) {
            ASSERT_EQ(mine[i].size(), 2u);
            EXPECT_NEAR(mine[i][0], cct[i][0], millimetreInDegrees);
            // A degree of longitude shrinks by cos φ, so the same millimetre is a wider angle: at
            // 30° it is about 9.0e-9 / 0.866 ≈ 1.04e-8°.
            EXPECT_NEAR(mine[i][1], cct[i][1], millimetreInDegrees / std::cos(cct[i][0] * M_PI / 180));
        }
    }
}

// --factors: k to ten decimals and γ to nine after the results, after
// --exact's columns; with --exact the exact values and the differences in
// ppm and arc-seconds; the header names them all.
TEST(CliFrames, FactorsFollowTheResultsAndTheExactColumns) {
    // 24° 30′ N, 104° 40′ W, the point the expected text below is written for.
    const GeoPoint point{24.5, -(104 + 2.0 / 3)};
    const GridFactors factors = gridFactors(point, 13);
    const std::string k = fixedText(factors.scale, 10);
    const std::string gamma = fixedText(factors.convergence, 9);
    EXPECT_EQ(k, "0.9996140865");
    EXPECT_EQ(gamma, "0.138232396");
    // The utm2geo row computes k and γ at the latitude and longitude it finds, so its γ ends in
    // 425 rather than 396. Its fields are separated by commas because the input was.
    check({
        {"geo2utm", {"geo2utm", "--zone", "13", "--factors"}, "24 30 0 -104 40 0\n",
         "533772.13 2709470.75 " + k + " " + gamma + "\n", "", 0},
        {"after --exact's columns",
         {"geo2utm", "--zone", "13", "--factors", "--exact"},
         "24 30 0 -104 40 0\n",
         "533772.13 2709470.75 533772.1232 0.0068 2709470.6646 0.0854 " + k + " " + gamma +
             " 0.9996140865 0.0000003 0.138232394 0.000007\n",
         "",
         0},
        {"the header's names",
         {"geo2utm", "--zone", "13", "--factors", "--exact", "--header"},
         "lat;lon\n",
         "Este;Norte;Este exacto;Diferencia en Este (m);Norte exacto;Diferencia en Norte (m);Factor de escala k;"
         "Convergencia γ (°);k exacto;Diferencia en k (ppm);Convergencia exacta (°);Diferencia en convergencia (″)\n",
         "",
         0},
        {"utm2geo, at the latitude and longitude found",
         {"utm2geo", "--zone", "13", "--factors"},
         "533772.13,2709470.75\n",
         "24,30,00,-104,39,59,0.9996140865,0.138232425\n", tirasol::testing::secondsCutNote(),
         0},
        {"GRS80 to 0.1 mm", {"geo2utm", "--zone", "13", "--ellipsoid", "GRS80", "--factors"}, "24 30 0 -104 40 0\n",
         "533771.5398 2709626.0489 0.9996140856 0.138232394\n", "", 0},
        {"WGS 84 back to 0.0001″", {"utm2geo", "--zone", "13", "--ellipsoid", "wgs84"}, "533771.5398 2709626.0489\n",
         "24 30 00.0000 -104 40 00.0000\n", "", 0},
    });
}

TEST(CliFrames, DatumReadsAndWritesLikeGeo2utm) {
    // NAD27 to WGS 84 and back returns the point to 0.0001″. A point outside EPSG:1187's area is
    // refused with *, and the next line is still shifted.
    check({
        {"degrees, minutes and seconds to 0.0001″", {"datum", "--from", "nad27", "--to", "wgs84"},
         "24 30 0 -104 40 0\n", "24 30 01.4504 -104 40 01.5815\n", "", 0},
        {"and back", {"datum", "--from", "wgs84", "--to", "nad27"}, "24 30 01.4504 -104 40 01.5815\n",
         "24 30 00.0000 -104 40 00.0000\n", "", 0},
        {"decimal degrees to nine decimals, an angle with its units",
         {"datum", "--from", "NAD27", "--to", "WGS84", "--decimal"}, "24.5;-104°40'\n", "24.500402902;-104.667105960\n",
         "", 0},
        {"--utm: NAD27 as geo2utm writes it, WGS 84 to 0.1 mm, the zone, the distance",
         {"datum", "--from", "nad27", "--to", "wgs84", "--utm", "--zone", "auto"},
         "24 30 0 -104 40 0\n",
         "24 30 01.4504 -104 40 01.5815 533772.13 2709470.75 533726.9251 2709670.5520 13 204.85\n",
         "",
         0},
        {"--utm from WGS 84: its own position first",
         {"datum", "--from", "wgs84", "--to", "nad27", "--utm", "--zone", "13", "--header"},
         "gps\tlatitud\n24\t30\t01.4504\t-104\t40\t01.5815\n",
         "Latitud grados (NAD27)\tLatitud minutos (NAD27)\tLatitud segundos (NAD27)\tLongitud grados (NAD27)\t"
         "Longitud minutos (NAD27)\tLongitud segundos (NAD27)\tEste (WGS 84)\tNorte (WGS 84)\tEste (NAD27)\t"
         "Norte (NAD27)\tDistancia entre las posiciones UTM (m)\n"
         "24\t30\t00.0000\t-104\t40\t00.0000\t533726.9239\t2709670.5505\t533772.13\t2709470.75\t204.85\n",
         "",
         0},
        {"outside EPSG:1187's area: refused", {"datum", "--from", "nad27", "--to", "wgs84"},
         "40 0 0 -104 0 0\n24 30 0 -104 40 0\n", "*\n24 30 01.4504 -104 40 01.5815\n",
         "line 1: outside the area of use of EPSG:1187 (onshore Mexico: 14.51 to 32.72 degrees north, 118.47 to "
         "86.68 degrees west)\n",
         1},
    });
}

// UTM positions in and out: the same point as by latitude and longitude.
TEST(CliFrames, DatumReadsAndWritesUtmPositions) {
    check({
        {"NAD27 UTM to WGS 84: the program's inverse, then the shift",
         {"datum", "--from", "nad27-utm", "--zone", "13", "--to", "wgs84", "--decimal", "--header"},
         "E N\n533772.13 2709470.75\n", "\"Latitud (WGS 84)\" \"Longitud (WGS 84)\"\n24.500403311 -104.667105897\n", "",
         0},
        {"to WGS 84's UTM alone, in the zone nearest the point, written after it",
         {"datum", "--from", "nad27", "--to", "wgs84-utm", "--zone", "auto"}, "24 30 0 -104 40 0\n",
         "533726.9251 2709670.5520 13\n", "", 0},
        {"both sides UTM: the zone from the line, the output in the same zone",
         {"datum", "--from", "nad27-utm", "--to", "wgs84-utm", "--zone", "field"}, "533772.13;2709470.75;13Q\n",
         "533726.9315;2709670.5973\n", "", 0},
        {"and back to NAD27 as geo2utm writes it, to centimetres",
         {"datum", "--from", "wgs84-utm", "--to", "nad27-utm", "--zone", "13"}, "533726.9315 2709670.5973\n",
         "533772.13 2709470.75\n", "", 0},
        {"the window's tests refuse a position as utm2geo does", {"datum", "--from", "nad27-utm", "--to", "wgs84", "--zone", "13"},
         "533772.13 0\n", "*\n", "line 1: " + runIn({"utm2geo", "--zone", "13"}, "533772.13 0\n").err.substr(8), 1},
    });
}

// NAD27 UTM to WGS 84 in one command is utm2geo's computed digits followed
// by datum, to 1e-9°.
TEST(CliFrames, DatumFromUtmIsUtm2geoThenDatum) {
    std::string positions;
    for (const GeoPoint& point : randomPoints(13, 200, 17)) {
        // Each geo2utm run writes one line per point, so positions holds 200 lines.
        const CliRun utm = runIn({"geo2utm", "--decimal", "--zone", "13"}, text(point.latitude) + " " + text(point.longitude) + "\n");
        positions += utm.out;
    }
    const CliRun direct = runIn({"datum", "--from", "nad27-utm", "--zone", "13", "--to", "wgs84", "--decimal"}, positions);
    // --full keeps the computed seconds instead of cutting them, so the two-step path loses no
    // precision before the shift.
    const CliRun inverse = runIn({"utm2geo", "--zone", "13", "--decimal", "--full"}, positions);
    const CliRun twoSteps = runIn({"datum", "--from", "nad27", "--to", "wgs84", "--decimal"}, inverse.out);
    ASSERT_EQ(direct.status, twoSteps.status);
    std::istringstream a(direct.out);
    std::istringstream b(twoSteps.out);
    double latitudeA = 0, longitudeA = 0, latitudeB = 0, longitudeB = 0;
    int lines = 0;
    // Reading stops at the first line either stream fails to read, so the count at 626 confirms
    // that every position was compared.
    while (a >> latitudeA >> longitudeA && b >> latitudeB >> longitudeB) {
        EXPECT_NEAR(latitudeA, latitudeB, 1e-9);
        EXPECT_NEAR(longitudeA, longitudeB, 1e-9);
        ++lines;
    }
    EXPECT_EQ(lines, std::count(positions.begin(), positions.end(), '\n'));
}

// --explain lists the geocentric steps and ends with the operation's note;
// on GRS80 it names the method.
TEST(CliFrames, ExplainShowsTheGeocentricStepsAndTheMethod) {
    const CliRun datum = runIn({"datum", "--from", "nad27", "--to", "wgs84", "--explain"}, "24 30 0 -104 40 0\n");
    ASSERT_EQ(datum.status, 0);
    for (const char* step : {"\tX geocéntrica (m)\t", "\tY geocéntrica (m)\t", "\tZ geocéntrica (m)\t",
                             "\ttX, traslación en X (m)\t", "\tX en el marco de llegada (m)\t",
                             "\tφ', latitud en el marco de llegada (rad)\t",
                             "\tExactitud declarada de la transformación (m)\tdato de EPSG\t12\tEPSG:1187\n",
                             "\tNota\tEPSG:1187, NAD27 to WGS 84 (18)"}) {
        // Each row of the working is matched with its surrounding tabs, so a label that only
        // appears inside another row does not count as a match.
        EXPECT_NE(datum.out.find(step), std::string::npos) << step;
    }
    const CliRun grs80 = runIn({"geo2utm", "--zone", "13", "--ellipsoid", "grs80", "--explain"}, "24 30 0 -104 40 0\n");
    ASSERT_EQ(grs80.status, 0);
    // On GRS80 the working names the projection method it used.
    EXPECT_NE(grs80.out.find("\tMétodo\tGeographicLib TransverseMercator: serie de Krüger de sexto orden sobre GRS80"),
              std::string::npos)
        << grs80.out;
    const CliRun factors = runIn({"utm2geo", "--zone", "13", "--factors", "--explain"}, "533772.13 2709470.75\n");
    ASSERT_EQ(factors.status, 0);
    // With --factors, utm2geo's working also lists k and γ.
    EXPECT_NE(factors.out.find("\tk, factor de escala del punto\t"), std::string::npos);
    EXPECT_NE(factors.out.find("\tγ, convergencia de la cuadrícula (rad)\t"), std::string::npos);
}

}  // namespace
}  // namespace tirasol::testing

// Mexico's outline, where exercises draw their points
// (cli/mexico_outline_data.cpp): places known to lie in Mexico or not, on
// land or at sea; rings that are simple and apart, so that the even-odd rule
// reads them as drawn; and the tool's reading in whole numbers against the
// winding number in degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "cli/mexico_outline.h"
#include "tests/outline_winding.h"

namespace {

using tirasol::cli::hundredthsPerDegree;
using tirasol::cli::hundredthsPerMinute;
using tirasol::cli::HundredthsPoint;
using tirasol::testing::insideByWinding;

TEST(MexicoOutline, PlacesOnLandAreInsideAndTheSeaAndNeighboursOutside) {
    struct Place {
        const char* name;
        double latitude;
        double longitude;
        bool inside;
    };
    const std::vector<Place> places = {
        {"Mexico City", 19.4326, -99.1332, true},
        {"Chihuahua", 28.6353, -106.0889, true},
        {"Oaxaca", 17.0732, -96.7266, true},
        {"Mérida", 20.9674, -89.5926, true},
        {"Mexicali, 10 km south of the border", 32.5400, -115.4683, true},
        {"Ciudad Constitución, Baja California Sur", 25.0325, -111.6650, true},
        {"Tapachula, near Guatemala", 14.9040, -92.2575, true},
        {"Isla Tiburón", 29.0000, -112.4000, true},
        {"Isla Cozumel", 20.4300, -86.9200, true},
        {"the Gulf of Mexico", 24.0000, -93.0000, false},
        {"the Pacific off Colima", 18.0000, -106.0000, false},
        {"the Gulf of California", 27.0000, -111.5000, false},
        {"San Antonio, Texas", 29.4241, -98.4936, false},
        {"Tucson, Arizona", 32.2226, -110.9747, false},
        {"Guatemala City", 14.6349, -90.5069, false},
        {"Belize City", 17.5046, -88.1962, false},
        {"Isla Guadalupe, an island left out", 29.0000, -118.2800, false},
    };
    for (const Place& place : places) {
        const HundredthsPoint point{std::llround(place.latitude * hundredthsPerDegree),
                                    std::llround(place.longitude * hundredthsPerDegree)};
        EXPECT_EQ(tirasol::cli::insideMexicoOutline(point), place.inside) << place.name;
        EXPECT_EQ(insideByWinding(place.latitude, place.longitude), place.inside) << place.name;
    }
}

TEST(MexicoOutline, APointOnAnEdgeCountsAsInside) {
    // Each vertex, and each edge's midpoint, which in hundredths of a second
    // lies exactly on it.
    for (const tirasol::cli::OutlineRing& ring : tirasol::cli::mexicoOutline()) {
        const auto& v = ring.vertices;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto& next = v[(i + 1) % v.size()];
            const HundredthsPoint vertex{v[i].latitude * 100LL, v[i].longitude * 100LL};
            const HundredthsPoint midpoint{(v[i].latitude + next.latitude) * 50LL,
                                           (v[i].longitude + next.longitude) * 50LL};
            EXPECT_TRUE(tirasol::cli::insideMexicoOutline(vertex)) << ring.name << " vertex " << i;
            EXPECT_TRUE(tirasol::cli::insideMexicoOutline(midpoint)) << ring.name << " edge " << i;
        }
    }
}

TEST(MexicoOutline, NoEdgeTouchesAnotherAndTheWholeNumbersAgreeWithTheWinding) {
    struct Edge {
        std::int64_t ax, ay, bx, by;
        std::size_t ring, index, size;
    };
    std::vector<Edge> edges;
    const auto outline = tirasol::cli::mexicoOutline();
    for (std::size_t r = 0; r < outline.size(); ++r) {
        const auto& v = outline[r].vertices;
        ASSERT_GE(v.size(), 3u) << outline[r].name;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto& b = v[(i + 1) % v.size()];
            edges.push_back({v[i].longitude, v[i].latitude, b.longitude, b.latitude, r, i, v.size()});
        }
    }
    const auto turn = [](std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
                         std::int64_t cy) {
        const std::int64_t value = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        return (value > 0) - (value < 0);
    };
    for (std::size_t x = 0; x < edges.size(); ++x) {
        for (std::size_t y = x + 1; y < edges.size(); ++y) {
            const Edge& e = edges[x];
            const Edge& f = edges[y];
            if (e.ring == f.ring && ((f.index + 1) % f.size == e.index || (e.index + 1) % e.size == f.index)) continue;
            // Properly crossing, or meeting: the outline's rings are simple
            // and apart, so that the even-odd rule of each reads as drawn.
            const int d1 = turn(f.ax, f.ay, f.bx, f.by, e.ax, e.ay);
            const int d2 = turn(f.ax, f.ay, f.bx, f.by, e.bx, e.by);
            const int d3 = turn(e.ax, e.ay, e.bx, e.by, f.ax, f.ay);
            const int d4 = turn(e.ax, e.ay, e.bx, e.by, f.bx, f.by);
            const bool boxesMeet = std::max(e.ax, e.bx) >= std::min(f.ax, f.bx) &&
                                   std::max(f.ax, f.bx) >= std::min(e.ax, e.bx) &&
                                   std::max(e.ay, e.by) >= std::min(f.ay, f.by) &&
                                   std::max(f.ay, f.by) >= std::min(e.ay, e.by);
            EXPECT_FALSE(boxesMeet && d1 * d2 <= 0 && d3 * d4 <= 0)
                << outline[e.ring].name << " edge " << e.index << " and " << outline[f.ring].name << " edge "
                << f.index;
        }
    }
    // A grid every 10′ over the outline's extent, which meets some of its
    // vertices' parallels: both readings agree (no point of it lies on an
    // edge).
    for (std::int64_t latitude = 14 * hundredthsPerDegree; latitude <= 33 * hundredthsPerDegree;
         latitude += 10 * hundredthsPerMinute) {
        for (std::int64_t longitude = -118 * hundredthsPerDegree; longitude <= -86 * hundredthsPerDegree;
             longitude += 10 * hundredthsPerMinute) {
            const double lat = static_cast<double>(latitude) / hundredthsPerDegree;
            const double lon = static_cast<double>(longitude) / hundredthsPerDegree;
            EXPECT_EQ(tirasol::cli::insideMexicoOutline({latitude, longitude}), insideByWinding(lat, lon))
                << lat << ", " << lon;
        }
    }
}

}  // namespace

// The floor of distance --exact: GeographicLib's Geodesic::Inverse alone, on
// the stations of a file of decimal degrees (lat1 lon1 lat2 lon2 a line, as
// GeodSolve -i reads them), on the ellipsoid distance uses by default. The
// file is read before the clock starts; the median of several passes over
// all its pairs is printed, in nanoseconds per call, for bench/compare.py.
#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/types.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: inverse_floor FILE\n");
        return 2;
    }
    struct Pair {
        double lat1, lon1, lat2, lon2;
    };
    std::vector<Pair> pairs;
    std::ifstream in(argv[1]);
    Pair p{};
    while (in >> p.lat1 >> p.lon1 >> p.lat2 >> p.lon2) pairs.push_back(p);
    if (pairs.empty()) {
        std::fprintf(stderr, "inverse_floor: no pairs in %s\n", argv[1]);
        return 1;
    }
    // The program's WGS84 / GRS80, as --exact compares on it: f from e².
    const tirasol::Ellipsoid& ellipsoid = tirasol::wgs84Grs80;
    const GeographicLib::Geodesic geodesic(ellipsoid.a, 1 - std::sqrt(1 - ellipsoid.e2));
    std::vector<double> passes;
    double sink = 0;
    for (int pass = 0; pass < 5; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        for (const Pair& pair : pairs) {
            double s12 = 0, azi1 = 0, azi2 = 0;
            geodesic.Inverse(pair.lat1, pair.lon1, pair.lat2, pair.lon2, s12, azi1, azi2);
            sink += s12 + azi1;
        }
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        passes.push_back(elapsed.count() / static_cast<double>(pairs.size()));
    }
    std::sort(passes.begin(), passes.end());
    // The sum keeps the calls from being optimised away.
    std::printf("%.1f %s\n", passes[passes.size() / 2], sink == 0.5 ? "!" : "");
    return 0;
}

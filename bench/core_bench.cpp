// Nanoseconds per point of the three computations, beside a loop that makes
// only the C library calls each computation cannot avoid (the floor): the
// arithmetic must stay bit for bit as it is, so these calls are the cost
// below which no rewrite can go.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/conventions.h"
#include "core/distance.h"
#include "core/geo_to_utm.h"
#include "core/utm_to_geo.h"

namespace {

using namespace tirasol;

constexpr std::size_t pointCount = 4096;

// Zone 13, latitudes 14° to 33° N: the points of a Mexican survey file.
std::vector<GeoPoint> geoPoints() {
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> latitude(14, 33);
    std::uniform_real_distribution<double> longitude(-108, -102);
    std::vector<GeoPoint> points(pointCount);
    for (auto& p : points) p = {latitude(random), longitude(random)};
    return points;
}

std::vector<UtmPoint> utmPoints() {
    std::vector<UtmPoint> points;
    for (const GeoPoint& p : geoPoints()) points.push_back(geoToUtm(p, 13));
    return points;
}

void BM_geoToUtm(benchmark::State& state) {
    const auto points = geoPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(geoToUtm(points[i++ % pointCount], 13));
    }
    state.SetItemsProcessed(state.iterations());
}

// sin φ, cos φ, tan φ, the three sines of the meridian arc, the square root
// of N as a power, and the powers A³, A⁴, A⁵, A⁶ (A² is a product).
void BM_geoToUtmFloor(benchmark::State& state) {
    const auto points = geoPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const GeoPoint& p = points[i++ % pointCount];
        const double phi = degreesToRadians(p.latitude, utmPi);
        const double a = (p.longitude + 105) * 0.0174;
        double sum = std::sin(phi) + std::cos(phi) + std::tan(phi);
        sum += std::sin(2 * phi) + std::sin(4 * phi) + std::sin(6 * phi);
        sum += std::pow(1 - 0.0067 * sum, 0.5);
        sum += std::pow(a, 3) + std::pow(a, 4) + std::pow(a, 5) + std::pow(a, 6);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_utmToGeo(benchmark::State& state) {
    const auto points = utmPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(utmToGeo(points[i++ % pointCount]));
    }
    state.SetItemsProcessed(state.iterations());
}

// sin 2μ, sin 4μ, sin 6μ, sin, cos, tan of the footpoint latitude, the two
// powers of 1 − e² sin² φ1, and D³, D⁴, D⁵, D⁶ (e1's powers are constants).
void BM_utmToGeoFloor(benchmark::State& state) {
    const auto points = utmPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const UtmPoint& p = points[i++ % pointCount];
        const double mu = p.northing * 1.5e-7;
        const double d = (p.easting - 500000) * 1.6e-7;
        double sum = std::sin(2 * mu) + std::sin(4 * mu) + std::sin(6 * mu);
        const double phi1 = mu + 1e-3 * sum;
        sum += std::sin(phi1) + std::cos(phi1) + std::tan(phi1);
        sum += std::pow(1 - 0.0067 * sum, 0.5) + std::pow(1 - 0.0067 * sum, 1.5);
        sum += std::pow(d, 3) + std::pow(d, 4) + std::pow(d, 5) + std::pow(d, 6);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_geoDistanceAzimuth(benchmark::State& state) {
    const auto points = geoPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const GeoPoint& a = points[i % pointCount];
        const GeoPoint& b = points[(i + 1) % pointCount];
        ++i;
        benchmark::DoNotOptimize(geoDistanceAzimuth(a, b, wgs84Grs80));
    }
    state.SetItemsProcessed(state.iterations());
}

// Haversine: two half-angle sines, two cosines, two square roots and the
// arctangent; the mean radius: a sine and two powers and a square root; the
// azimuth: cos, tan, sin of the stations and sin, tan of Δλ, an arctangent.
void BM_geoDistanceAzimuthFloor(benchmark::State& state) {
    const auto points = geoPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const GeoPoint& a = points[i % pointCount];
        const GeoPoint& b = points[(i + 1) % pointCount];
        ++i;
        const double p1 = a.latitude * 0.0174, p2 = b.latitude * 0.0174, dl = (a.longitude - b.longitude) * 0.0174;
        double sum = std::sin(p1 - p2) + std::cos(p1) + std::cos(p2) + std::sin(dl / 2);
        sum += std::atan(std::sqrt(sum) / std::sqrt(2 + sum));
        sum += std::sin(p1 + p2) + std::pow(1 - 0.0067 * sum, 1.5) + std::pow(1 - 0.0067 * sum, 0.5);
        sum += std::sqrt(sum * 4e13);
        sum += std::tan(p2) + std::sin(dl) + std::sin(p1) + std::tan(dl);
        sum += std::atan(1 / sum);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_geoToUtm);
BENCHMARK(BM_geoToUtmFloor);
BENCHMARK(BM_utmToGeo);
BENCHMARK(BM_utmToGeoFloor);
BENCHMARK(BM_geoDistanceAzimuth);
BENCHMARK(BM_geoDistanceAzimuthFloor);

}  // namespace

BENCHMARK_MAIN();

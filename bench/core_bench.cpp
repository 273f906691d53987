// Nanoseconds per point of the three computations, beside a loop that makes
// only the C library calls each computation cannot avoid (the floor): the
// arithmetic must stay bit for bit as it is, so these calls are the cost
// below which no rewrite can go.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/angles.h"
#include "core/distance.h"
#include "core/geo_to_utm.h"
#include "core/rounding.h"
#include "core/utm_to_geo.h"
#include "core/zones.h"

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

// The floors: each computation's C library calls, in the counts it makes them
// per point, on the arguments it gives them. A floor takes the same points as
// its computation and forms each argument with the operations the formula
// prescribes for it (the conversion to radians, a call that depends on
// another's result waiting for it); everything the computation does with the
// results is left out. The arguments matter: sin, tan and pow take longer
// paths for some ranges and signs.

// geoToUtm: sin and cos of φ (one sincos), tan φ, the meridian arc's sin 2φ,
// sin 4φ and sin 6φ, (1 − e² sin² φ)^0.5, and A³, A⁴, A⁵, A⁶ with
// A = cos φ (λ − λ0). Squares are products, not calls.
void BM_geoToUtm(benchmark::State& state) {
    const auto points = geoPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(geoToUtm(points[i++ % pointCount], 13));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_geoToUtmFloor(benchmark::State& state) {
    const auto points = geoPoints();
    const double lambda0 = zoneOriginLongitude(13);
    std::size_t i = 0;
    for (auto _ : state) {
        const GeoPoint& p = points[i++ % pointCount];
        const double phi = degreesToRadians(p.latitude, utmPi);
        const double sinPhi = std::sin(phi);
        const double cosPhi = std::cos(phi);
        double sum = std::tan(phi);
        sum += std::pow(1 - clarke1866.e2 * (sinPhi * sinPhi), 0.5);
        const double A = toSingle(cosPhi * degreesToRadians(p.longitude - lambda0, utmPi));
        sum += std::pow(A, 3) + std::pow(A, 4) + std::pow(A, 5) + std::pow(A, 6);
        sum += std::sin(degreesToRadians(2 * p.latitude, utmPi)) + std::sin(degreesToRadians(4 * p.latitude, utmPi)) +
               std::sin(degreesToRadians(6 * p.latitude, utmPi));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}

// utmToGeo: sin 2μ, sin 4μ, sin 6μ; from them the footpoint latitude φ1 and
// its sin and cos (one sincos) and tan; (1 − e² sin² φ1)^0.5 and ^1.5; from
// the first, D = x / (N1 k0) and D³, D⁴, D⁵, D⁶. The powers of e1 are taken
// once for the ellipsoid, not per point.
struct FootpointTerms {
    double sin2, sin4, sin6;
};

// Snyder (3-24) and (3-26), with the conversion's single-precision e1.
FootpointTerms footpointTerms() {
    const double e2 = clarke1866.e2;
    const double e1 = toSingle((1 - std::pow(1 - e2, 0.5)) / (1 + std::pow(1 - e2, 0.5)));
    return {(3 * e1) / 2 - (27 * std::pow(e1, 3)) / 32, (21 * std::pow(e1, 2)) / 16 - (55 * std::pow(e1, 4)) / 32,
            (151 * std::pow(e1, 3)) / 96};
}

// Snyder (7-19): a (1 − e²/4 − 3e⁴/64 − 5e⁶/256), taken once.
double arcDivisor() {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    return a * (((1 - e2 / 4) - (3 * std::pow(e2, 2)) / 64) - (5 * std::pow(e2, 3)) / 256);
}

void BM_utmToGeo(benchmark::State& state) {
    const auto points = utmPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(utmToGeo(points[i++ % pointCount]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_utmToGeoFloor(benchmark::State& state) {
    const auto points = utmPoints();
    const FootpointTerms terms = footpointTerms();
    const double divisor = arcDivisor();
    std::size_t i = 0;
    for (auto _ : state) {
        const UtmPoint& p = points[i++ % pointCount];
        const double mu = (p.northing / utmScaleFactor) / divisor;
        const double phi1 = ((mu + terms.sin2 * std::sin(2 * mu)) + terms.sin4 * std::sin(4 * mu)) +
                            terms.sin6 * std::sin(6 * mu);
        const double phi1r = degreesToRadians((phi1 * 180) / utmPi, utmPi);
        const double sinPhi1 = std::sin(phi1r);
        double sum = std::cos(phi1r) + std::tan(phi1r);
        const double radicand = 1 - clarke1866.e2 * (sinPhi1 * sinPhi1);
        const double root = std::pow(radicand, 0.5);
        sum += std::pow(radicand, 1.5);
        const double D = (p.easting - utmFalseEasting) / ((clarke1866.a / root) * utmScaleFactor);
        sum += std::pow(D, 3) + std::pow(D, 4) + std::pow(D, 5) + std::pow(D, 6);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}

// geoDistanceAzimuth: the haversine's sin Δφ/2, sin Δλ/2, cos φ1 and cos φ2,
// and from them its two square roots and arctangent; the mean radius's sin φm,
// from it (1 − e² sin² φm)^1.5 and ^0.5, and from them the square root of M N;
// the azimuth's sin φ1 (with cos φ1, one sincos), tan φ2, sin Δλ and tan Δλ,
// and from them its arctangent.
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

void BM_geoDistanceAzimuthFloor(benchmark::State& state) {
    const auto points = geoPoints();
    const auto radians = [](double degrees) { return degreesToRadians(degrees, distancePi); };
    std::size_t i = 0;
    for (auto _ : state) {
        const GeoPoint& a = points[i % pointCount];
        const GeoPoint& b = points[(i + 1) % pointCount];
        ++i;
        const double deltaLambda = std::fabs(a.longitude - b.longitude);
        const double deltaPhi = std::fabs(a.latitude - b.latitude);
        const double sinHalfPhi = std::sin(radians(deltaPhi / 2));
        const double sinHalfLambda = std::sin(radians(deltaLambda / 2));
        const double cosPhi1 = std::cos(radians(a.latitude));
        const double h = sinHalfPhi * sinHalfPhi + std::cos(radians(b.latitude)) * cosPhi1 * (sinHalfLambda * sinHalfLambda);
        double sum = std::atan(std::sqrt(h) / std::sqrt(1 - h));
        const double sinMean = std::sin(radians((a.latitude + b.latitude) / 2));
        const double radicand = 1 - wgs84Grs80.e2 * (sinMean * sinMean);
        const double M = (wgs84Grs80.a * (1 - wgs84Grs80.e2)) / std::pow(radicand, 1.5);
        sum += std::sqrt(M * (wgs84Grs80.a / std::pow(radicand, 0.5)));
        const double T = cosPhi1 * std::tan(radians(b.latitude)) * (1 / std::sin(radians(deltaLambda))) -
                         std::sin(radians(a.latitude)) * (1 / std::tan(radians(deltaLambda)));
        sum += std::atan(1 / T);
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

#include "core/distance.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/conventions.h"

namespace tirasol {
namespace {

[[nodiscard]] double radians(double degrees) { return degreesToRadians(degrees, distancePi); }

// The central angle and the azimuth end in the same steps: (angle × 180) /
// distancePi, then a rounding floor(x × 10ⁿ + 0.5) / 10ⁿ. Both go through
// them together, one in each half of an SSE2 register: every half is the very
// IEEE operation the scalar formula makes, and the pair takes half the
// divisions, which are most of what the computation adds to its functions.
struct Pair {
    double distance;
    double azimuth;
};

#if defined(__SSE2__)
[[nodiscard]] __m128d packed(Pair pair) { return _mm_set_pd(pair.azimuth, pair.distance); }
[[nodiscard]] Pair unpacked(__m128d pair) { return {_mm_cvtsd_f64(pair), _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair))}; }
#endif

[[nodiscard]] Pair toDegrees(Pair angles) {
#if defined(__SSE2__)
    return unpacked(_mm_div_pd(_mm_mul_pd(packed(angles), _mm_set1_pd(180)), _mm_set1_pd(distancePi)));
#else
    return {(angles.distance * 180) / distancePi, (angles.azimuth * 180) / distancePi};
#endif
}

// roundHalfUp(metres, 6) and roundHalfUp(degrees, 4).
[[nodiscard]] Pair roundHalfUpPair(Pair values) {
#if defined(__SSE2__)
    const __m128d scales = _mm_set_pd(1e4, 1e6);
    const __m128d sums = _mm_add_pd(_mm_mul_pd(packed(values), scales), _mm_set1_pd(0.5));
    // floorOfRoundingSum on both halves, when both are below 2^51.
    const __m128d magnitudes = _mm_andnot_pd(_mm_set1_pd(-0.0), sums);
    if (_mm_movemask_pd(_mm_cmplt_pd(magnitudes, _mm_set1_pd(0x1p51))) == 0b11) {
        return unpacked(_mm_div_pd(floorOfSmallRoundingSums(sums), scales));
    }
    const Pair large = unpacked(sums);
    return {floorOfRoundingSum(large.distance) / 1e6, floorOfRoundingSum(large.azimuth) / 1e4};
#else
    return {roundHalfUp(values.distance, 6), roundHalfUp(values.azimuth, 4)};
#endif
}

}  // namespace

double gaussianMeanRadius(const Ellipsoid& ellipsoid, double latitudeDegrees) {
    const double a = ellipsoid.a;
    const double e2 = ellipsoid.e2;
    const double s = std::pow(std::sin(radians(latitudeDegrees)), 2);
    const double M = (a * (1 - e2)) / std::pow(1 - e2 * s, 1.5);
    const double N = a / std::pow(1 - e2 * s, 0.5);
    return std::sqrt(M * N);
}

DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid) {
    const double phi1 = first.latitude;
    const double lambda1 = first.longitude;
    const double phi2 = second.latitude;
    const double lambda2 = second.longitude;

    const double deltaLambda = std::fabs(lambda1 - lambda2);
    const double deltaPhi = std::fabs(phi1 - phi2);

    const double cosPhi1 = std::cos(radians(phi1));
    DistanceAzimuth result;

    // Equal longitudes would divide by sin 0, and equal latitudes give no
    // azimuth; its half of the pairs below is then unused.
    const bool hasAzimuth = phi1 != phi2 && lambda1 != lambda2;
    double azimuthRadians = 0;
    if (hasAzimuth) {
        // Cotangent of the azimuth (spherical four-part formula); Δλ > 0 here.
        const double T = cosPhi1 * std::tan(radians(phi2)) * (1 / std::sin(radians(deltaLambda))) -
                         std::sin(radians(phi1)) * (1 / std::tan(radians(deltaLambda)));
        // A cotangent of exactly ±0 needs no case of its own: 1/T is ±infinity,
        // atan gives ±pi/2, and (±pi/2 × 180)/distancePi = ±90.0000002 rounds
        // to ±90.
        azimuthRadians = std::atan(1 / T);
    }

    // Haversine of the central angle, halved on the degrees. Rounding can put
    // it a hair above 1 for antipodal stations, where the square root of
    // 1 − h would be undefined.
    const double h = std::min(1.0, std::pow(std::sin(radians(deltaPhi / 2)), 2) +
                                       std::cos(radians(phi2)) * cosPhi1 *
                                           std::pow(std::sin(radians(deltaLambda / 2)), 2));
    // Quotient form of the arctangent, not atan2.
    const double c = 2 * std::atan(std::sqrt(h) / std::sqrt(1 - h));
    const double R = gaussianMeanRadius(ellipsoid, (phi1 + phi2) / 2);

    const Pair degrees = toDegrees({c, azimuthRadians});
    const double metres = ((degrees.distance * R) * distancePi) / 180;
    // The azimuth is rounded on the signed angle, then the magnitude is
    // taken: an exact half in the fifth decimal goes toward zero when the
    // angle is negative.
    const Pair rounded = roundHalfUpPair({metres, degrees.azimuth});
    result.distanceKm = rounded.distance / 1000;
    if (hasAzimuth) {
        const double Ar = std::fabs(rounded.azimuth);
        // The north/south half comes from the latitudes alone. Picked from a
        // table rather than by branches, which survey files defeat.
        const double quadrants[2][2] = {{180 + Ar, 180 - Ar}, {360 - Ar, Ar}};
        result.hasAzimuth = true;
        result.azimuthDeg = quadrants[phi1 < phi2][lambda1 < lambda2];
    }
    return result;
}

}  // namespace tirasol

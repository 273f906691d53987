#include "core/distance.h"

#include <algorithm>
#include <cmath>

#include "core/conventions.h"

namespace tirasol {
namespace {

[[nodiscard]] double radians(double degrees) { return degreesToRadians(degrees, distancePi); }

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

    // The azimuth first: its value is stored before the distance's calls, so
    // that its arithmetic runs alongside them instead of after them. Equal
    // longitudes would divide by sin 0, and equal latitudes give none.
    if (phi1 != phi2 && lambda1 != lambda2) {
        // Cotangent of the azimuth (spherical four-part formula); Δλ > 0 here.
        const double T = cosPhi1 * std::tan(radians(phi2)) * (1 / std::sin(radians(deltaLambda))) -
                         std::sin(radians(phi1)) * (1 / std::tan(radians(deltaLambda)));
        // Rounded on the signed angle, then the magnitude is taken: an exact
        // half in the fifth decimal goes toward zero when the angle is negative.
        // A cotangent of exactly ±0 needs no case of its own: 1/T is ±infinity,
        // atan gives ±pi/2, and (±pi/2 × 180)/distancePi = ±90.0000002 rounds
        // to ±90.
        const double A0 = (std::atan(1 / T) * 180) / distancePi;
        const double Ar = std::fabs(roundHalfUp(A0, 4));

        // The north/south half comes from the latitudes alone. Picked from a
        // table rather than by branches, which survey files defeat.
        const double quadrants[2][2] = {{180 + Ar, 180 - Ar}, {360 - Ar, Ar}};
        result.hasAzimuth = true;
        result.azimuthDeg = quadrants[phi1 < phi2][lambda1 < lambda2];
    }

    // Haversine of the central angle, halved on the degrees. Rounding can put
    // it a hair above 1 for antipodal stations, where the square root of
    // 1 − h would be undefined.
    const double h = std::min(1.0, std::pow(std::sin(radians(deltaPhi / 2)), 2) +
                                       std::cos(radians(phi2)) * cosPhi1 *
                                           std::pow(std::sin(radians(deltaLambda / 2)), 2));
    // Quotient form of the arctangent, not atan2.
    const double c = 2 * std::atan(std::sqrt(h) / std::sqrt(1 - h));
    const double cDegrees = (c * 180) / distancePi;

    const double R = gaussianMeanRadius(ellipsoid, (phi1 + phi2) / 2);
    const double metres = ((cDegrees * R) * distancePi) / 180;
    result.distanceKm = roundHalfUp(metres, 6) / 1000;
    return result;
}

}  // namespace tirasol

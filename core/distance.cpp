#include "core/distance.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/ingredients.h"
#include "core/rounding.h"

namespace tirasol {
namespace {

template <typename Record>
double meanRadius(const Ellipsoid& ellipsoid, double latitudeDegrees, Record&& record, double pi = distancePi,
                  AngleUnit angles = AngleUnit::Radians) {
    const double a = ellipsoid.a;
    const double e2 = ellipsoid.e2;
    const double s = std::pow(std::sin(trigonometricAngle(latitudeDegrees, pi, angles)), 2);
    const double M = (a * (1 - e2)) / std::pow(1 - e2 * s, 1.5);
    const double N = a / std::pow(1 - e2 * s, 0.5);
    const double R = std::sqrt(M * N);
    record(StepId::meanSinSquared, s);
    record(StepId::meanMeridianRadius, M);
    record(StepId::meanPrimeVerticalRadius, N);
    record(StepId::gaussianRadius, R);
    return R;
}

// `pi` is distancePi but where the comparison with the exact geodesic
// measures what π's eight decimals contribute, or the check of a hand working
// recomputes the working with a student's π; `inDouble`, where given, gets
// the distance and the azimuth before their rounding; `angles` is radians but
// where that check takes degrees for radians.
template <typename Record>
DistanceAzimuth distanceAzimuth(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid,
                                Record&& record, double pi = distancePi, DistanceInDouble* inDouble = nullptr,
                                AngleUnit angles = AngleUnit::Radians) {
    const auto radians = [pi, angles](double degrees) { return trigonometricAngle(degrees, pi, angles); };
    const double phi1 = first.latitude;
    const double lambda1 = first.longitude;
    const double phi2 = second.latitude;
    const double lambda2 = second.longitude;

    const double deltaLambda = std::fabs(lambda1 - lambda2);
    const double deltaPhi = std::fabs(phi1 - phi2);
    record(StepId::longitudeDifference, deltaLambda);
    record(StepId::latitudeDifference, deltaPhi);

    // Haversine of the central angle, halved on the degrees. Rounding can put
    // it a hair above 1 for antipodal stations, where the square root of
    // 1 − h would be undefined: it is taken as 1 there.
    const double cosPhi1 = std::cos(radians(phi1));
    const double h = std::min(1.0, std::pow(std::sin(radians(deltaPhi / 2)), 2) +
                                       std::cos(radians(phi2)) * cosPhi1 *
                                           std::pow(std::sin(radians(deltaLambda / 2)), 2));
    record(StepId::haversine, h);
    // Quotient form of the arctangent, not atan2.
    const double c = 2 * std::atan(std::sqrt(h) / std::sqrt(1 - h));
    record(StepId::centralAngle, c);
    const double cDegrees = (c * 180) / pi;
    record(StepId::centralAngleDegrees, cDegrees);

    const double meanLatitude = (phi1 + phi2) / 2;
    record(StepId::meanLatitude, meanLatitude);
    const double R = meanRadius(ellipsoid, meanLatitude, record, pi, angles);
    const double metres = ((cDegrees * R) * pi) / 180;
    record(StepId::distanceMetres, metres);
    if (inDouble != nullptr) inDouble->metres = metres;
    const double roundedMetres = roundHalfUp(metres, 6);
    record(StepId::distanceRoundedMetres, roundedMetres);

    DistanceAzimuth result;
    result.distanceKm = roundedMetres / 1000;
    record(StepId::distanceKilometres, result.distanceKm);

    // Equal longitudes would divide by sin 0, and equal latitudes give no
    // azimuth.
    if (phi1 == phi2 || lambda1 == lambda2) return result;

    // Cotangent of the azimuth, the spherical four-part formula; Δλ > 0 here.
    const double T = cosPhi1 * std::tan(radians(phi2)) * (1 / std::sin(radians(deltaLambda))) -
                     std::sin(radians(phi1)) * (1 / std::tan(radians(deltaLambda)));
    record(StepId::azimuthCotangent, T);
    // A cotangent of exactly ±0 needs no case of its own: 1/T is ±infinity,
    // atan gives ±pi/2, and (±pi/2 × 180)/distancePi = ±90.0000002 rounds to
    // ±90.
    const double A0 = (std::atan(1 / T) * 180) / pi;
    record(StepId::azimuthBeforeQuadrant, A0);
    // The azimuth is rounded on the signed angle, then the magnitude is
    // taken: an exact half in the fifth decimal goes toward zero when the
    // angle is negative.
    const double roundedA0 = roundHalfUp(A0, 4);
    record(StepId::azimuthRounded, roundedA0);
    const double Ar = std::fabs(roundedA0);
    record(StepId::azimuthMagnitude, Ar);

    const QuadrantRow& row = quadrantRow(first, second);
    record(row.step, row.number);
    result.hasAzimuth = true;
    result.azimuthDeg = row.offset + row.sign * Ar;
    if (inDouble != nullptr) inDouble->azimuthDeg = row.offset + row.sign * std::fabs(A0);
    record(StepId::azimuth, result.azimuthDeg);
    return result;
}

}  // namespace

double gaussianMeanRadius(const Ellipsoid& ellipsoid, double latitudeDegrees) {
    return meanRadius(ellipsoid, latitudeDegrees, NoWorking{});
}

DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid) {
    return distanceAzimuth(first, second, ellipsoid, NoWorking{});
}

DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid,
                                   Working& working) {
    return distanceAzimuth(first, second, ellipsoid, working);
}

DistanceAzimuth geoDistanceAzimuth(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid,
                                   Working& working, double pi, AngleUnit angles) {
    return distanceAzimuth(first, second, ellipsoid, working, pi, nullptr, angles);
}

DistanceInDouble geoDistanceAzimuthInDouble(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid,
                                            double pi) {
    DistanceInDouble inDouble;
    static_cast<void>(distanceAzimuth(first, second, ellipsoid, NoWorking{}, pi, &inDouble));
    return inDouble;
}

}  // namespace tirasol

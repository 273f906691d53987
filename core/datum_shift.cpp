#include "core/datum_shift.h"

#include <cmath>
#include <numbers>

namespace tirasol {
namespace {

// An ellipsoid as EPSG defines it, with the e² its formulas use.
struct EpsgEllipsoid {
    double a;
    double e2;
};

// Clarke 1866 by its two axes: e² = (a² − b²) / a².
constexpr double clarkeA = 6378206.4;
constexpr double clarkeB = 6356583.8;
constexpr EpsgEllipsoid epsgClarke1866{clarkeA, (clarkeA * clarkeA - clarkeB * clarkeB) / (clarkeA * clarkeA)};
// WGS 84 by its flattening: e² = 2f − f².
constexpr double wgs84F = 1 / 298.257223563;
constexpr EpsgEllipsoid epsgWgs84{6378137, 2 * wgs84F - wgs84F * wgs84F};

constexpr double pi = std::numbers::pi;

template <typename Record>
GeoPoint shift(const GeoPoint& point, Frame from, Record&& record) {
    const EpsgEllipsoid& source = from == Frame::Nad27 ? epsgClarke1866 : epsgWgs84;
    const EpsgEllipsoid& target = from == Frame::Nad27 ? epsgWgs84 : epsgClarke1866;
    const double sign = from == Frame::Nad27 ? 1 : -1;

    record(StepId::shiftLatitude, point.latitude);
    record(StepId::shiftLongitude, point.longitude);
    record(StepId::sourceSemiMajorAxis, source.a);
    record(StepId::sourceEccentricitySquared, source.e2);

    // Geographic to geocentric, h = 0.
    const double phi = (point.latitude * pi) / 180;
    const double lambda = (point.longitude * pi) / 180;
    record(StepId::shiftLatitudeRadians, phi);
    record(StepId::shiftLongitudeRadians, lambda);
    const double nu = source.a / std::sqrt(1 - source.e2 * std::pow(std::sin(phi), 2));
    record(StepId::sourcePrimeVerticalRadius, nu);
    const double X = nu * std::cos(phi) * std::cos(lambda);
    const double Y = nu * std::cos(phi) * std::sin(lambda);
    const double Z = (1 - source.e2) * nu * std::sin(phi);
    record(StepId::geocentricX, X);
    record(StepId::geocentricY, Y);
    record(StepId::geocentricZ, Z);

    // The translation, added toward WGS 84 and subtracted back.
    const double dX = sign * epsg1187.tX;
    const double dY = sign * epsg1187.tY;
    const double dZ = sign * epsg1187.tZ;
    record(StepId::translationX, dX);
    record(StepId::translationY, dY);
    record(StepId::translationZ, dZ);
    const double X2 = X + dX;
    const double Y2 = Y + dY;
    const double Z2 = Z + dZ;
    record(StepId::translatedX, X2);
    record(StepId::translatedY, Y2);
    record(StepId::translatedZ, Z2);

    // Geocentric to geographic, Bowring's closed form.
    const double a = target.a;
    const double e2 = target.e2;
    record(StepId::targetSemiMajorAxis, a);
    record(StepId::targetEccentricitySquared, e2);
    const double b = a * std::sqrt(1 - e2);
    const double ep2 = e2 / (1 - e2);
    const double p = std::sqrt(X2 * X2 + Y2 * Y2);
    record(StepId::distanceFromAxis, p);
    const double q = std::atan2(Z2 * a, p * b);
    record(StepId::parametricAngle, q);
    const double phi2 = std::atan2(Z2 + ep2 * b * std::pow(std::sin(q), 3), p - e2 * a * std::pow(std::cos(q), 3));
    const double lambda2 = std::atan2(Y2, X2);
    record(StepId::shiftedLatitudeRadians, phi2);
    record(StepId::shiftedLongitudeRadians, lambda2);
    const double nu2 = a / std::sqrt(1 - e2 * std::pow(std::sin(phi2), 2));
    record(StepId::targetPrimeVerticalRadius, nu2);
    record(StepId::shiftedHeight, p / std::cos(phi2) - nu2);

    const GeoPoint shifted{(phi2 * 180) / pi, (lambda2 * 180) / pi};
    record(StepId::shiftedLatitude, shifted.latitude);
    record(StepId::shiftedLongitude, shifted.longitude);
    return shifted;
}

}  // namespace

GeoPoint shiftDatum(const GeoPoint& point, Frame from) { return shift(point, from, NoWorking{}); }

GeoPoint shiftDatum(const GeoPoint& point, Frame from, Working& working) { return shift(point, from, working); }

}  // namespace tirasol

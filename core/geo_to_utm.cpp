#include "core/geo_to_utm.h"

#include <cmath>

#include "core/angles.h"
#include "core/meridian_arc.h"
#include "core/rounding.h"
#include "core/zones.h"

namespace tirasol {
namespace {

// Rounds to single precision, or keeps the double where the ingredients say.
[[nodiscard]] double singleStep(double value, const Ingredients& ingredients) {
    return ingredients.singlePrecisionSteps ? toSingle(value) : value;
}

template <typename Record>
UtmPoint project(const GeoPoint& point, double zone, Record&& record, const Ingredients& ingredients = {}) {
    const double a = ingredients.ellipsoid.a;
    const double e2 = ingredients.firstEccentricitySquared();
    const double k0 = ingredients.k0;
    const double latitudeDegrees = point.latitude;

    const double lambda0 = zoneOriginLongitude(zone);
    record(StepId::zoneOrigin, lambda0);
    const double ep2 = ingredients.secondEccentricitySquared();
    record(StepId::secondEccentricity, ep2);
    const double phi = trigonometricAngle(latitudeDegrees, ingredients.pi, ingredients.angles);
    record(StepId::latitudeRadians, phi);

    // Every function of φ takes the same argument, so each is evaluated once.
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double tanPhi = std::tan(phi);
    record(StepId::sinLatitude, sinPhi);
    record(StepId::cosLatitude, cosPhi);
    record(StepId::tanLatitude, tanPhi);

    const double N = a / std::pow(1 - e2 * std::pow(sinPhi, 2), 0.5);
    record(StepId::primeVerticalRadius, N);
    const double T = std::pow(tanPhi, 2);
    record(StepId::tanSquared, T);
    const double doubleC = ep2 * std::pow(cosPhi, 2);
    record(StepId::doubleC, doubleC);
    const double C = singleStep(doubleC, ingredients);
    record(StepId::singleC, C, Precision::Single);
    const double lambdaRadians = trigonometricAngle(point.longitude - lambda0, ingredients.pi, ingredients.angles);
    record(StepId::longitudeOffsetRadians, lambdaRadians);
    const double doubleA = cosPhi * lambdaRadians;
    record(StepId::doubleA, doubleA);
    const double A = singleStep(doubleA, ingredients);
    record(StepId::singleA, A, Precision::Single);
    constexpr double M0 = 0;  // the latitude of origin is the equator
    const double M = !std::isnan(ingredients.meridianArc) ? ingredients.meridianArc
                     : ingredients.arc == MeridianArcSeries::Clarke1866
                         ? meridianArc(latitudeDegrees, record, ingredients.pi, ingredients.angles)
                         : generalMeridianArc(latitudeDegrees, a, e2, record, ingredients.pi, ingredients.angles);

    const double C72 = singleStep(C * 72, ingredients);
    const double C9 = singleStep(C * 9, ingredients);
    const double C600 = singleStep(C * 600, ingredients);
    record(StepId::singleC72, C72, Precision::Single);
    record(StepId::singleC9, C9, Precision::Single);
    record(StepId::singleC600, C600, Precision::Single);

    // The series' coefficients, which do not depend on A, are named apart
    // from the powers of A they multiply; each is the same expression as in
    // the series written in one piece, so no value changes.
    const double easting3 = (1 - T) + C;
    const double easting5 = (((5 - 18 * T) + std::pow(T, 2)) + C72) - 58 * ep2;
    const double northing4 = ((5 - T) + C9) + std::pow(C, 2) * 4;
    const double northing6 = (((61 - 58 * T) + std::pow(T, 2)) + C600) - 330 * ep2;

    UtmPoint utm;
    utm.zone = zone;

    // Easting, Snyder (8-9).
    const double term3 = (easting3 * std::pow(A, 3)) / 6;
    const double term5 = easting5 * (std::pow(A, 5) / 120);
    const double kN = k0 * N;
    record(StepId::eastingTermA, A, Precision::Single);
    record(StepId::eastingCoefficientA3, easting3);
    record(StepId::eastingTermA3, term3);
    record(StepId::eastingCoefficientA5, easting5);
    record(StepId::eastingTermA5, term5);
    record(StepId::scaledPrimeVerticalRadius, kN);
    const double doubleX = kN * ((A + term3) + term5);
    record(StepId::doubleX, doubleX);
    const float x = toSingle(doubleX);
    record(StepId::singleX, x, Precision::Single);
    const double doubleEasting = x + ingredients.falseEasting;
    utm.easting = toSingle(doubleEasting);
    record(StepId::singleEasting, utm.easting, Precision::Single);

    // Northing, Snyder (8-10), without a false northing.
    const double h = std::pow(A, 2) / 2;
    const double term4 = northing4 * (std::pow(A, 4) / 24);
    const double term6 = northing6 * (std::pow(A, 6) / 720);
    const double nTanPhi = N * tanPhi;
    const double series = (h + term4) + term6;
    record(StepId::northingTermA2, h);
    record(StepId::northingCoefficientA4, northing4);
    record(StepId::northingTermA4, term4);
    record(StepId::northingCoefficientA6, northing6);
    record(StepId::northingTermA6, term6);
    record(StepId::northingSeries, series);
    record(StepId::primeVerticalTimesTan, nTanPhi);
    const double doubleNorthing = k0 * ((M - M0) + nTanPhi * series);
    record(StepId::doubleNorthing, doubleNorthing);
    utm.northing = toSingle(doubleNorthing);
    record(StepId::singleNorthing, utm.northing, Precision::Single);
    return utm;
}

// Keeps the two values before their last rounding, and nothing else.
struct DoubleValues {
    double x = 0;
    double northing = 0;
    void operator()(StepId id, double value, Precision = Precision::Double) {
        if (id == StepId::doubleX) x = value;
        if (id == StepId::doubleNorthing) northing = value;
    }
};

}  // namespace

UtmPoint geoToUtm(const GeoPoint& point, double zone) { return project(point, zone, NoWorking{}); }

GridInDouble geoToUtmInDouble(const GeoPoint& point, double zone, const Ingredients& ingredients) {
    DoubleValues values;
    static_cast<void>(project(point, zone, values, ingredients));
    return {values.x + utmFalseEasting, values.northing};
}

UtmPoint geoToUtm(const GeoPoint& point, double zone, Working& working) { return project(point, zone, working); }

UtmPoint geoToUtm(const GeoPoint& point, double zone, Working& working, const Ingredients& ingredients) {
    return project(point, zone, working, ingredients);
}

}  // namespace tirasol

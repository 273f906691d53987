#include "core/utm_to_geo.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/rounding.h"
#include "core/zones.h"

namespace tirasol {
namespace {

// The parts of the footpoint series that depend only on the ellipsoid,
// evaluated once with the same operations as they would be at each call.
struct FootpointSeries {
    double doubleE1;    // Snyder (3-24) in double precision
    double e1;          // the same rounded to single precision, as the series uses it
    double arcDivisor;  // a (1 − e²/4 − 3e⁴/64 − 5e⁶/256)
    double sin2, sin4, sin6;  // coefficients of sin 2μ, sin 4μ, sin 6μ
};

// `singleE1`: e1 rounded to single precision, as the program's series uses
// it, or kept in double for the comparison that measures what its rounding
// contributes. Another ellipsoid than Clarke 1866 is a student's slip, which
// the check of a hand working recomputes.
[[nodiscard]] FootpointSeries makeFootpointSeries(bool singleE1, double a = clarke1866.a,
                                                  double e2 = clarke1866.e2) {
    const double doubleE1 = (1 - std::pow(1 - e2, 0.5)) / (1 + std::pow(1 - e2, 0.5));
    const double e1 = singleE1 ? toSingle(doubleE1) : doubleE1;
    return {doubleE1,
            e1,
            a * (((1 - e2 / 4) - (3 * std::pow(e2, 2)) / 64) - (5 * std::pow(e2, 3)) / 256),
            (3 * e1) / 2 - (27 * std::pow(e1, 3)) / 32,
            (21 * std::pow(e1, 2)) / 16 - (55 * std::pow(e1, 4)) / 32,
            (151 * std::pow(e1, 3)) / 96};
}

// The program's series, made once.
[[nodiscard]] const FootpointSeries& footpointSeries() {
    static const FootpointSeries series = makeFootpointSeries(true);
    return series;
}

[[nodiscard]] const FootpointSeries& footpointSeriesInDouble() {
    static const FootpointSeries series = makeFootpointSeries(false);
    return series;
}

// The series of the ingredients' ellipsoid and e1.
[[nodiscard]] FootpointSeries footpointSeriesOf(const Ingredients& ingredients) {
    const double e2 = ingredients.firstEccentricitySquared();
    if (ingredients.ellipsoid.a == clarke1866.a && e2 == clarke1866.e2) {
        return ingredients.singlePrecisionSteps ? footpointSeries() : footpointSeriesInDouble();
    }
    return makeFootpointSeries(ingredients.singlePrecisionSteps, ingredients.ellipsoid.a, e2);
}

template <typename Record>
GeoPoint inverse(const UtmPoint& utm, Record&& record, const Ingredients& ingredients = {}) {
    const double a = ingredients.ellipsoid.a;
    const double e2 = ingredients.firstEccentricitySquared();
    const double k0 = ingredients.k0;

    const double lambda0 = zoneOriginLongitude(utm.zone);
    record(StepId::zoneOrigin, lambda0);
    const double x = utm.easting - ingredients.falseEasting;
    record(StepId::eastingOffset, x);
    const double y = utm.northing;
    const double ep2 = ingredients.secondEccentricitySquared();
    record(StepId::secondEccentricity, ep2);
    constexpr double M0 = 0;  // the latitude of origin is the equator
    const double M = M0 + y / k0;
    record(StepId::inverseMeridianArc, M);

    const FootpointSeries series = footpointSeriesOf(ingredients);
    record(StepId::doubleE1, series.doubleE1);
    record(StepId::singleE1, series.e1, Precision::Single);

    // Rectifying latitude, Snyder (7-19), and footpoint latitude, (3-26).
    const double mu = M / series.arcDivisor;
    record(StepId::rectifyingDivisor, series.arcDivisor);
    record(StepId::rectifyingLatitude, mu);
    const double footpoint2 = series.sin2 * std::sin(2 * mu);
    const double footpoint4 = series.sin4 * std::sin(4 * mu);
    const double footpoint6 = series.sin6 * std::sin(6 * mu);
    const double phi1 = std::isnan(ingredients.footpointLatitude) ? ((mu + footpoint2) + footpoint4) + footpoint6
                                                                  : ingredients.footpointLatitude;
    record(StepId::footpointTerm2, footpoint2);
    record(StepId::footpointTerm4, footpoint4);
    record(StepId::footpointTerm6, footpoint6);
    record(StepId::footpointLatitude, phi1);

    // The footpoint latitude goes to degrees and back through utmPi; every
    // function of it below takes the value that comes back.
    const double phi1Degrees = (phi1 * 180) / ingredients.pi;
    record(StepId::footpointDegrees, phi1Degrees);
    const double phi1r = trigonometricAngle(phi1Degrees, ingredients.pi, ingredients.angles);
    record(StepId::footpointRadiansBack, phi1r);

    // Snyder (8-21) to (8-25).
    const double cosPhi1 = std::cos(phi1r);
    const double tanPhi1 = std::tan(phi1r);
    const double sinPhi1Squared = std::pow(std::sin(phi1r), 2);
    const double C1 = ep2 * std::pow(cosPhi1, 2);
    const double T1 = std::pow(tanPhi1, 2);
    const double N1 = a / std::pow(1 - e2 * sinPhi1Squared, 0.5);
    const double R1 = (a * (1 - e2)) / std::pow(1 - e2 * sinPhi1Squared, 1.5);
    const double D = x / (N1 * k0);
    record(StepId::footpointC1, C1);
    record(StepId::footpointT1, T1);
    record(StepId::footpointN1, N1);
    record(StepId::footpointR1, R1);
    record(StepId::footpointD, D);

    // The coefficients of the two series, which do not depend on D, are named
    // apart from the powers of D they multiply; each is the same expression as
    // in the series written in one piece, so no value changes.
    const double latitude4 = (((5 + 3 * T1) + 10 * C1) - 4 * std::pow(C1, 2)) - 9 * ep2;
    const double latitude6 =
        ((((61 + 90 * T1) + 298 * C1) + 45 * std::pow(T1, 2)) - 252 * ep2) - 3 * std::pow(C1, 2);
    const double longitude3 = (1 + 2 * T1) + C1;
    const double longitude5 =
        ((((5 - 2 * C1) + 28 * T1) - 3 * std::pow(C1, 2)) + 8 * ep2) + 24 * std::pow(T1, 2);
    const double latitudeFactor = (N1 * tanPhi1) / R1;

    // Latitude, Snyder (8-17): the correction is in radians, then in degrees.
    const double latitudeTerm2 = std::pow(D, 2) / 2;
    const double latitudeTerm4 = latitude4 * std::pow(D, 4) / 24;
    const double latitudeTerm6 = latitude6 * std::pow(D, 6) / 720;
    const double latitudeSeries = (latitudeTerm2 - latitudeTerm4) + latitudeTerm6;
    const double correction = latitudeFactor * latitudeSeries;
    const double correctionDegrees = (correction * 180) / ingredients.pi;
    const double latitude = phi1Degrees - correctionDegrees;
    record(StepId::latitudeFactor, latitudeFactor);
    record(StepId::latitudeTermD2, latitudeTerm2);
    record(StepId::latitudeCoefficientD4, latitude4);
    record(StepId::latitudeTermD4, latitudeTerm4);
    record(StepId::latitudeCoefficientD6, latitude6);
    record(StepId::latitudeTermD6, latitudeTerm6);
    record(StepId::latitudeSeries, latitudeSeries);
    record(StepId::latitudeCorrection, correction);
    record(StepId::latitudeCorrectionDegrees, correctionDegrees);
    record(StepId::latitudeDegrees, latitude);

    // Longitude, Snyder (8-18).
    const double longitudeTerm3 = (longitude3 * std::pow(D, 3)) / 6;
    const double longitudeTerm5 = (longitude5 * std::pow(D, 5)) / 120;
    const double longitudeSeries = (D - longitudeTerm3) + longitudeTerm5;
    const double longitudeRadians = longitudeSeries / cosPhi1;
    const double longitudeDegrees = (longitudeRadians * 180) / ingredients.pi;
    const double longitude = lambda0 + longitudeDegrees;
    record(StepId::longitudeTermD, D);
    record(StepId::longitudeCoefficientD3, longitude3);
    record(StepId::longitudeTermD3, longitudeTerm3);
    record(StepId::longitudeCoefficientD5, longitude5);
    record(StepId::longitudeTermD5, longitudeTerm5);
    record(StepId::longitudeSeries, longitudeSeries);
    record(StepId::longitudeOffsetRadiansBack, longitudeRadians);
    record(StepId::longitudeOffsetDegrees, longitudeDegrees);
    record(StepId::longitudeDegrees, longitude);

    return {latitude, longitude};
}

template <typename Record>
DmsAngle splitLatitude(double latitude, Record&& record) {
    const double degrees = std::floor(latitude);
    // The remainder is below 1, but for a latitude a hair below a whole degree
    // (−1e-17) the subtraction rounds it up to 1, which would show 60 minutes:
    // it is kept just below 1, in the degree's last second.
    const double remainder = std::min(latitude - degrees, std::nextafter(1.0, 0.0));
    const double minutesWithFraction = remainder * 60;
    const double minutes = std::floor(minutesWithFraction);
    const double secondsWithFraction = (minutesWithFraction - minutes) * 60;
    const double seconds = std::floor(secondsWithFraction);
    record(StepId::latitudeWholeDegrees, degrees);
    record(StepId::latitudeMinutesWithFraction, minutesWithFraction);
    record(StepId::latitudeMinutes, minutes);
    record(StepId::latitudeSecondsWithFraction, secondsWithFraction);
    record(StepId::latitudeSeconds, seconds);
    record(StepId::latitudeSecondFractionCut, secondsWithFraction - seconds);
    return {degrees, minutes, seconds};
}

template <typename Record>
DmsAngle splitLongitude(double longitude, Record&& record) {
    const double degrees = std::trunc(longitude);
    const double minutesWithFraction = std::fabs((longitude - degrees) * 60);
    const double minutes = std::floor(minutesWithFraction);
    const double secondsWithFraction = (minutesWithFraction - minutes) * 60;
    const double seconds = std::floor(secondsWithFraction);
    record(StepId::longitudeWholeDegrees, degrees);
    record(StepId::longitudeMinutesWithFraction, minutesWithFraction);
    record(StepId::longitudeMinutes, minutes);
    record(StepId::longitudeSecondsWithFraction, secondsWithFraction);
    record(StepId::longitudeSeconds, seconds);
    record(StepId::longitudeSecondFractionCut, secondsWithFraction - seconds);
    return {degrees, minutes, seconds};
}

}  // namespace

GeoPoint utmToGeo(const UtmPoint& utm) { return inverse(utm, NoWorking{}); }
GeoPoint utmToGeo(const UtmPoint& utm, Working& working) { return inverse(utm, working); }

GeoPoint utmToGeo(const UtmPoint& utm, Working& working, const Ingredients& ingredients) {
    return inverse(utm, working, ingredients);
}
GeoPoint utmToGeo(const UtmPoint& utm, const Ingredients& ingredients) {
    return inverse(utm, NoWorking{}, ingredients);
}

DmsAngle latitudeToDms(double latitude) { return splitLatitude(latitude, NoWorking{}); }
DmsAngle latitudeToDms(double latitude, Working& working) { return splitLatitude(latitude, working); }

DmsAngle longitudeToDms(double longitude) { return splitLongitude(longitude, NoWorking{}); }
DmsAngle longitudeToDms(double longitude, Working& working) { return splitLongitude(longitude, working); }

}  // namespace tirasol

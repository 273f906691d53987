#include "core/utm_to_geo.h"

#include <algorithm>
#include <cmath>

#include "core/conventions.h"

namespace tirasol {
namespace {

// The parts of the footpoint series that depend only on the ellipsoid,
// evaluated once with the same operations as they would be at each call.
struct FootpointSeries {
    double arcDivisor;  // a (1 − e²/4 − 3e⁴/64 − 5e⁶/256)
    double sin2, sin4, sin6;  // coefficients of sin 2μ, sin 4μ, sin 6μ
};

[[nodiscard]] FootpointSeries makeFootpointSeries() {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    // Snyder (3-24); kept in single precision.
    const double e1 = toSingle((1 - std::pow(1 - e2, 0.5)) / (1 + std::pow(1 - e2, 0.5)));
    return {a * (((1 - e2 / 4) - (3 * std::pow(e2, 2)) / 64) - (5 * std::pow(e2, 3)) / 256),
            (3 * e1) / 2 - (27 * std::pow(e1, 3)) / 32,
            (21 * std::pow(e1, 2)) / 16 - (55 * std::pow(e1, 4)) / 32,
            (151 * std::pow(e1, 3)) / 96};
}

[[nodiscard]] const FootpointSeries& footpointSeries() {
    static const FootpointSeries series = makeFootpointSeries();
    return series;
}

}  // namespace

GeoPoint utmToGeo(const UtmPoint& utm) {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    const double k0 = utmScaleFactor;

    const double lambda0 = zoneOriginLongitude(utm.zone);
    const double x = utm.easting - utmFalseEasting;
    const double y = utm.northing;
    const double ep2 = clarke1866.secondEccentricitySquared();
    constexpr double M0 = 0;  // the latitude of origin is the equator
    const double M = M0 + y / k0;

    const FootpointSeries& series = footpointSeries();

    // Rectifying latitude, Snyder (7-19), and footpoint latitude, (3-26).
    const double mu = M / series.arcDivisor;
    const double phi1 =
        ((mu + series.sin2 * std::sin(2 * mu)) + series.sin4 * std::sin(4 * mu)) + series.sin6 * std::sin(6 * mu);

    // The footpoint latitude goes to degrees and back through utmPi; every
    // function of it below takes the value that comes back.
    const double phi1Degrees = (phi1 * 180) / utmPi;
    const double phi1r = degreesToRadians(phi1Degrees, utmPi);

    // Snyder (8-20) to (8-24).
    const double cosPhi1 = std::cos(phi1r);
    const double tanPhi1 = std::tan(phi1r);
    const double sinPhi1Squared = std::pow(std::sin(phi1r), 2);
    const double C1 = ep2 * std::pow(cosPhi1, 2);
    const double T1 = std::pow(tanPhi1, 2);
    const double N1 = a / std::pow(1 - e2 * sinPhi1Squared, 0.5);
    const double R1 = (a * (1 - e2)) / std::pow(1 - e2 * sinPhi1Squared, 1.5);
    const double D = x / (N1 * k0);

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
    const double latitudeSeries =
        (std::pow(D, 2) / 2 - latitude4 * std::pow(D, 4) / 24) + latitude6 * std::pow(D, 6) / 720;
    const double latitude = phi1Degrees - ((latitudeFactor * latitudeSeries * 180) / utmPi);

    // Longitude, Snyder (8-18).
    const double longitudeSeries = (D - (longitude3 * std::pow(D, 3)) / 6) + (longitude5 * std::pow(D, 5)) / 120;
    const double longitude = lambda0 + ((longitudeSeries / cosPhi1) * 180) / utmPi;

    return {latitude, longitude};
}

DmsAngle latitudeToDms(double latitude) {
    const double degrees = std::floor(latitude);
    // The remainder is below 1, but for a latitude a hair below a whole degree
    // (−1e-17) the subtraction rounds it up to 1, which would show 60 minutes:
    // it is kept just below 1, in the degree's last second.
    const double remainder = std::min(latitude - degrees, std::nextafter(1.0, 0.0));
    const double minutesWithFraction = remainder * 60;
    const double minutes = std::floor(minutesWithFraction);
    return {degrees, minutes, std::floor((minutesWithFraction - minutes) * 60)};
}

DmsAngle longitudeToDms(double longitude) {
    const double degrees = std::trunc(longitude);
    const double minutesWithFraction = std::fabs((longitude - degrees) * 60);
    const double minutes = std::floor(minutesWithFraction);
    return {degrees, minutes, std::floor((minutesWithFraction - minutes) * 60)};
}

}  // namespace tirasol

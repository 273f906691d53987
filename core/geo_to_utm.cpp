#include "core/geo_to_utm.h"

#include <cmath>

#include "core/conventions.h"

namespace tirasol {

UtmPoint geoToUtm(const GeoPoint& point, double zone) {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    const double k0 = utmScaleFactor;
    const double latitudeDegrees = point.latitude;

    const double lambda0 = zoneOriginLongitude(zone);
    const double ep2 = clarke1866.secondEccentricitySquared();
    const double phi = degreesToRadians(latitudeDegrees, utmPi);

    // Every function of φ takes the same argument, so each is evaluated once.
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double tanPhi = std::tan(phi);

    // Snyder (4-20), (8-13), (8-14), (8-15).
    const double N = a / std::pow(1 - e2 * std::pow(sinPhi, 2), 0.5);
    const double T = std::pow(tanPhi, 2);
    const double C = toSingle(ep2 * std::pow(cosPhi, 2));
    const double A = toSingle(cosPhi * degreesToRadians(point.longitude - lambda0, utmPi));
    constexpr double M0 = 0;  // the latitude of origin is the equator

    const double C72 = toSingle(C * 72);
    const double C9 = toSingle(C * 9);
    const double C600 = toSingle(C * 600);

    // The series' coefficients, which do not depend on A, are named apart
    // from the powers of A they multiply; each is the same expression as in
    // the series written in one piece, so no value changes.
    const double easting3 = (1 - T) + C;
    const double easting5 = (((5 - 18 * T) + std::pow(T, 2)) + C72) - 58 * ep2;
    const double northing4 = ((5 - T) + C9) + std::pow(C, 2) * 4;
    const double northing6 = (((61 - 58 * T) + std::pow(T, 2)) + C600) - 330 * ep2;

    // The easting is stored before the northing's calls, so that its
    // arithmetic runs alongside them instead of after the last one.
    UtmPoint utm;
    utm.zone = zone;

    // Easting, Snyder (8-9).
    const double term3 = (easting3 * std::pow(A, 3)) / 6;
    const double term5 = easting5 * (std::pow(A, 5) / 120);
    const float x = toSingle((k0 * N) * ((A + term3) + term5));
    utm.easting = toSingle(x + utmFalseEasting);

    // Northing, Snyder (8-10), without a false northing.
    const double h = std::pow(A, 2) / 2;
    const double term4 = northing4 * (std::pow(A, 4) / 24);
    const double term6 = northing6 * (std::pow(A, 6) / 720);
    const double M = meridianArc(latitudeDegrees);
    utm.northing = toSingle(k0 * ((M - M0) + (N * tanPhi) * ((h + term4) + term6)));
    return utm;
}

}  // namespace tirasol

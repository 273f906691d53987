#include "core/geo_to_utm.h"

#include <cmath>

#include "core/angles.h"
#include "core/meridian_arc.h"
#include "core/rounding.h"
#include "core/zones.h"

namespace tirasol {
namespace {

template <typename Record>
UtmPoint project(const GeoPoint& point, double zone, Record&& record) {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    const double k0 = utmScaleFactor;
    const double latitudeDegrees = point.latitude;

    const double lambda0 = zoneOriginLongitude(zone);
    record({"λ0, meridiano de origen de la zona", "λ0 = ((zona − 1) × 6) − 177", "", lambda0});
    const double ep2 = clarke1866.secondEccentricitySquared();
    record({"e'², segunda excentricidad al cuadrado", "e'² = e² / (1 − e²), e² = 0.00676866", "Snyder (8-12)", ep2});
    const double phi = degreesToRadians(latitudeDegrees, utmPi);
    record({"φ, latitud en radianes", "φ = (φ° × π) / 180, π = 3.1415927", "", phi});

    // Every function of φ takes the same argument, so each is evaluated once.
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double tanPhi = std::tan(phi);
    record({"sen φ", "sin φ", "", sinPhi});
    record({"cos φ", "cos φ", "", cosPhi});
    record({"tan φ", "tan φ", "", tanPhi});

    const double N = a / std::pow(1 - e2 * std::pow(sinPhi, 2), 0.5);
    record({"N, radio de curvatura del primer vertical (m)", "N = a / (1 − e² sin²φ)^0.5, a = 6378206.4",
            "Snyder (4-20)", N});
    const double T = std::pow(tanPhi, 2);
    record({"T", "T = tan²φ", "Snyder (8-13)", T});
    const double doubleC = ep2 * std::pow(cosPhi, 2);
    record({"C en doble precisión", "C = e'² cos²φ", "Snyder (8-14)", doubleC});
    const double C = toSingle(doubleC);
    record({"C en precisión simple", "C redondeado a 32 bits", "", C, Precision::Single});
    const double lambdaRadians = degreesToRadians(point.longitude - lambda0, utmPi);
    record({"λ − λ0 en radianes", "((λ° − λ0) × π) / 180", "", lambdaRadians});
    const double doubleA = cosPhi * lambdaRadians;
    record({"A en doble precisión", "A = cos φ × (λ − λ0)", "Snyder (8-15)", doubleA});
    const double A = toSingle(doubleA);
    record({"A en precisión simple", "A redondeado a 32 bits", "", A, Precision::Single});
    constexpr double M0 = 0;  // the latitude of origin is the equator
    const double M = meridianArc(latitudeDegrees, record);

    const double C72 = toSingle(C * 72);
    const double C9 = toSingle(C * 9);
    const double C600 = toSingle(C * 600);
    record({"72C en precisión simple", "72C = C × 72, redondeado a 32 bits", "", C72, Precision::Single});
    record({"9C en precisión simple", "9C = C × 9, redondeado a 32 bits", "", C9, Precision::Single});
    record({"600C en precisión simple", "600C = C × 600, redondeado a 32 bits", "", C600, Precision::Single});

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
    record({"Este, término en A", "A", "Snyder (8-9)", A, Precision::Single});
    record({"Este, coeficiente de A³", "(1 − T) + C", "Snyder (8-9)", easting3});
    record({"Este, término en A³", "((1 − T + C) × A³) / 6", "Snyder (8-9)", term3});
    record({"Este, coeficiente de A⁵", "(((5 − 18T) + T²) + 72C) − 58e'²", "Snyder (8-9)", easting5});
    record({"Este, término en A⁵", "(5 − 18T + T² + 72C − 58e'²) × (A⁵ / 120)", "Snyder (8-9)", term5});
    record({"k0 × N", "k0 × N, k0 = 0.9996", "Snyder (8-9)", kN});
    const double doubleX = kN * ((A + term3) + term5);
    record({"x en doble precisión (m)", "x = (k0 N) × ((A + término A³) + término A⁵)", "Snyder (8-9)", doubleX});
    const float x = toSingle(doubleX);
    record({"x, este antes del falso este (m)", "x redondeado a 32 bits", "", x, Precision::Single});
    const double doubleEasting = x + utmFalseEasting;
    utm.easting = toSingle(doubleEasting);
    record({"Este en precisión simple (m)", "E = x + 500000, redondeado a 32 bits", "", utm.easting,
            Precision::Single});

    // Northing, Snyder (8-10), without a false northing.
    const double h = std::pow(A, 2) / 2;
    const double term4 = northing4 * (std::pow(A, 4) / 24);
    const double term6 = northing6 * (std::pow(A, 6) / 720);
    const double nTanPhi = N * tanPhi;
    const double series = (h + term4) + term6;
    record({"Norte, término en A²", "A² / 2", "Snyder (8-10)", h});
    record({"Norte, coeficiente de A⁴", "((5 − T) + 9C) + 4C²", "Snyder (8-10)", northing4});
    record({"Norte, término en A⁴", "(5 − T + 9C + 4C²) × (A⁴ / 24)", "Snyder (8-10)", term4});
    record({"Norte, coeficiente de A⁶", "(((61 − 58T) + T²) + 600C) − 330e'²", "Snyder (8-10)", northing6});
    record({"Norte, término en A⁶", "(61 − 58T + T² + 600C − 330e'²) × (A⁶ / 720)", "Snyder (8-10)", term6});
    record({"Norte, suma de la serie", "(A²/2 + término A⁴) + término A⁶", "Snyder (8-10)", series});
    record({"N × tan φ", "N tan φ", "Snyder (8-10)", nTanPhi});
    const double doubleNorthing = k0 * ((M - M0) + nTanPhi * series);
    record({"Norte en doble precisión (m)", "k0 × ((M − M0) + N tan φ × serie), M0 = 0", "Snyder (8-10)",
            doubleNorthing});
    utm.northing = toSingle(doubleNorthing);
    record({"Norte en precisión simple (m)", "Norte redondeado a 32 bits", "", utm.northing, Precision::Single});
    return utm;
}

}  // namespace

UtmPoint geoToUtm(const GeoPoint& point, double zone) { return project(point, zone, NoWorking{}); }

UtmPoint geoToUtm(const GeoPoint& point, double zone, Working& working) { return project(point, zone, working); }

}  // namespace tirasol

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

[[nodiscard]] FootpointSeries makeFootpointSeries() {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    const double doubleE1 = (1 - std::pow(1 - e2, 0.5)) / (1 + std::pow(1 - e2, 0.5));
    const double e1 = toSingle(doubleE1);
    return {doubleE1,
            e1,
            a * (((1 - e2 / 4) - (3 * std::pow(e2, 2)) / 64) - (5 * std::pow(e2, 3)) / 256),
            (3 * e1) / 2 - (27 * std::pow(e1, 3)) / 32,
            (21 * std::pow(e1, 2)) / 16 - (55 * std::pow(e1, 4)) / 32,
            (151 * std::pow(e1, 3)) / 96};
}

[[nodiscard]] const FootpointSeries& footpointSeries() {
    static const FootpointSeries series = makeFootpointSeries();
    return series;
}

template <typename Record>
GeoPoint inverse(const UtmPoint& utm, Record&& record) {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    const double k0 = utmScaleFactor;

    const double lambda0 = zoneOriginLongitude(utm.zone);
    record({"λ0, meridiano de origen de la zona", "λ0 = ((zona − 1) × 6) − 177", "", lambda0});
    const double x = utm.easting - utmFalseEasting;
    record({"x, este sin el falso este (m)", "x = E − 500000", "", x});
    const double y = utm.northing;
    const double ep2 = clarke1866.secondEccentricitySquared();
    record({"e'², segunda excentricidad al cuadrado", "e'² = e² / (1 − e²), e² = 0.00676866", "Snyder (8-12)", ep2});
    constexpr double M0 = 0;  // the latitude of origin is the equator
    const double M = M0 + y / k0;
    record({"M, arco de meridiano (m)", "M = M0 + y / k0, M0 = 0, k0 = 0.9996", "Snyder (8-20)", M});

    const FootpointSeries& series = footpointSeries();
    record({"e1 en doble precisión", "e1 = (1 − (1 − e²)^0.5) / (1 + (1 − e²)^0.5)", "Snyder (3-24)",
            series.doubleE1});
    record({"e1 en precisión simple", "e1 redondeado a 32 bits", "", series.e1, Precision::Single});

    // Rectifying latitude, Snyder (7-19), and footpoint latitude, (3-26).
    const double mu = M / series.arcDivisor;
    record({"Divisor del arco rectificante (m)", "a (1 − e²/4 − 3e⁴/64 − 5e⁶/256), a = 6378206.4", "Snyder (7-19)",
            series.arcDivisor});
    record({"μ, latitud rectificante (rad)", "μ = M / (a (1 − e²/4 − 3e⁴/64 − 5e⁶/256))", "Snyder (7-19)", mu});
    const double footpoint2 = series.sin2 * std::sin(2 * mu);
    const double footpoint4 = series.sin4 * std::sin(4 * mu);
    const double footpoint6 = series.sin6 * std::sin(6 * mu);
    const double phi1 = ((mu + footpoint2) + footpoint4) + footpoint6;
    record({"φ1, término en sen 2μ", "(3e1/2 − 27e1³/32) sin 2μ", "Snyder (3-26)", footpoint2});
    record({"φ1, término en sen 4μ", "(21e1²/16 − 55e1⁴/32) sin 4μ", "Snyder (3-26)", footpoint4});
    record({"φ1, término en sen 6μ", "(151e1³/96) sin 6μ", "Snyder (3-26)", footpoint6});
    record({"φ1, latitud del pie (rad)", "φ1 = ((μ + término 2μ) + término 4μ) + término 6μ", "Snyder (3-26)", phi1});

    // The footpoint latitude goes to degrees and back through utmPi; every
    // function of it below takes the value that comes back.
    const double phi1Degrees = (phi1 * 180) / utmPi;
    record({"φ1°, latitud del pie en grados", "φ1° = (φ1 × 180) / π, π = 3.1415927", "", phi1Degrees});
    const double phi1r = degreesToRadians(phi1Degrees, utmPi);
    record({"φ1 de vuelta en radianes", "(φ1° × π) / 180", "", phi1r});

    // Snyder (8-21) to (8-25).
    const double cosPhi1 = std::cos(phi1r);
    const double tanPhi1 = std::tan(phi1r);
    const double sinPhi1Squared = std::pow(std::sin(phi1r), 2);
    const double C1 = ep2 * std::pow(cosPhi1, 2);
    const double T1 = std::pow(tanPhi1, 2);
    const double N1 = a / std::pow(1 - e2 * sinPhi1Squared, 0.5);
    const double R1 = (a * (1 - e2)) / std::pow(1 - e2 * sinPhi1Squared, 1.5);
    const double D = x / (N1 * k0);
    record({"C1", "C1 = e'² cos²φ1", "Snyder (8-21)", C1});
    record({"T1", "T1 = tan²φ1", "Snyder (8-22)", T1});
    record({"N1, radio de curvatura del primer vertical (m)", "N1 = a / (1 − e² sin²φ1)^0.5", "Snyder (8-23)", N1});
    record({"R1, radio de curvatura del meridiano (m)", "R1 = a (1 − e²) / (1 − e² sin²φ1)^1.5", "Snyder (8-24)", R1});
    record({"D", "D = x / (N1 k0)", "Snyder (8-25)", D});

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
    const double correctionDegrees = (correction * 180) / utmPi;
    const double latitude = phi1Degrees - correctionDegrees;
    record({"Latitud, factor", "N1 tan φ1 / R1", "Snyder (8-17)", latitudeFactor});
    record({"Latitud, término en D²", "D² / 2", "Snyder (8-17)", latitudeTerm2});
    record({"Latitud, coeficiente de D⁴", "(((5 + 3T1) + 10C1) − 4C1²) − 9e'²", "Snyder (8-17)", latitude4});
    record({"Latitud, término en D⁴", "(5 + 3T1 + 10C1 − 4C1² − 9e'²) D⁴ / 24", "Snyder (8-17)", latitudeTerm4});
    record({"Latitud, coeficiente de D⁶", "((((61 + 90T1) + 298C1) + 45T1²) − 252e'²) − 3C1²", "Snyder (8-17)",
            latitude6});
    record({"Latitud, término en D⁶", "(61 + 90T1 + 298C1 + 45T1² − 252e'² − 3C1²) D⁶ / 720", "Snyder (8-17)",
            latitudeTerm6});
    record({"Latitud, serie", "(D²/2 − término D⁴) + término D⁶", "Snyder (8-17)", latitudeSeries});
    record({"Latitud, corrección (rad)", "(N1 tan φ1 / R1) × serie", "Snyder (8-17)", correction});
    record({"Latitud, corrección en grados", "(corrección × 180) / π", "", correctionDegrees});
    record({"φ, latitud en grados", "φ = φ1° − corrección en grados", "Snyder (8-17)", latitude});

    // Longitude, Snyder (8-18).
    const double longitudeTerm3 = (longitude3 * std::pow(D, 3)) / 6;
    const double longitudeTerm5 = (longitude5 * std::pow(D, 5)) / 120;
    const double longitudeSeries = (D - longitudeTerm3) + longitudeTerm5;
    const double longitudeRadians = longitudeSeries / cosPhi1;
    const double longitudeDegrees = (longitudeRadians * 180) / utmPi;
    const double longitude = lambda0 + longitudeDegrees;
    record({"Longitud, término en D", "D", "Snyder (8-18)", D});
    record({"Longitud, coeficiente de D³", "(1 + 2T1) + C1", "Snyder (8-18)", longitude3});
    record({"Longitud, término en D³", "(1 + 2T1 + C1) D³ / 6", "Snyder (8-18)", longitudeTerm3});
    record({"Longitud, coeficiente de D⁵", "((((5 − 2C1) + 28T1) − 3C1²) + 8e'²) + 24T1²", "Snyder (8-18)",
            longitude5});
    record({"Longitud, término en D⁵", "(5 − 2C1 + 28T1 − 3C1² + 8e'² + 24T1²) D⁵ / 120", "Snyder (8-18)",
            longitudeTerm5});
    record({"Longitud, serie", "(D − término D³) + término D⁵", "Snyder (8-18)", longitudeSeries});
    record({"λ − λ0 (rad)", "serie / cos φ1", "Snyder (8-18)", longitudeRadians});
    record({"λ − λ0 en grados", "((serie / cos φ1) × 180) / π", "", longitudeDegrees});
    record({"λ, longitud en grados", "λ = λ0 + (λ − λ0)", "Snyder (8-18)", longitude});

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
    record({"Latitud, grados", "g = piso(φ)", "", degrees});
    record({"Latitud, minutos con fracción", "m′ = (φ − g) × 60", "", minutesWithFraction});
    record({"Latitud, minutos", "m = piso(m′)", "", minutes});
    record({"Latitud, segundos con fracción", "s′ = (m′ − m) × 60", "", secondsWithFraction});
    record({"Latitud, segundos (se truncan)", "s = piso(s′)", "", seconds});
    record({"Latitud, fracción de segundo que se descarta", "s′ − s", "", secondsWithFraction - seconds});
    return {degrees, minutes, seconds};
}

template <typename Record>
DmsAngle splitLongitude(double longitude, Record&& record) {
    const double degrees = std::trunc(longitude);
    const double minutesWithFraction = std::fabs((longitude - degrees) * 60);
    const double minutes = std::floor(minutesWithFraction);
    const double secondsWithFraction = (minutesWithFraction - minutes) * 60;
    const double seconds = std::floor(secondsWithFraction);
    record({"Longitud, grados", "g = λ truncada hacia cero", "", degrees});
    record({"Longitud, minutos con fracción", "m′ = |(λ − g) × 60|", "", minutesWithFraction});
    record({"Longitud, minutos", "m = piso(m′)", "", minutes});
    record({"Longitud, segundos con fracción", "s′ = (m′ − m) × 60", "", secondsWithFraction});
    record({"Longitud, segundos (se truncan)", "s = piso(s′)", "", seconds});
    record({"Longitud, fracción de segundo que se descarta", "s′ − s", "", secondsWithFraction - seconds});
    return {degrees, minutes, seconds};
}

}  // namespace

GeoPoint utmToGeo(const UtmPoint& utm) { return inverse(utm, NoWorking{}); }
GeoPoint utmToGeo(const UtmPoint& utm, Working& working) { return inverse(utm, working); }

DmsAngle latitudeToDms(double latitude) { return splitLatitude(latitude, NoWorking{}); }
DmsAngle latitudeToDms(double latitude, Working& working) { return splitLatitude(latitude, working); }

DmsAngle longitudeToDms(double longitude) { return splitLongitude(longitude, NoWorking{}); }
DmsAngle longitudeToDms(double longitude, Working& working) { return splitLongitude(longitude, working); }

}  // namespace tirasol

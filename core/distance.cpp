#include "core/distance.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/rounding.h"

namespace tirasol {
namespace {

[[nodiscard]] double radians(double degrees) { return degreesToRadians(degrees, distancePi); }

template <typename Record>
double meanRadius(const Ellipsoid& ellipsoid, double latitudeDegrees, Record&& record) {
    const double a = ellipsoid.a;
    const double e2 = ellipsoid.e2;
    const double s = std::pow(std::sin(radians(latitudeDegrees)), 2);
    const double M = (a * (1 - e2)) / std::pow(1 - e2 * s, 1.5);
    const double N = a / std::pow(1 - e2 * s, 0.5);
    const double R = std::sqrt(M * N);
    record({"sen²φm", "s = sin²((φm × π) / 180)", "", s});
    record({"M, radio de curvatura del meridiano (m)", "M = a (1 − e²) / (1 − e² s)^1.5", "Snyder (4-18)", M});
    record({"N, radio de curvatura del primer vertical (m)", "N = a / (1 − e² s)^0.5", "Snyder (4-20)", N});
    record({"R, radio medio de Gauss (m)", "R = √(M × N)", "", R});
    return R;
}

// The rule that gives the azimuth its quadrant: the north/south half comes
// from the latitudes alone, the east/west half from the longitudes, and each
// row is Az = offset + sign × Ar. The rows are looked up by the two
// comparisons, (φ1 < φ2) × 2 + (λ1 < λ2), not chosen by branches: survey
// files take them either way at random.
struct QuadrantRow {
    double number;             // 1 to 4, as the rule is written
    std::string_view formula;  // the row, as the working shows it
    double offset;
    double sign;
};

constexpr QuadrantRow quadrantRows[] = {
    {3, "φ1 > φ2 y λ1 > λ2 (suroeste): Az = 180 + Ar", 180, 1},
    {2, "φ1 > φ2 y λ1 < λ2 (sureste): Az = 180 − Ar", 180, -1},
    {4, "φ1 < φ2 y λ1 > λ2 (noroeste): Az = 360 − Ar", 360, -1},
    {1, "φ1 < φ2 y λ1 < λ2 (noreste): Az = Ar", 0, 1},
};

template <typename Record>
DistanceAzimuth distanceAzimuth(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid,
                                Record&& record) {
    const double phi1 = first.latitude;
    const double lambda1 = first.longitude;
    const double phi2 = second.latitude;
    const double lambda2 = second.longitude;

    const double deltaLambda = std::fabs(lambda1 - lambda2);
    const double deltaPhi = std::fabs(phi1 - phi2);
    record({"Δλ (grados)", "Δλ = |λ1 − λ2|", "", deltaLambda});
    record({"Δφ (grados)", "Δφ = |φ1 − φ2|", "", deltaPhi});

    // Haversine of the central angle, halved on the degrees. Rounding can put
    // it a hair above 1 for antipodal stations, where the square root of
    // 1 − h would be undefined: it is taken as 1 there.
    const double cosPhi1 = std::cos(radians(phi1));
    const double h = std::min(1.0, std::pow(std::sin(radians(deltaPhi / 2)), 2) +
                                       std::cos(radians(phi2)) * cosPhi1 *
                                           std::pow(std::sin(radians(deltaLambda / 2)), 2));
    record({"h, semiverseno del ángulo central", "h = sin²(Δφ/2) + cos φ2 cos φ1 sin²(Δλ/2)", "Snyder (5-3a)", h});
    // Quotient form of the arctangent, not atan2.
    const double c = 2 * std::atan(std::sqrt(h) / std::sqrt(1 - h));
    record({"c, ángulo central (rad)", "c = 2 atan(√h / √(1 − h))", "Snyder (5-3a)", c});
    const double cDegrees = (c * 180) / distancePi;
    record({"c en grados", "c° = (c × 180) / π, π = 3.14159265", "", cDegrees});

    const double meanLatitude = (phi1 + phi2) / 2;
    record({"φm, latitud media (grados)", "φm = (φ1 + φ2) / 2", "", meanLatitude});
    const double R = meanRadius(ellipsoid, meanLatitude, record);
    const double metres = ((cDegrees * R) * distancePi) / 180;
    record({"Distancia en metros", "D = ((c° × R) × π) / 180", "", metres});
    const double roundedMetres = roundHalfUp(metres, 6);
    record({"Distancia redondeada al micrómetro (m)", "piso(D × 10⁶ + 0.5) / 10⁶", "", roundedMetres});

    DistanceAzimuth result;
    result.distanceKm = roundedMetres / 1000;
    record({"Distancia (km)", "D / 1000", "", result.distanceKm});

    // Equal longitudes would divide by sin 0, and equal latitudes give no
    // azimuth.
    if (phi1 == phi2 || lambda1 == lambda2) return result;

    // Cotangent of the azimuth, the spherical four-part formula; Δλ > 0 here.
    const double T = cosPhi1 * std::tan(radians(phi2)) * (1 / std::sin(radians(deltaLambda))) -
                     std::sin(radians(phi1)) * (1 / std::tan(radians(deltaLambda)));
    record({"T, cotangente del azimut", "T = cos φ1 tan φ2 (1 / sin Δλ) − sin φ1 (1 / tan Δλ)", "", T});
    // A cotangent of exactly ±0 needs no case of its own: 1/T is ±infinity,
    // atan gives ±pi/2, and (±pi/2 × 180)/distancePi = ±90.0000002 rounds to
    // ±90.
    const double A0 = (std::atan(1 / T) * 180) / distancePi;
    record({"A0, azimut antes del cuadrante (grados)", "A0 = (atan(1 / T) × 180) / π", "", A0});
    // The azimuth is rounded on the signed angle, then the magnitude is
    // taken: an exact half in the fifth decimal goes toward zero when the
    // angle is negative.
    const double roundedA0 = roundHalfUp(A0, 4);
    record({"A0 redondeado a cuatro decimales", "piso(A0 × 10⁴ + 0.5) / 10⁴", "", roundedA0});
    const double Ar = std::fabs(roundedA0);
    record({"Ar", "Ar = |A0 redondeado|", "", Ar});

    const QuadrantRow& row = quadrantRows[2 * (phi1 < phi2) + (lambda1 < lambda2)];
    record({"Fila de la regla de cuadrantes", row.formula, "", row.number});
    result.hasAzimuth = true;
    result.azimuthDeg = row.offset + row.sign * Ar;
    record({"Azimut (grados)", "Az según la fila", "", result.azimuthDeg});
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

}  // namespace tirasol

#include "exact/comparison.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/angles.h"
#include "core/rounding.h"
#include "core/zones.h"
#include "exact/reference.h"

namespace tirasol {
namespace {

constexpr double secondsPerDegree = 3600;

// Below this difference of latitude along a meridian, or of longitude along a
// parallel, the geodesic between two points of Clarke 1866 is as long as the
// arc of their meridian or parallel to well within a micrometre (the
// midpoint rule on the meridian errs by ρ''Δφ³/24, about 3e-8 m here; the
// parallel is longer than the geodesic by about N cos φ sin²φ Δλ³/24, at most
// 4e-7 m), and the arc is one product; beyond it, the geodesic itself.
constexpr double arcReachDegrees = 0.01;

[[nodiscard]] double radiansOf(double degrees) { return degrees * std::numbers::pi / 180; }

// Along a meridian: ρ Δφ, ρ = a(1 − e²)/(1 − e² sin²φ)^(3/2) at the middle
// latitude.
[[nodiscard]] double meridianArcMetres(double latitude1, double latitude2) {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    const double sinPhi = std::sin(radiansOf((latitude1 + latitude2) / 2));
    const double w = 1 - e2 * sinPhi * sinPhi;
    const double rho = (a * (1 - e2)) / (w * std::sqrt(w));
    return rho * radiansOf(std::fabs(latitude1 - latitude2));
}

// Along a parallel: N cos φ Δλ, N = a/(1 − e² sin²φ)^(1/2).
[[nodiscard]] double parallelArcMetres(double latitude, double longitude1, double longitude2) {
    const double a = clarke1866.a;
    const double e2 = clarke1866.e2;
    const double phi = radiansOf(latitude);
    const double sinPhi = std::sin(phi);
    const double N = a / std::sqrt(1 - e2 * sinPhi * sinPhi);
    return N * std::cos(phi) * radiansOf(std::fabs(longitude1 - longitude2));
}

// The distance on the ground between two points of Clarke 1866 on one
// meridian or one parallel, signed: the sign of `sign`. Where a latitude is
// none of the ellipsoid's (beyond 90°), the geodesic gives NaN.
[[nodiscard]] double groundMetres(const GeoPoint& from, const GeoPoint& to, double sign) {
    const bool onTheEllipsoid = std::fabs(from.latitude) <= 90 && std::fabs(to.latitude) <= 90;
    double metres = 0;
    if (onTheEllipsoid && from.longitude == to.longitude &&
        std::fabs(from.latitude - to.latitude) <= arcReachDegrees) {
        metres = meridianArcMetres(from.latitude, to.latitude);
    } else if (onTheEllipsoid && from.latitude == to.latitude &&
               std::fabs(from.longitude - to.longitude) <= arcReachDegrees) {
        metres = parallelArcMetres(from.latitude, from.longitude, to.longitude);
    } else {
        metres = exactDistanceAzimuth(from, to, clarke1866).metres;
    }
    return sign < 0 ? -metres : metres;
}

// Latitude and longitude of a point apart from an exact one, in arc-seconds
// and in metres on the ground.
[[nodiscard]] Differences latitudeDifferences(double latitude, const GeoPoint& exact) {
    const double seconds = (latitude - exact.latitude) * secondsPerDegree;
    return {{seconds, "″"}, {groundMetres({latitude, exact.longitude}, exact, seconds), "m"}};
}

[[nodiscard]] Differences longitudeDifferences(double longitude, const GeoPoint& exact) {
    const double seconds = (longitude - exact.longitude) * secondsPerDegree;
    return {{seconds, "″"}, {groundMetres({exact.latitude, longitude}, exact, seconds), "m"}};
}

[[nodiscard]] Cause farFromOrigin(double longitudeOffset) {
    return {.kind = Cause::Kind::FarFromOrigin, .amount = std::fabs(longitudeOffset)};
}

// The single-precision step explains a difference up to half a step, plus
// half a centimetre for the rounding of what is shown.
[[nodiscard]] Cause singlePrecisionCause(double value, double difference) {
    const double step = singlePrecisionStep(value);
    if (std::fabs(difference) > singlePrecisionReach(step) + 1e-9) return {};
    return {.kind = Cause::Kind::SinglePrecision, .amount = step};
}

// The angle shown as whole degrees, minutes and seconds in decimal degrees:
// a latitude counts its minutes and seconds upward from the floor of its
// degrees, a west longitude westward from its degrees.
[[nodiscard]] double shownLatitude(const DmsAngle& angle) { return dmsToDegrees(angle); }
[[nodiscard]] double shownLongitude(const DmsAngle& angle) {
    return std::signbit(angle.degrees) ? westDmsToDegrees(angle) : dmsToDegrees(angle);
}

// The metres on the ground have no value where the computed angle is not one
// of the ellipsoid (a latitude beyond 90° from a grid position far outside the
// zones): they are NaN then, and the words leave them out.
[[nodiscard]] Cause secondsCut(double cutSeconds, double metres) {
    return {.kind = Cause::Kind::SecondsCut, .amount = cutSeconds, .metres = metres};
}

// The quadrant the program's rule gives: north or south from the latitudes
// alone, east or west from the longitudes.
[[nodiscard]] Quadrant ruleQuadrant(const GeoPoint& first, const GeoPoint& second) {
    const bool north = first.latitude < second.latitude;
    const bool east = first.longitude < second.longitude;
    return north ? (east ? Quadrant::NorthEast : Quadrant::NorthWest)
                 : (east ? Quadrant::SouthEast : Quadrant::SouthWest);
}

[[nodiscard]] Quadrant trueQuadrant(double azimuth) {
    if (azimuth < 90) return Quadrant::NorthEast;
    if (azimuth < 180) return Quadrant::SouthEast;
    if (azimuth < 270) return Quadrant::SouthWest;
    return Quadrant::NorthWest;
}

// An angle difference brought into (−180°, 180°].
[[nodiscard]] double wrappedDegrees(double difference) {
    while (difference > 180) difference -= 360;
    while (difference <= -180) difference += 360;
    return difference;
}

}  // namespace

double singlePrecisionStep(double value) {
    const float single = toSingle(std::fabs(value));
    return static_cast<double>(std::nextafter(single, std::numeric_limits<float>::infinity())) - single;
}

std::vector<Comparison> compareGeoToUtm(const GeoPoint& point, double zone, double shownEasting,
                                        double shownNorthing, Detail detail) {
    ExactSource source{};
    const UtmPoint exact = exactGeoToUtm(point, zone, &source);
    const double eastingDifference = shownEasting - exact.easting;
    const double northingDifference = shownNorthing - exact.northing;
    std::vector<Comparison> comparisons{
        {Quantity::Easting, "m", shownEasting, exact.easting, {{eastingDifference, "m"}}, {}, source},
        {Quantity::Northing, "m", shownNorthing, exact.northing, {{northingDifference, "m"}}, {}, source},
    };
    if (detail == Detail::Causes) {
        const double offset = point.longitude - zoneOriginLongitude(zone);
        const bool far = std::fabs(offset) > causeFarFromOriginDegrees;
        comparisons[0].cause = far ? farFromOrigin(offset) : singlePrecisionCause(shownEasting, eastingDifference);
        comparisons[1].cause = far ? farFromOrigin(offset) : singlePrecisionCause(shownNorthing, northingDifference);
    }
    return comparisons;
}

std::vector<Comparison> compareUtmToGeoWritten(const UtmPoint& utm, const GeoPoint& computed,
                                               const DmsAngle& shownLat, const DmsAngle& shownLon,
                                               bool shownWritten) {
    ExactSource source{};
    const GeoPoint exact = exactUtmToGeo(utm, &source);
    const double latitude = shownWritten ? shownLatitude(shownLat) : computed.latitude;
    const double longitude = shownWritten ? shownLongitude(shownLon) : computed.longitude;
    return {
        {shownWritten ? Quantity::ShownLatitude : Quantity::ComputedLatitude, "°", latitude, exact.latitude,
         latitudeDifferences(latitude, exact), {}, source},
        {shownWritten ? Quantity::ShownLongitude : Quantity::ComputedLongitude, "°", longitude, exact.longitude,
         longitudeDifferences(longitude, exact), {}, source},
    };
}

std::vector<Comparison> compareUtmToGeo(const UtmPoint& utm, const GeoPoint& computed, const DmsAngle& shownLat,
                                        const DmsAngle& shownLon) {
    ExactSource source{};
    const GeoPoint exact = exactUtmToGeo(utm, &source);
    const double offset = exact.longitude - zoneOriginLongitude(utm.zone);
    const bool far = std::fabs(offset) > causeFarFromOriginDegrees;

    // Radians go to degrees with × 180 / 3.1415927: every angle comes out
    // smaller than with π by the same fraction, 1 − π / 3.1415927.
    const double piShrink = 1 - std::numbers::pi / utmPi;
    const double piEffect = computed.latitude * piShrink;
    const double piMetres = groundMetres({computed.latitude + piEffect, exact.longitude},
                                         {computed.latitude, exact.longitude}, -1);
    const Cause piCause{.kind = Cause::Kind::UtmPi, .amount = piShrink, .metres = piMetres};

    const double latitudeShown = shownLatitude(shownLat);
    const double longitudeShown = shownLongitude(shownLon);
    const double latitudeCut = (computed.latitude - latitudeShown) * secondsPerDegree;
    const double longitudeCut = std::fabs(computed.longitude - longitudeShown) * secondsPerDegree;
    const double latitudeCutMetres = groundMetres({latitudeShown, computed.longitude}, computed, 1);
    const double longitudeCutMetres = groundMetres({computed.latitude, longitudeShown}, computed, 1);

    return {
        {Quantity::ComputedLatitude, "°", computed.latitude, exact.latitude,
         latitudeDifferences(computed.latitude, exact), far ? farFromOrigin(offset) : piCause, source},
        {Quantity::ComputedLongitude, "°", computed.longitude, exact.longitude,
         longitudeDifferences(computed.longitude, exact), far ? farFromOrigin(offset) : Cause{}, source},
        {Quantity::ShownLatitude, "°", latitudeShown, exact.latitude, latitudeDifferences(latitudeShown, exact),
         secondsCut(latitudeCut, latitudeCutMetres), source},
        {Quantity::ShownLongitude, "°", longitudeShown, exact.longitude, longitudeDifferences(longitudeShown, exact),
         secondsCut(longitudeCut, longitudeCutMetres), source},
    };
}

std::vector<Comparison> compareDistanceAzimuth(const GeoPoint& first, const GeoPoint& second,
                                               const Ellipsoid& ellipsoid, const DistanceAzimuth& program,
                                               Detail detail) {
    const Geodesic exact = exactDistanceAzimuth(first, second, ellipsoid);
    const double exactKm = exact.metres / 1000;
    const double metres = (program.distanceKm - exactKm) * 1000;
    const double perMille = exact.metres > 0 ? metres / exact.metres * 1000 : 0;
    std::vector<Comparison> comparisons{
        {Quantity::Distance, "km", program.distanceKm, exactKm, {{metres, "m"}, {perMille, "‰"}}, {}},
    };
    if (detail == Detail::Causes) {
        comparisons[0].cause = {.kind = Cause::Kind::Sphere,
                                .amount = gaussianMeanRadius(ellipsoid, (first.latitude + second.latitude) / 2)};
    }

    Comparison azimuth{Quantity::Azimuth, "°", std::numeric_limits<double>::quiet_NaN(), exact.azimuthDeg, {}, {}};
    if (!program.hasAzimuth) {
        azimuth.cause = {.kind = Cause::Kind::NoAzimuth};
    } else {
        azimuth.program = program.azimuthDeg;
        const double degrees = wrappedDegrees(program.azimuthDeg - exact.azimuthDeg);
        azimuth.differences = {{degrees, "°"}, {degrees * secondsPerDegree, "″"}};
        if (detail == Detail::Causes) {
            const Quadrant rule = ruleQuadrant(first, second);
            const Quadrant truth = trueQuadrant(exact.azimuthDeg);
            azimuth.cause = rule == truth ? Cause{.kind = Cause::Kind::SphericalAzimuth}
                                          : Cause{.kind = Cause::Kind::OtherQuadrant,
                                                  .trueQuadrant = truth,
                                                  .ruleQuadrant = rule};
        }
    }
    comparisons.push_back(std::move(azimuth));
    return comparisons;
}

}  // namespace tirasol

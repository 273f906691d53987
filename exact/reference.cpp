#include "exact/reference.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/TransverseMercatorExact.hpp>
#include <cmath>

#include "core/zones.h"

namespace tirasol {
namespace {

// The projection object holds constants of the ellipsoid only; it is made
// once and never changes.
[[nodiscard]] const GeographicLib::TransverseMercatorExact& clarkeProjection() {
    static const GeographicLib::TransverseMercatorExact projection(clarke1866.a, flattening(clarke1866),
                                                                   utmScaleFactor);
    return projection;
}

// The geodesic objects of the program's two ellipsoids, made once; another
// ellipsoid gets its own for the call.
[[nodiscard]] const GeographicLib::Geodesic* knownGeodesic(const Ellipsoid& ellipsoid) {
    static const GeographicLib::Geodesic clarke(clarke1866.a, flattening(clarke1866));
    static const GeographicLib::Geodesic wgs84(wgs84Grs80.a, flattening(wgs84Grs80));
    if (ellipsoid == clarke1866) return &clarke;
    if (ellipsoid == wgs84Grs80) return &wgs84;
    return nullptr;
}

// The geodesic between two stations, its azimuth brought into [0, 360).
[[nodiscard]] Geodesic inverse(const GeographicLib::Geodesic& geodesic, const GeoPoint& first,
                               const GeoPoint& second) {
    double metres = 0;
    double azimuth = 0;
    double reverseAzimuth = 0;
    geodesic.Inverse(first.latitude, first.longitude, second.latitude, second.longitude, metres, azimuth,
                     reverseAzimuth);
    // GeographicLib gives the azimuth in [−180, 180].
    if (azimuth < 0) azimuth += 360;
    if (azimuth >= 360) azimuth -= 360;
    return {metres, azimuth};
}

}  // namespace

UtmPoint exactGeoToUtm(const GeoPoint& point, double zone) {
    double x = 0;
    double y = 0;
    clarkeProjection().Forward(zoneOriginLongitude(zone), point.latitude, point.longitude, x, y);
    return {x + utmFalseEasting, y, zone};
}

GeoPoint exactUtmToGeo(const UtmPoint& utm) {
    GeoPoint point;
    clarkeProjection().Reverse(zoneOriginLongitude(utm.zone), utm.easting - utmFalseEasting, utm.northing,
                               point.latitude, point.longitude);
    return point;
}

Geodesic exactDistanceAzimuth(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid) {
    if (const GeographicLib::Geodesic* known = knownGeodesic(ellipsoid)) return inverse(*known, first, second);
    return inverse(GeographicLib::Geodesic(ellipsoid.a, flattening(ellipsoid)), first, second);
}

}  // namespace tirasol

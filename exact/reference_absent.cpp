// The exact reference where this build has no GeographicLib: every value is
// NaN. Nothing shows them: the tools that compare refuse to where
// exactReferenceBuilt is false.
#include <limits>

#include "exact/reference.h"

namespace tirasol {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

}  // namespace

UtmPoint exactGeoToUtm(const GeoPoint&, double zone, ExactSource*) { return {none, none, zone}; }

GeoPoint exactUtmToGeo(const UtmPoint&, ExactSource*) { return {none, none}; }

Geodesic exactDistanceAzimuth(const GeoPoint&, const GeoPoint&, const Ellipsoid&) { return {none, none}; }

}  // namespace tirasol

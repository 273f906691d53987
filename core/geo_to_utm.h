// Forward Transverse Mercator projection on the Clarke 1866 ellipsoid (NAD27),
// in the series form of Snyder, "Map Projections: A Working Manual", USGS
// Professional Paper 1395 (1987), equations (8-9) and (8-10), with terms up to
// A⁶, and the numerical Clarke 1866 meridian arc of core/meridian_arc.h.
#pragma once

#include "core/ingredients.h"
#include "core/types.h"
#include "core/working.h"

namespace tirasol {

// Easting and northing in metres of a point (decimal degrees, west negative)
// in the given zone, whose origin meridian is zoneOriginLongitude(zone). The
// zone is not tested against the longitude: a point outside the zone is
// projected on that zone's meridian all the same.
//
// C, A, the products 72C, 9C, 600C, x, the easting and the northing are
// rounded to single precision; the displayed centimetres depend on it (a
// northing between 2097152 m and 4194304 m steps by 0.25 m). Everything else
// is double.
//
// For 0 ≤ latitude < 90 and longitude differences of a few tens of degrees
// every intermediate value is finite; the series loses accuracy away from the
// origin meridian (Snyder gives it for about ±3°, i.e. within the zone).
// Absurd longitudes can push A or the results beyond the single range; the
// results are then infinite or NaN, and the caller refuses them.
[[nodiscard]] UtmPoint geoToUtm(const GeoPoint& point, double zone);

// The same, keeping every value it forms from its inputs in `working`, in
// the order the formulas use them: the same operations, so the same results
// bit for bit.
[[nodiscard]] UtmPoint geoToUtm(const GeoPoint& point, double zone, Working& working);
// The same with other ingredients: the check of a hand working recomputes the
// working with a student's slip.
[[nodiscard]] UtmPoint geoToUtm(const GeoPoint& point, double zone, Working& working, const Ingredients& ingredients);
// For callers written once for both: keeps nothing.
[[nodiscard]] inline UtmPoint geoToUtm(const GeoPoint& point, double zone, NoWorking) { return geoToUtm(point, zone); }

// The easting and northing before their last rounding to single precision
// (x + 500000 m, and the northing), with the given ingredients: what the
// method gives, apart from the rounding of what is shown.
struct GridInDouble {
    double easting = 0;
    double northing = 0;
};
[[nodiscard]] GridInDouble geoToUtmInDouble(const GeoPoint& point, double zone, const Ingredients& ingredients);

}  // namespace tirasol

// Inverse Transverse Mercator on the Clarke 1866 ellipsoid (NAD27): footpoint
// latitude from the rectifying latitude, then the even series in D (to D⁶)
// for the latitude and the odd series (to D⁵) for the longitude. Snyder,
// "Map Projections: A Working Manual", USGS Professional Paper 1395 (1987),
// equations (8-17) to (8-25) and (3-26), (7-19).
#pragma once

#include "core/ingredients.h"
#include "core/types.h"
#include "core/working.h"

namespace tirasol {

// Latitude and longitude in decimal degrees of a UTM position. The easting
// includes the false easting; the northing is used as it is (no false
// northing, northern hemisphere). The zone only moves the origin meridian and
// is not range-tested. e1 is rounded to single precision; every degree/radian
// conversion uses utmPi, the footpoint latitude going to degrees and back.
//
// The forward projection uses a different meridian arc, so a round trip does
// not return exactly; the difference is far below a second of arc. For inputs
// where an intermediate value overflows (an easting of 1e60) or is undefined
// (a footpoint latitude of exactly ±90°) the result is infinite or NaN, and the
// caller refuses it.
[[nodiscard]] GeoPoint utmToGeo(const UtmPoint& utm);
// The same, keeping every value it forms from its inputs in `working`, in order.
[[nodiscard]] GeoPoint utmToGeo(const UtmPoint& utm, Working& working);
// The same with other ingredients: the check of a hand working recomputes the
// working with a student's slip.
[[nodiscard]] GeoPoint utmToGeo(const UtmPoint& utm, Working& working, const Ingredients& ingredients);
// For callers written once for both: keeps nothing.
[[nodiscard]] inline GeoPoint utmToGeo(const UtmPoint& utm, NoWorking) { return utmToGeo(utm); }
// The same with the given ingredients (core/ingredients.h).
[[nodiscard]] GeoPoint utmToGeo(const UtmPoint& utm, const Ingredients& ingredients);

// Whole degrees, minutes and seconds of a latitude: degrees = floor(φ), the
// remainder counted upward from them; minutes and seconds are cut, never
// rounded, so nothing carries (a hair below 25° gives 24° 59′ 59″).
[[nodiscard]] DmsAngle latitudeToDms(double latitude);
// The same, keeping the split in `working`, the fraction of a second that is
// cut off included.
[[nodiscard]] DmsAngle latitudeToDms(double latitude, Working& working);
[[nodiscard]] inline DmsAngle latitudeToDms(double latitude, NoWorking) { return latitudeToDms(latitude); }

// Whole degrees, minutes and seconds of a longitude: degrees truncated toward
// zero, minutes and seconds from the absolute remainder and cut, so a west
// longitude shows negative degrees and positive minutes and seconds.
[[nodiscard]] DmsAngle longitudeToDms(double longitude);
[[nodiscard]] DmsAngle longitudeToDms(double longitude, Working& working);
[[nodiscard]] inline DmsAngle longitudeToDms(double longitude, NoWorking) { return longitudeToDms(longitude); }

}  // namespace tirasol

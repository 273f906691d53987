// The UTM grid: its scale factor and false easting, the 6° zones and their
// origin meridians, and how far from that meridian a point is said to lie
// outside the reach of the projection's series.
#pragma once

namespace tirasol {

// UTM grid constants (both conversions).
inline constexpr double utmScaleFactor = 0.9996;  // k0 on the zone's origin meridian
inline constexpr double utmFalseEasting = 500000;

// Longitude of origin of a 6° zone: ((zone − 1) × 6) − 177. No range test:
// zone 13 gives −105, zone 0 gives −183.
[[nodiscard]] constexpr double zoneOriginLongitude(double zone) { return ((zone - 1) * 6) - 177; }

// The zone among 10 to 18, those the windows offer, whose origin meridian is
// nearest a longitude (a point on the boundary of two zones takes the eastern
// one, as UTM does).
[[nodiscard]] int nearestZone(double longitude);

// "Far from the origin meridian", where the series of Snyder's projection
// lose accuracy: 3° 30′. Measured against the exact projection (make
// accuracy), the series' own error stays under 0.7 mm within 3° 30′ of the
// origin meridian in both directions, and passes a millimetre within the next
// half degree (1.8 mm of longitude by 4°, 9 mm by 5°, 3 cm by 6°).
inline constexpr double farFromOriginDegrees = 3.5;

}  // namespace tirasol

// Mexico's outline, where the batch tool's exercises draw their points: a few
// rings of vertices in whole arc-seconds (cli/mexico_outline_data.cpp, made
// by tools/mexico_outline.py from the Digital Chart of the World), and whether
// a point lies inside it, in whole numbers only, so that every machine and the
// WebAssembly build give the same answer for the same point.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tirasol::cli {

// A vertex of the outline in whole arc-seconds, west negative.
struct OutlineVertex {
    std::int32_t longitude;
    std::int32_t latitude;
};

// One ring: the mainland or an island, its vertices in order, the last joined
// to the first.
struct OutlineRing {
    std::string_view name;
    std::span<const OutlineVertex> vertices;
};

// The rings; no edge of one touches or crosses another edge.
[[nodiscard]] std::span<const OutlineRing> mexicoOutline();

// A point in hundredths of an arc-second, west negative: the unit in which
// exercises are drawn (a hundredth of a second is about 3 mm on the ground).
struct HundredthsPoint {
    std::int64_t latitude;
    std::int64_t longitude;
};

inline constexpr std::int64_t hundredthsPerSecond = 100;
inline constexpr std::int64_t hundredthsPerMinute = 60 * hundredthsPerSecond;
inline constexpr std::int64_t hundredthsPerDegree = 60 * hundredthsPerMinute;

// Whether the point lies inside one of the rings (a point on an edge counts as
// inside). Even-odd crossings of a ray towards the east, with each crossing
// decided by exact products of whole numbers.
[[nodiscard]] bool insideMexicoOutline(const HundredthsPoint& point);

}  // namespace tirasol::cli

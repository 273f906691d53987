#include "cli/mexico_outline.h"

#include <algorithm>

namespace tirasol::cli {
namespace {

enum class RingSide { Outside, Inside, OnEdge };

// The ring's side of the point, by the crossings of the ray from the point
// towards the east (the even-odd rule). An edge counts where its ends lie on
// either side of the point's parallel, its lower end included and its upper end
// not, so that a vertex on the parallel is counted once. Where it crosses is
// the sign of a cross product: differences of at most 360° in hundredths of a
// second (1.3e8) give products below 2e16, exact in 64 bits.
[[nodiscard]] RingSide sideOf(const OutlineRing& ring, const HundredthsPoint& point) {
    const std::int64_t x = point.longitude;
    const std::int64_t y = point.latitude;
    bool inside = false;
    const std::span<const OutlineVertex> vertices = ring.vertices;
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const std::int64_t ax = vertices[j].longitude * hundredthsPerSecond;
        const std::int64_t ay = vertices[j].latitude * hundredthsPerSecond;
        const std::int64_t bx = vertices[i].longitude * hundredthsPerSecond;
        const std::int64_t by = vertices[i].latitude * hundredthsPerSecond;
        // Twice the signed area of (a, b, point): zero where the point lies
        // on the line through the edge.
        const std::int64_t cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        if (cross == 0 && std::min(ax, bx) <= x && x <= std::max(ax, bx) && std::min(ay, by) <= y &&
            y <= std::max(ay, by)) {
            return RingSide::OnEdge;
        }
        if ((ay <= y) != (by <= y)) {
            // The edge crosses the parallel east of the point where the point
            // lies to the left of an edge going north, or to the right of one
            // going south.
            if ((by > ay) == (cross > 0)) inside = !inside;
        }
    }
    return inside ? RingSide::Inside : RingSide::Outside;
}

}  // namespace

bool insideMexicoOutline(const HundredthsPoint& point) {
    for (const OutlineRing& ring : mexicoOutline()) {
        if (sideOf(ring, point) != RingSide::Outside) return true;
    }
    return false;
}

}  // namespace tirasol::cli

// Mexico's outline read by a method of its own, for the tests: the winding
// number of each ring around a point in degrees, in double precision. It
// shares nothing with the tool's reading (whole numbers, crossings counted
// even-odd) but the table of vertices.
#pragma once

#include <cstddef>

#include "cli/mexico_outline.h"

namespace tirasol::testing {

inline bool insideByWinding(double latitude, double longitude) {
    for (const tirasol::cli::OutlineRing& ring : tirasol::cli::mexicoOutline()) {
        int winding = 0;
        const auto& v = ring.vertices;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double ax = v[i].longitude / 3600.0;
            const double ay = v[i].latitude / 3600.0;
            const double bx = v[(i + 1) % v.size()].longitude / 3600.0;
            const double by = v[(i + 1) % v.size()].latitude / 3600.0;
            // Which side of the edge the point lies on: left of it is positive.
            const double side = (bx - ax) * (latitude - ay) - (by - ay) * (longitude - ax);
            if (ay <= latitude && by > latitude && side > 0) ++winding;
            if (ay > latitude && by <= latitude && side < 0) --winding;
        }
        if (winding != 0) return true;
    }
    return false;
}

}  // namespace tirasol::testing

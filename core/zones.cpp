#include "core/zones.h"

#include <cmath>

namespace tirasol {

int nearestZone(double longitude) {
    // Zone z spans the longitudes from 6z − 186 to 6z − 180, its origin
    // meridian 6z − 183 in the middle.
    const double zone = std::floor((longitude + 180) / 6) + 1;
    if (!(zone >= 10)) return 10;
    if (zone > 18) return 18;
    return static_cast<int>(zone);
}

}  // namespace tirasol

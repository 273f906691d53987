// The ingredients of the UTM conversions that can be made exact one at a
// time. The program always uses its own (the defaults); the comparison with
// the exact projection recomputes a result with one ingredient made exact to
// measure what that ingredient contributes to the result's difference.
#pragma once

#include <limits>

#include "core/angles.h"

namespace tirasol {

struct Ingredients {
    // π wherever degrees become radians or back, the meridian arc's sines
    // included: utmPi, 3.1415927, or the full value.
    double pi = utmPi;
    // The values the forward series rounds to single precision on the way
    // (C, A, 72C, 9C, 600C) and the inverse's e1: rounded, or kept in double.
    bool singlePrecisionSteps = true;
    // geo2utm: the meridian arc from the equator to the latitude, in metres,
    // in place of the numerical series of Snyder (3-22); NaN: the series.
    double meridianArc = std::numeric_limits<double>::quiet_NaN();
    // utm2geo: the footpoint latitude in radians in place of its series,
    // Snyder (3-26); NaN: the series.
    double footpointLatitude = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tirasol

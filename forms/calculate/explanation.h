// The working of the distance window's "Calcular", for its "Ver el cálculo"
// window and for the batch tool: the twelve fields and the ellipsoid as read,
// every step of the distance and the azimuth, and both beside the geodesic on
// the same ellipsoid. No widgets.
#pragma once

#include <optional>

#include "forms/calculate/calcular.h"
#include "forms/common/sheet.h"

namespace tirasol::calculate {

// "Calcular" and the parts of its working a caller wants (its steps, the
// exact values and their causes; the distance has no sections).
struct Worked {
    Results results;
    working::Explanation explanation;
};

// "Calcular" on the numbers into `worked` (whatever it held before is
// replaced); the window's message where "Calcular" refuses them.
[[nodiscard]] std::optional<Message> work(const Numbers& numbers, const Ellipsoid& ellipsoid,
                                          const working::Wanted& wanted, Worked& worked);

// The working of "Calcular" on these texts and this ellipsoid (one of the
// window's two); none where "Calcular" refuses them.
[[nodiscard]] std::optional<working::Explanation> explain(const Texts& texts, const Ellipsoid& ellipsoid);

}  // namespace tirasol::calculate

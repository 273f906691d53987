// The working of the distance window's "Calcular", for its "Ver el cálculo"
// window: the twelve fields and the ellipsoid as read, every step of the
// distance and the azimuth, and both beside the geodesic on the same
// ellipsoid. No widgets.
#pragma once

#include <optional>

#include "forms/calculate/calcular.h"
#include "forms/common/sheet.h"

namespace tirasol::calculate {

// The working of "Calcular" on these texts and this ellipsoid (one of the
// window's two); none where "Calcular" refuses them.
[[nodiscard]] std::optional<working::Explanation> explain(const Texts& texts, const Ellipsoid& ellipsoid);

}  // namespace tirasol::calculate

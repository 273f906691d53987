// The working of the geographic-to-UTM window's "Calcular", for its "Ver el
// cálculo" window: the fields as read, every step from the decimal degrees to
// the centimetres shown, and the easting and northing shown beside the exact
// projection. No widgets.
#pragma once

#include <optional>

#include "forms/common/sheet.h"
#include "forms/latlongtoutm/calcular.h"

namespace tirasol::latlongtoutm {

// The working of "Calcular" on these texts; none where "Calcular" refuses them.
[[nodiscard]] std::optional<working::Explanation> explain(const Texts& texts);

}  // namespace tirasol::latlongtoutm

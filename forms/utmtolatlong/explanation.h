// The working of the UTM-to-geographic window's "Calcular", for its "Ver el
// cálculo" window: the fields as read, every step of the inverse projection
// and of the split into degrees, minutes and seconds, and the angles beside
// the exact inverse projection. No widgets.
#pragma once

#include <optional>

#include "forms/common/sheet.h"
#include "forms/utmtolatlong/calcular.h"

namespace tirasol::utmtolatlong {

// The working of "Calcular" on these texts; none where "Calcular" refuses them.
[[nodiscard]] std::optional<working::Explanation> explain(const Texts& texts);

}  // namespace tirasol::utmtolatlong

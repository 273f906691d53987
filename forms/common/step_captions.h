// What a student reads beside each value of the working: the step's short
// Spanish name, its formula in plain Unicode notation, and the equation of
// Snyder's manual it comes from. One table, keyed by the working's step ids,
// for the "Ver el cálculo" windows and the batch tool's --explain alike.
#pragma once

#include <string_view>

#include "core/step_id.h"

namespace tirasol {

struct StepCaption {
    StepId id;
    std::string_view name;       // "N, radio de curvatura del primer vertical (m)"
    std::string_view formula;    // "N = a / (1 − e² sin²φ)^0.5, a = 6378206.4"
    std::string_view reference;  // "Snyder (4-20)", or empty where there is none
};

[[nodiscard]] const StepCaption& stepCaption(StepId id);

// Where the equations come from.
inline constexpr std::string_view snyderReference =
    "Snyder, J. P. (1987). Map Projections: A Working Manual. USGS Professional Paper 1395";

}  // namespace tirasol

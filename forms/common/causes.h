// The words for the comparison with the exact values: each quantity's name
// and one Spanish sentence for each known cause, with its amounts. The only
// place these words are written; the "Ver el cálculo" windows and the batch
// tool's --explain both take them from here.
#pragma once

#include <string>
#include <string_view>

#include "exact/comparison.h"

namespace tirasol {

// "Este", "Latitud mostrada (g m s)", "Azimut".
[[nodiscard]] std::string_view quantityName(Quantity quantity);

// The sentence that names the cause of a comparison's difference; empty where
// no cause is known.
[[nodiscard]] std::string causeSentence(const Comparison& comparison);

// Which of GeographicLib's objects gave an exact value, and how exact it is
// there.
[[nodiscard]] std::string_view exactSourceSentence(ExactSource source);

}  // namespace tirasol

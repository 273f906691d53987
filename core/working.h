// The working of a computation: every intermediate value it forms, in the
// order it forms them, each with the name and the formula a student follows
// by hand and the equation it comes from.
//
// Each computation is written once, with a recorder argument. Its plain entry
// point passes NoWorking, whose calls are empty and compile to nothing, so the
// results are the very same instructions; the entry point that explains
// passes a Working, which keeps the steps. The values kept are the values the
// result is made from, bit for bit.
#pragma once

#include <string_view>
#include <vector>

#include "core/number_to_text.h"

namespace tirasol {

struct Step {
    std::string_view name;       // short Spanish name: "N, radio de curvatura del primer vertical"
    std::string_view formula;    // plain Unicode notation: "N = a / (1 − e² sin²φ)^0.5"
    std::string_view reference;  // "Snyder (4-20)", or empty where there is none
    double value = 0;            // as the computation holds it
    Precision precision = Precision::Double;
};

// Keeps the steps of one or more computations, in order.
class Working {
public:
    void operator()(const Step& step) { steps_.push_back(step); }
    [[nodiscard]] const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

// Keeps nothing: every call compiles to nothing.
struct NoWorking {
    constexpr void operator()(const Step&) const noexcept {}
};

// Where the equations come from.
inline constexpr std::string_view snyderReference =
    "Snyder, J. P. (1987). Map Projections: A Working Manual. USGS Professional Paper 1395";

}  // namespace tirasol

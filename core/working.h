// The working of a computation: every intermediate value it forms, in the
// order it forms them, each under the id of its step (core/step_id.h).
//
// Each computation is written once, with a recorder argument. Its plain entry
// point passes NoWorking, whose calls are empty and compile to nothing, so the
// results are the very same instructions; the entry point that explains
// passes a Working, which keeps the steps. The values kept are the values the
// result is made from, bit for bit.
#pragma once

#include <vector>

#include "core/number_to_text.h"
#include "core/step_id.h"

namespace tirasol {

struct Step {
    StepId id;
    double value = 0;  // as the computation holds it
    Precision precision = Precision::Double;
};

// Keeps the steps of one or more computations, in order.
class Working {
public:
    void operator()(StepId id, double value, Precision precision = Precision::Double) {
        steps_.push_back({id, value, precision});
    }
    [[nodiscard]] const std::vector<Step>& steps() const { return steps_; }
    // Forgets the steps, keeping the room they took, for the next computation.
    void clear() { steps_.clear(); }

private:
    std::vector<Step> steps_;
};

// Keeps nothing: every call compiles to nothing.
struct NoWorking {
    constexpr void operator()(StepId, double, Precision = Precision::Double) const noexcept {}
};

}  // namespace tirasol

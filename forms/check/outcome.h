// What the check of a hand working gives (forms/check/check.h): each value's
// verdict, the first differing step and the slips that explain it. Apart
// from the check itself, so that the working's tables (forms/common/sheet.h)
// can show it without knowing the computations.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tirasol::check {

enum class Verdict { Agrees, Differs, Carries };

// The words of a verdict: "coincide", "difiere", "arrastra el error".
[[nodiscard]] std::string_view verdictText(Verdict verdict);
// The batch tool's JSON names: "agrees", "differs", "carries".
[[nodiscard]] std::string_view verdictName(Verdict verdict);

// A student's value for a step.
struct Given {
    int step = 0;      // from 1
    std::string text;  // as written, a full stop or a comma for the mark
};

struct CheckedStep {
    int step = 0;
    std::string name;     // the step's name in the steps table
    std::string yours;    // as written
    std::string program;  // the program's value, to the student's digits and mark
    Verdict verdict = Verdict::Differs;
    // Agrees with the value before the program's rounding to 32 bits.
    bool beforeRounding = false;
};

// A slip that explains the first difference.
struct Slip {
    std::string id;        // as the batch tool's JSON names it: "pi", "zone:12", "ellipsoid:grs80"
    std::string sentence;  // "coincide con π = 3.141592653589793; el programa usa π = 3.1415927"
};

struct Outcome {
    std::vector<CheckedStep> steps;  // the values given, in step order
    std::optional<int> firstDifference;
    std::vector<Slip> slips;  // those whose working gives the first differing value
    std::string summary;      // one sentence, as the windows show it above the steps
};

// Why a value given cannot be checked: a step the working does not have, or a
// text that is not a number.
struct Unreadable {
    std::size_t index = 0;  // in the values given
    std::string reason;
};

}  // namespace tirasol::check

// The check of a student's hand working. The student gives values for any
// steps of the program's main steps table, numbered from 1 in the working's
// order (as "Ver el cálculo" and --explain list them). Each is held to the
// program's value; the first that differs is recomputed with each of the
// slips students make (a calculator's π, degrees taken for radians, the next
// zone's meridian, another ellipsoid's constants, …), and every slip whose
// working gives the student's value there is named. A later value that is
// not the program's but a named slip's "carries" the error. No widgets: the
// windows, the page and the batch tool's check share it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/types.h"
#include "forms/calculate/calcular.h"
#include "forms/common/message.h"
#include "forms/latlongtoutm/calcular.h"
#include "forms/utmtolatlong/calcular.h"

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

using Checked = std::variant<Message, Unreadable, Outcome>;

// The number of steps of each working for these numbers; none where
// "Calcular" refuses them (its message then comes from the check).
[[nodiscard]] std::optional<int> stepCount(const latlongtoutm::Numbers& numbers);
[[nodiscard]] std::optional<int> stepCount(const utmtolatlong::Numbers& numbers);
[[nodiscard]] std::optional<int> stepCount(const calculate::Numbers& numbers, const Ellipsoid& ellipsoid);

// The check of each computation: "Calcular"'s message where it refuses the
// point, the first value that cannot be checked, or the outcome.
[[nodiscard]] Checked checkGeoToUtm(const latlongtoutm::Numbers& numbers, std::span<const Given> given);
[[nodiscard]] Checked checkUtmToGeo(const utmtolatlong::Numbers& numbers, std::span<const Given> given);
[[nodiscard]] Checked checkDistance(const calculate::Numbers& numbers, const Ellipsoid& ellipsoid,
                                    std::span<const Given> given);

}  // namespace tirasol::check

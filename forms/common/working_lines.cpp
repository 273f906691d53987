#include "forms/common/working_lines.h"

#include <cmath>

#include "core/number_to_text.h"
#include "forms/common/causes.h"
#include "forms/common/step_captions.h"

namespace tirasol::working {
namespace {

// A fixed number of decimals with a full stop, and no "-0" for a value that
// rounds to zero, as fixedText writes it, straight onto the line. The exact
// reference can fail on absurd input (GeographicLib's exact projection gives
// NaN for a northing of 1e-300 m): "nan", unsigned.
void appendFixed(std::string& out, double value, int decimals) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    appendFixedText(out, value, decimals);
}

void appendSteps(std::string& out, const Working& working) {
    for (const Step& step : working.steps()) {
        const StepCaption& caption = stepCaption(step.id);
        out += '\t';
        out += caption.name;
        out += '\t';
        out += caption.formula;
        out += '\t';
        out += stepValueText(step.value, step.precision);
        if (!caption.reference.empty()) {
            out += '\t';
            out += caption.reference;
        }
        out += '\n';
    }
}

// A line of its own: a tab, the label, a tab, the text.
void appendLabelled(std::string& out, std::string_view label, std::string_view text) {
    out += '\t';
    out += label;
    out += '\t';
    out += text;
    out += '\n';
}

void appendCauses(std::string& out, const std::vector<Comparison>& comparisons) {
    for (const Comparison& comparison : comparisons) {
        const std::string cause = causeSentence(comparison);
        if (cause.empty()) continue;
        out += '\t';
        out += quantityName(comparison.quantity);
        out += '\t';
        out += cause;
        out += '\n';
    }
    // The values of one line come from one object.
    if (comparisons.empty()) return;
    appendLabelled(out, "Valores exactos", exactSourceSentence(comparisons.front().source));
}

}  // namespace

void appendWorkingLines(std::string& out, const Explanation& explanation) {
    appendSteps(out, explanation.working);
    if (!explanation.method.empty()) appendLabelled(out, "Método", explanation.method);
    for (const Section& section : explanation.sections) appendSteps(out, section.working);
    appendCauses(out, explanation.comparisons);
    if (!explanation.note.empty()) appendLabelled(out, "Nota", explanation.note);
}

void appendExactColumns(std::string& out, char separator, const Comparison& comparison, int exactDecimals,
                        std::initializer_list<int> differenceDecimals) {
    out += separator;
    appendFixed(out, comparison.exact, exactDecimals);
    std::size_t i = 0;
    for (const int decimals : differenceDecimals) {
        out += separator;
        if (i < comparison.differences.size()) {
            appendFixed(out, comparison.differences[i].value, decimals);
        } else {
            out += '-';
        }
        ++i;
    }
}

}  // namespace tirasol::working

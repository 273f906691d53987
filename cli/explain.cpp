#include "cli/explain.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace tirasol::cli {
namespace {

// A fixed number of decimals, a full stop for the mark, no "-0".
void appendFixed(std::string& out, double value, int decimals) {
    char text[400];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
    if (written.starts_with('-') && written.find_first_not_of("-0.") == std::string_view::npos) {
        written.remove_prefix(1);
    }
    out += written;
}

}  // namespace

void appendWorking(std::string& out, const Working& working) {
    for (const Step& step : working.steps()) {
        out += "    ";
        out += step.name;
        out += ": ";
        out += step.formula;
        out += " = ";
        out += stepValueText(step.value, step.precision);
        if (!step.reference.empty()) {
            out += " [";
            out += step.reference;
            out += ']';
        }
        out += '\n';
    }
}

void appendCauses(std::string& out, const std::vector<Comparison>& comparisons) {
    for (const Comparison& comparison : comparisons) {
        if (comparison.cause.empty()) continue;
        out += "    ";
        out += comparison.quantity;
        out += ": ";
        out += comparison.cause;
        out += '\n';
    }
}

void appendExactColumns(std::string& out, const std::vector<ExactColumn>& columns, char separator) {
    for (const ExactColumn& column : columns) {
        out += separator;
        appendFixed(out, column.comparison->exact, column.exactDecimals);
        const auto& differences = column.comparison->differences;
        const std::size_t count = std::size(column.differenceDecimals);
        for (std::size_t i = 0; i < count && column.differenceDecimals[i] >= 0; ++i) {
            out += separator;
            if (i < differences.size()) {
                appendFixed(out, differences[i].value, column.differenceDecimals[i]);
            } else {
                out += '-';
            }
        }
    }
}

}  // namespace tirasol::cli

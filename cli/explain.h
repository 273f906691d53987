// What --explain and --exact add to a converted line: the working as indented
// lines after it, and the exact values and the differences as further
// columns on it.
#pragma once

#include <string>
#include <vector>

#include "core/accuracy.h"
#include "core/working.h"

namespace tirasol::cli {

// One indented line per step, "    name: formula = value [reference]", each
// ending in a newline.
void appendWorking(std::string& out, const Working& working);

// One indented line per known cause of a difference, "    quantity: cause".
void appendCauses(std::string& out, const std::vector<Comparison>& comparisons);

// The exact values and the differences of the chosen comparisons, as further
// columns: for each comparison its exact value, then each of its differences
// ("-" where the program gives no value). `separator` goes before each
// column; `exactDecimals` is the number of decimals of the exact value.
struct ExactColumn {
    const Comparison* comparison;
    int exactDecimals;
    int differenceDecimals[2];  // per difference, in the comparison's order
};
void appendExactColumns(std::string& out, const std::vector<ExactColumn>& columns, char separator);

}  // namespace tirasol::cli

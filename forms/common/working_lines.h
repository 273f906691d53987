// The working of one computation as lines of text, as the batch tool writes
// it after a converted line (--explain), and the exact values and
// differences as further columns on that line (--exact).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/common/sheet.h"

namespace tirasol::working {

// The working of an explanation, each line indented by a tab and its columns
// separated by tabs, so that it pastes into a spreadsheet as columns: one
// line per step (name, formula, value and the equation it comes from, left
// out where there is none); "Método" where the steps do not show it; each
// section's steps; one line per known cause of a difference (the quantity,
// the cause) and the object that gave the exact values; "Nota" last.
void appendWorkingLines(std::string& out, const Explanation& explanation);

// The exact value of a comparison, then each of its differences, as columns,
// each after `separator`, with the given numbers of decimals; "-" for a
// difference where the program gives no value.
void appendExactColumns(std::string& out, char separator, const Comparison& comparison, int exactDecimals,
                        std::initializer_list<int> differenceDecimals);

}  // namespace tirasol::working

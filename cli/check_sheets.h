// tirasol-cli check COMMAND [OPTIONS] [FILE]...: each file is one student's
// sheet, the point as COMMAND reads a line, then a step number and the
// student's value a line ('#' starts a comment). Each sheet's values are held
// to the program's working (forms/check): the checked steps, each with its
// verdict, then the sentence that names the first differing step and the
// slips that explain it; with --json, one object a sheet, one a line.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"

namespace tirasol::cli {

struct CheckRun {
    std::string out;       // standard output
    std::string messages;  // standard error
    int status = 0;        // 0 all agree, 1 a value differs or a sheet is malformed, 2 usage, 3 a file unopened
};

// argv as main has it, argv[1] being "check".
[[nodiscard]] CheckRun runCheck(int argc, const char* const* argv);

// One sheet's text checked as runCheck checks a file named `name`, with the
// options of the command line it read: for the fuzzer.
[[nodiscard]] CheckRun checkSheetText(const Options& options, std::string_view name, std::string_view text,
                                      bool json);

}  // namespace tirasol::cli

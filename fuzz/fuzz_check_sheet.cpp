// Fuzzes the check of a student's sheet (tirasol-cli check) for one command,
// TIRASOL_FUZZ_COMMAND: any bytes as a sheet, text and JSON. Properties: no
// crash, no undefined behaviour; the status is 0 (every value agrees) or 1 (a
// value differs, or the sheet is malformed); a malformed sheet writes nothing
// on standard output and one "sheet:N: reason" line on standard error; a
// checked one writes nothing on standard error, and with --json one line
// that is an object naming the sheet.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/check_sheets.h"
#include "fuzz/check.h"

namespace {

const tirasol::cli::Options& commandOptions() {
    static const tirasol::cli::Options options = [] {
        const std::string command = TIRASOL_FUZZ_COMMAND;
        std::vector<const char*> argv{"tirasol-cli", TIRASOL_FUZZ_COMMAND};
        if (command != "distance") {
            argv.push_back("--zone");
            argv.push_back("13");
        }
        std::string problem;
        return tirasol::cli::parseArguments(static_cast<int>(argv.size()), argv.data(), problem)->options;
    }();
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view sheet(reinterpret_cast<const char*>(data), size);
    for (const bool json : {false, true}) {
        const tirasol::cli::CheckRun run = tirasol::cli::checkSheetText(commandOptions(), "sheet", sheet, json);
        FUZZ_CHECK(run.status == 0 || run.status == 1, sheet);
        if (!run.messages.empty()) {
            FUZZ_CHECK(run.status == 1 && run.out.empty(), sheet);
            FUZZ_CHECK(run.messages.starts_with("sheet:") && run.messages.ends_with("\n"), sheet);
            FUZZ_CHECK(run.messages.find('\n') == run.messages.size() - 1, sheet);
            continue;
        }
        if (json) {
            FUZZ_CHECK(run.out.starts_with("{\"file\":\"sheet\",\"command\":\"" TIRASOL_FUZZ_COMMAND "\""), sheet);
            FUZZ_CHECK(run.out.ends_with("}\n") && run.out.find('\n') == run.out.size() - 1, sheet);
        } else {
            FUZZ_CHECK(run.out.ends_with("\n"), sheet);
        }
    }
    return 0;
}

// The batch tool's command line: its options as a table, the parser that
// reads argv through it and the commands' descriptors (cli/command_table.h), and
// the help text written from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace tirasol::cli {

enum class Request { Convert, Help, Version };

struct ParsedArguments {
    Request request = Request::Convert;
    Options options;
};

// Parses argv[1..]. std::nullopt is a usage error; `problem` then says what,
// in one line.
[[nodiscard]] std::optional<ParsedArguments> parseArguments(int argc, const char* const* argv,
                                                            std::string& problem);

// The whole --help text, written from the tables of commands and options.
[[nodiscard]] std::string helpText();

// The whole --version text: the version, the copyright and the licence.
[[nodiscard]] std::string versionText();

// What follows a usage error's line.
inline constexpr std::string_view tryHelp = "Try 'tirasol-cli --help' for more information.\n";

}  // namespace tirasol::cli

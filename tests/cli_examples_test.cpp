// The examples of README.md and of the manual page, run as they are written:
// each "$ command" line through the shell, with tirasol-cli from this build,
// must print exactly the lines shown under it, on its two streams together.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Example {
    std::string command;
    std::string output;
};

std::vector<std::string> lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// README: indented by four blanks, "$ " starts a command, the lines under it up
// to the next command or the end of the block are its output.
std::vector<Example> readmeExamples(const std::vector<std::string>& text) {
    std::vector<Example> examples;
    bool inBlock = false;
    for (const std::string& line : text) {
        if (line.starts_with("    $ tirasol-cli") || (line.starts_with("    $ ") && line.find("tirasol-cli") != std::string::npos)) {
            examples.push_back({line.substr(6), ""});
            inBlock = true;
        } else if (inBlock && (line.starts_with("    ") || line.empty())) {
            examples.back().output += (line.empty() ? "" : line.substr(4)) + "\n";
        } else {
            inBlock = false;
        }
    }
    // A block ends before the blank line that follows it.
    for (Example& e : examples) {
        while (e.output.ends_with("\n\n")) e.output.pop_back();
    }
    return examples;
}

// The manual page: between .nf and .fi in EXAMPLES, with troff's escapes.
std::string untroff(std::string line) {
    const std::pair<std::string, std::string> escapes[] = {{"\\(rs", "\\"}, {"\\(de", "°"}, {"\\(fm", "′"}, {"\\-", "-"}};
    for (const auto& [from, to] : escapes) {
        for (std::size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
            line.replace(at, from.size(), to);
        }
    }
    return line;
}

std::vector<Example> manExamples(const std::vector<std::string>& text) {
    std::vector<Example> examples;
    bool inExamples = false;
    for (const std::string& line : text) {
        if (line == ".SH EXAMPLES") inExamples = true;
        if (!inExamples) continue;
        if (line == ".fi") break;
        if (line.starts_with(".")) continue;
        if (line.starts_with("$ ")) {
            examples.push_back({untroff(line.substr(2)), ""});
        } else if (!examples.empty()) {
            examples.back().output += untroff(line) + "\n";
        }
    }
    return examples;
}

std::string run(const std::string& command) {
    const std::string tool = fs::path(TIRASOL_CLI_PATH).parent_path().string();
    // Both streams, as a terminal shows them.
    const std::string script = "PATH='" + tool + "':\"$PATH\"; { " + command + "\n} 2>&1";
    const std::string shell = "bash -c '" + [&] {
        std::string quoted;
        for (const char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted;
    }() + "'";
    FILE* pipe = ::popen(shell.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    ::pclose(pipe);
    return out;
}

TEST(CliExamples, ReadmeAndManualPageShowWhatTheToolPrints) {
    const fs::path source = TIRASOL_SOURCE_DIR;
    const auto readme = readmeExamples(lines(source / "README.md"));
    const auto manual = manExamples(lines(source / "man" / "tirasol-cli.1"));
    ASSERT_GE(readme.size(), 8u);
    // The manual page shows the README's examples.
    ASSERT_EQ(manual.size(), readme.size());
    for (std::size_t i = 0; i < readme.size(); ++i) {
        EXPECT_EQ(manual[i].command, readme[i].command);
        EXPECT_EQ(manual[i].output, readme[i].output);
    }
    for (const Example& example : readme) {
        SCOPED_TRACE(example.command);
#if !defined(TIRASOL_EXACT_REFERENCE)
        // A build without GeographicLib (the arm64 cross build) refuses
        // --exact and prints nothing on standard output.
        if (example.command.find("--exact") != std::string::npos) {
            EXPECT_EQ(run(example.command), "");
            continue;
        }
#endif
        EXPECT_EQ(run(example.command), example.output);
    }
}

}  // namespace

// What the tests that run tirasol-cli as a process share: its captured result,
// the quoting of its arguments for the shell, and a run in a folder of its
// own checked against a table of cases.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tirasol::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An argument in single quotes for the shell, its own single quotes escaped.
inline std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

#ifdef TIRASOL_CLI_PATH
// Runs the tool in a fresh folder holding `files`, so that file arguments are
// named as a user names them.
inline CliRun runIn(const std::vector<std::string>& args, const std::string& input,
                    const std::map<std::string, std::string>& files = {}) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tirasol-cli-contract-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "work");
    for (const auto& [name, content] : files) std::ofstream(dir / "work" / name, std::ios::binary) << content;
    std::ofstream(dir / "in", std::ios::binary) << input;
    std::string command = "cd " + quoted((dir / "work").string()) + " && " + quoted(TIRASOL_CLI_PATH);
    for (const auto& arg : args) command += " " + quoted(arg);
    command += " < ../in > ../out 2> ../err";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(dir / "out");
    run.err = readFile(dir / "err");
    fs::remove_all(dir);
    return run;
}

// The note utm2geo writes once per input where it cuts the seconds as the
// window shows them (after "tirasol-cli: note: " and the input's name).
inline std::string secondsCutNote(const std::string& input = "") {
    return "tirasol-cli: note: " + (input.empty() ? std::string() : input + ": ") +
           "seconds are cut to whole seconds, as the window shows them (up to about 31 m on the ground); --full or "
           "--decimal give the computed digits\n";
}

struct Case {
    const char* why;
    std::vector<std::string> args;
    std::string input;  // standard input
    std::string out;
    std::string err;
    int status;
    std::map<std::string, std::string> files = {};
};

inline void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CliRun run = runIn(c.args, c.input, c.files);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, c.status);
    }
}
#endif

}  // namespace tirasol::testing

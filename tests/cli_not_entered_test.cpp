// tirasol-cli, through its real process, on longitudes whose minutes and
// seconds add up to their degrees: they were typed, so the batch tool converts
// them as the windows do; only an angle of three zeros counts as not entered.
// Expected texts: tools/reference/tirasol_reference.py forward (zone 13) and
// distance (WGS84).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Row {
    const char* arguments;  // after the program's name
    const char* line;       // one input line
    const char* out;        // what standard output must hold
    int status;
    const char* why;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.why; }

const Row rows[] = {
    {"geo2utm --zone 13", "24 30 0 -100 45 55", "929303.25 2716017\n", 0, "geo2utm: -100 45 55"},
    {"geo2utm --zone 13", "24 30 0 -86 30 56", "2394387 2839192.25\n", 0, "geo2utm: -86 30 56"},
    {"geo2utm --zone 13", "24 30 0 -107 51 56", "209593.41 2712443.25\n", 0, "geo2utm: -107 51 56"},
    {"geo2utm --zone 13", "24 30 0 -0 00 0", "*\n", 1, "geo2utm: -0 00 0 is not entered"},
    {"distance", "24 30 0 -100 45 55 25 0 0 -105 0 0", "430.74717568 278.2911\n", 0,
     "distance: first station -100 45 55"},
    {"distance", "24 30 0 -104 40 0 25 0 0 -86 30 56", "1830.445472539 84.4511\n", 0,
     "distance: second station -86 30 56"},
    {"distance", "24 30 0 -107 51 56 25 0 0 -105 0 0", "294.338884217 78.5263\n", 0,
     "distance: first station -107 51 56"},
    {"distance", "24 30 0 -104 40 0 25 0 0 0 0 0", "*\n", 1, "distance: second longitude 0 0 0 is not entered"},
};

class CliNotEntered : public testing::TestWithParam<Row> {};

TEST_P(CliNotEntered, OnlyThreeZerosAreNotEntered) {
    const Row& row = GetParam();
    const fs::path input = fs::temp_directory_path() / ("tirasol-cli-not-entered-" + std::to_string(::getpid()));
    std::ofstream(input) << row.line << '\n';
    const std::string command =
        std::string(TIRASOL_CLI_PATH) + " " + row.arguments + " < '" + input.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int raw = ::pclose(pipe);
    fs::remove(input);

    EXPECT_EQ(out, row.out);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), row.status);
}

INSTANTIATE_TEST_SUITE_P(Longitudes, CliNotEntered, testing::ValuesIn(rows));

}  // namespace

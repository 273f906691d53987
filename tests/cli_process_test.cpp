// tirasol-cli end to end, through its real process: what a user of files of
// points relies on (exit codes, one output line per input line, "*" lines,
// messages on standard error, usage errors).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "forms/calculate/calcular.h"

#include "tests/cli_run.h"

namespace {

namespace fs = std::filesystem;

using tirasol::testing::CliRun;
using tirasol::testing::quoted;
using tirasol::testing::readFile;

// Runs the tool with the given arguments and standard input; `stdoutTarget`
// replaces the captured standard output (such as /dev/full).
CliRun runCli(const std::vector<std::string>& args, const std::string& input, const std::string& stdoutTarget = "") {
    const fs::path dir = fs::temp_directory_path() / ("tirasol-cli-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    std::string command = quoted(TIRASOL_CLI_PATH);
    for (const auto& arg : args) command += " " + quoted(arg);
    const std::string outPath = stdoutTarget.empty() ? (dir / "out").string() : stdoutTarget;
    command += " < " + quoted((dir / "in").string()) + " > " + quoted(outPath) + " 2> " + quoted((dir / "err").string());
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (stdoutTarget.empty()) run.out = readFile(dir / "out");
    run.err = readFile(dir / "err");
    fs::remove_all(dir);
    return run;
}

const std::string geo = "geo2utm";

TEST(CliProcess, ConvertsTheTypicalPoint) {
    const CliRun run = runCli({geo, "--zone", "13"}, "24 30 0 -104 40 0\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "533772.13 2709470.75\n");
    EXPECT_EQ(run.err, "");
}

TEST(CliProcess, FullPrintsTheUnroundedSinglePrecisionValues) {
    const CliRun run = runCli({geo, "--zone", "13", "--full"}, "24 30 0 -104 40 0\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "533772.125 2709470.75\n");
}

TEST(CliProcess, UtmToGeoWritesDegreesAndTwoDigitMinutesAndSeconds) {
    // On the origin meridian; cs2cs -I gives 24.500368688° (24° 30′ 1.3″) for
    // this northing, well clear of a whole second.
    const CliRun run = runCli({"utm2geo", "--zone", "13"}, "500000 2709470.75\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "24 30 01 -105 00 00\n");
}

TEST(CliProcess, DistancePrintsWhatTheWindowShows) {
    const std::string line = "24 30 0 -104 40 0 25 0 0 -105 0 0";
    for (const auto& [option, ellipsoid] :
         {std::pair{"wgs84", tirasol::wgs84Grs80}, std::pair{"clarke1866", tirasol::clarke1866}}) {
        SCOPED_TRACE(option);
        tirasol::calculate::Texts texts{{"24", "30", "0", "-104", "40", "0", "25", "0", "0", "-105", "0", "0"}};
        const auto window = std::get<tirasol::calculate::Results>(tirasol::calculate::calcular(texts, ellipsoid, '.'));
        const CliRun run = runCli({"distance", "--ellipsoid", option}, line + "\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, window.text13 + " " + window.text14 + "\n");
    }
    // The window's initial choice is the default.
    EXPECT_EQ(runCli({"distance"}, line + "\n").out, runCli({"distance", "--ellipsoid", "wgs84"}, line + "\n").out);
    // Equal latitudes: a distance and no azimuth.
    const CliRun flat = runCli({"distance"}, "24 0 0 -104 0 0 24 0 0 -105 0 0\n");
    EXPECT_EQ(flat.status, 0);
    EXPECT_EQ(flat.out.substr(flat.out.find(' ')), " -\n");
}

TEST(CliProcess, RefusedLinesKeepOutputAlignedWithInput) {
    const std::string input =
        "24 30 0 -104 40 0\n"   // 1 converted
        "\n"                    // 2 blank
        "90 0 0 -104 40 0\n"    // 3 latitude test
        "24 30 0 -104 40\n"     // 4 five fields
        "24,30,0;-104 , 40,0\r\n"  // 5 separators, CR LF: a comma-separated result
        "0 0 0 -104 40 0\n"     // 6 latitude missing
        "24 30 0 -1e999 40 0\n"  // 7 a number, but beyond the longitude's range
        "24 30 0 -104 40 0";    // 8 no final newline
    const CliRun run = runCli({geo, "--zone", "13"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "533772.13 2709470.75\n\n*\n*\n533772.13,2709470.75\n*\n*\n533772.13 2709470.75\n");
    EXPECT_EQ(run.err,
              "line 3: Entrada de datos errónea. Verifique por favor el valor de la Latitud \n"
              "line 4: expected 6 fields, found 5\n"
              "line 6: Error en la entrada de Datos. Por favor teclee los valores de la latitud para proceder al "
              "cálculo\n"
              "line 7: Entrada de datos errónea. Verifique por favor el valor de la Longitud\n");
}

TEST(CliProcess, ZoneTestsDoNotApplyBecauseTheZoneIsGiven) {
    // In the window an easting and northing of zero with no zone gives the
    // "data required" message; here the zone is the option, so "Este" comes.
    const CliRun run = runCli({"utm2geo", "--zone", "13"}, "0 0\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "*\n");
    EXPECT_EQ(run.err, "line 1: Por favor teclee las coordenadas Este en metros\n");
}

TEST(CliProcess, LongLinesAreConvertedOrRefusedInFlatMemory) {
    // Ten megabytes of leading blanks are ignored.
    const std::string blanks(10 << 20, ' ');
    const CliRun padded = runCli({geo, "--zone", "13"}, blanks + "24 30 0 -104 40 0\n1 0 0 -104 0 0\n");
    EXPECT_EQ(padded.status, 0);
    EXPECT_EQ(padded.out.substr(0, padded.out.find('\n')), "533772.13 2709470.75");
    // A ten-megabyte field is refused with a reason; the next line converts.
    const CliRun digits = runCli({geo, "--zone", "13"}, "24 30 0 -104 40 " + std::string(10 << 20, '1') + "\n24 30 0 -104 40 0\n");
    EXPECT_EQ(digits.status, 1);
    EXPECT_EQ(digits.out, "*\n533772.13 2709470.75\n");
    EXPECT_EQ(digits.err, "line 1: a field is longer than 4096 characters\n");
    // Ten megabytes of fields: counted, not kept.
    std::string many;
    for (int i = 0; i < (5 << 20); ++i) many += "1 ";
    const CliRun fields = runCli({"utm2geo", "--zone", "13"}, many + "\n");
    EXPECT_EQ(fields.out, "*\n");
    EXPECT_EQ(fields.err, "line 1: expected 2 fields, found 5242880; --columns picks the point's fields from a longer line\n");
}

TEST(CliProcess, HelpAndVersion) {
    const CliRun help = runCli({"--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tirasol-cli COMMAND [OPTION]... [FILE]..."), std::string::npos);
    EXPECT_EQ(help.err, "");
    const CliRun version = runCli({"--version"}, "");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out,
              "tirasol-cli 2.03\n"
              "Copyright (c) 2002-2026 The Tirasol developers\n"
              "License: MIT <https://opensource.org/license/mit>\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST(CliProcess, AFullDiskIsReportedNotIgnored) {
    const CliRun run = runCli({geo, "--zone", "13"}, "24 30 0 -104 40 0\n", "/dev/full");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("cannot write the output"), std::string::npos);
}

}  // namespace

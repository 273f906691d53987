// tirasol-cli's contract for real survey files, through its real process: a
// table of cases, each with the command line, the files and standard input it
// reads, and what must come out on standard output, on standard error and as
// the exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli_run.h"

namespace {

namespace fs = std::filesystem;

using tirasol::testing::check;
using tirasol::testing::CliRun;
using tirasol::testing::runIn;

const std::vector<std::string> geo = {"geo2utm", "--zone", "13"};
const std::string point = "24 30 0 -104 40 0";
const std::string utm = "533772.13 2709470.75";
const std::string rangeNote = " (minutes and seconds are 0 or more and below 60; the sign goes on the degrees)";

TEST(CliContract, AFieldThatIsNotANumberRefusesItsLine) {
    check({
        {"a letter before the digits", geo, "24 30 0 W104 40 0\n", "*\n",
         "line 1: field 4 is not a number: \"W104\"\n", 1},
        {"a letter after them", geo, "24x 30 0 -104 40 0\n", "*\n", "line 1: field 1 is not a number: \"24x\"\n", 1},
        {"nan", geo, "24 30 nan -104 40 0\n", "*\n", "line 1: field 3 is not a number: \"nan\"\n", 1},
        {"inf", geo, "24 30 0 -inf 40 0\n", "*\n", "line 1: field 4 is not a number: \"-inf\"\n", 1},
        {"an exponent without digits", geo, "24 30 0 -104 40 1e\n", "*\n",
         "line 1: field 6 is not a number: \"1e\"\n", 1},
        {"a lone point", geo, "24 30 . -104 40 0\n", "*\n", "line 1: field 3 is not a number: \".\"\n", 1},
        {"a lone sign", geo, "24 + 0 -104 40 0\n", "*\n", "line 1: field 2 is not a number: \"+\"\n", 1},
        {"two points", geo, "24 30 1.2.3 -104 40 0\n", "*\n", "line 1: field 3 is not a number: \"1.2.3\"\n", 1},
        {"hexadecimal", geo, "24 30 0x1 -104 40 0\n", "*\n", "line 1: field 3 is not a number: \"0x1\"\n", 1},
        {"a degree sign", geo, "24° 30 0 -104 40 0\n", "*\n", "line 1: field 1 is not a number: \"24°\"\n", 1},
        {"an empty field between commas", geo, "24,30,,-104,40,0\n", "*\n", "line 1: field 3 is not a number: \"\"\n",
         1},
        {"blanks inside quotes around digits", geo, "\"24 5\",30,0,-104,40,0\n", "*\n",
         "line 1: field 1 is not a number: \"24 5\"\n", 1},
        {"quotes and control bytes escaped in the message", geo, "24 30 0 -104 40 0\"\x01\n", "*\n",
         "line 1: field 6 is not a number: \"0\\\"\\x01\"\n", 1},
        {"a long field cut in the message", geo, "24 30 0 -104 40 " + std::string(70, 'x') + "\n", "*\n",
         "line 1: field 6 is not a number: \"" + std::string(64, 'x') + "...\"\n", 1},
        {"every number form the syntax allows", geo, "+24. 3e1 .0 -1.04E+2 40 0e-5\n", utm + "\n", "", 0},
        {"blanks inside quotes around a number", geo, "\" 24 \",\"30\",0,-104,40,0\n", "533772.13,2709470.75\n",
         "", 0},
        {"the next line still converts", geo, "24 30 0 W104 40 0\n" + point + "\n", "*\n" + utm + "\n",
         "line 1: field 4 is not a number: \"W104\"\n", 1},
    });
}

TEST(CliContract, MinutesAndSecondsAreBelowSixtyWithTheSignOnTheDegrees) {
    check({
        {"negative longitude minutes", geo, "24 30 0 -104 -40 0\n", "*\n",
         "line 1: field 5 is out of range: \"-40\"" + rangeNote + "\n", 1},
        {"negative latitude seconds", geo, "24 30 -1 -104 40 0\n", "*\n",
         "line 1: field 3 is out of range: \"-1\"" + rangeNote + "\n", 1},
        {"sixty latitude minutes, before the window's test", geo, "24 60 0 -104 40 0\n", "*\n",
         "line 1: field 2 is out of range: \"60\"" + rangeNote + "\n", 1},
        {"sixty longitude seconds", geo, "24 30 0 -104 40 60\n", "*\n",
         "line 1: field 6 is out of range: \"60\"" + rangeNote + "\n", 1},
        {"minutes of the second station", {"distance"}, "24 30 0 -104 40 0 25 -1 0 -105 0 0\n", "*\n",
         "line 1: field 8 is out of range: \"-1\"" + rangeNote + "\n", 1},
        {"just below sixty, and a negative zero", geo, "24 59.9999 -0 -104 40 59.9999\n", "531955.44 2764827\n", "", 0},
        // After the tool's checks, the window's tests, with its prompts.
        {"the window's latitude test", geo, "90 0 0 -104 40 0\n", "*\n",
         "line 1: Entrada de datos errónea. Verifique por favor el valor de la Latitud \n", 1},
        {"the window's longitude test", geo, "24 30 0 104 40 0\n", "*\n",
         "line 1: El valor de la longitud debe ser negativo\n", 1},
        {"the window's tests of a UTM point", {"utm2geo", "--zone", "13"}, "0 2709470.75\n", "*\n",
         "line 1: Por favor teclee las coordenadas Este en metros\n", 1},
        {"a number beyond the range the computation can take", {"utm2geo", "--zone", "13"}, "1e999 2709470.75\n",
         "*\n",
         "line 1: Entrada de datos errónea. Un valor está fuera del intervalo que el programa puede calcular. "
         "Verifique por favor sus datos e intente nuevamente\n",
         1},
    });
}

TEST(CliContract, FilesAreReadInOrderAndNamedInMessages) {
    const std::map<std::string, std::string> files = {
        {"a.txt", point + "\n24 30 0 W104 40 0\n"},
        {"b.txt", "90 0 0 -104 40 0\n" + point},  // no LF at the end
    };
    check({
        {"two files", {"geo2utm", "--zone", "13", "a.txt", "b.txt"}, "", utm + "\n*\n*\n" + utm + "\n",
         "a.txt:2: field 4 is not a number: \"W104\"\n"
         "b.txt:1: Entrada de datos errónea. Verifique por favor el valor de la Latitud \n",
         1, files},
        {"standard input between them as -", {"geo2utm", "--zone", "13", "b.txt", "-", "a.txt"}, "x\n",
         "*\n" + utm + "\n*\n" + utm + "\n*\n",
         "b.txt:1: Entrada de datos errónea. Verifique por favor el valor de la Latitud \n"
         "(standard input):1: expected 6 fields, found 1\n"
         "a.txt:2: field 4 is not a number: \"W104\"\n",
         1, files},
        {"no file: standard input, lines numbered alone", geo, "x\n", "*\n", "line 1: expected 6 fields, found 1\n",
         1},
        {"options after the files", {"geo2utm", "a.txt", "-z", "13"}, "", utm + "\n*\n",
         "a.txt:2: field 4 is not a number: \"W104\"\n", 1, files},
        {"a file that cannot be opened: the others are read, the status says so",
         {"geo2utm", "--zone", "13", "missing.txt", "a.txt"}, "", utm + "\n*\n",
         "tirasol-cli: cannot open missing.txt: No such file or directory\n"
         "a.txt:2: field 4 is not a number: \"W104\"\n",
         3, files},
        {"a folder cannot be read", {"geo2utm", "--zone", "13", "."}, "", "",
         "tirasol-cli: cannot read .: Is a directory\n", 3},
        {"a file named like an option, after --", {"geo2utm", "--zone", "13", "--", "-p.txt"}, "", utm + "\n", "", 0,
         {{"-p.txt", point + "\n"}}},
    });
}

TEST(CliContract, CommentsBlankLinesAndHeadersKeepTheirPlace) {
    const std::string bom = "\xEF\xBB\xBF";
    check({
        {"comments and blank lines copied as they are", geo,
         "# survey 3, \"north\"\r\n" + point + "\n\n  \t# indented\n" + point + " # not a comment\n",
         "# survey 3, \"north\"\n" + utm + "\n\n  \t# indented\n*\n", "line 5: expected 6 fields, found 10; --columns picks the point's fields from a longer line\n", 1},
        {"each input's header becomes the results' names, in its separator",
         {"geo2utm", "--zone", "13", "--header", "h.csv", "-"}, "lat;lon\n" + point + "\n",
         "Este,Norte\n" + utm + "\nEste;Norte\n" + utm + "\n", "", 0, {{"h.csv", "name,lat\n" + point + "\n"}}},
        {"a header that is not text", {"geo2utm", "--zone", "13", "--header"}, "\xff\x01 x\n" + point + "\n",
         "Este Norte\n" + utm + "\n", "", 0},
        {"without --header the first line is a point", geo, "lat,lon\n" + point + "\n", "*\n" + utm + "\n",
         "line 1: expected 6 fields, found 2\n", 1},
        {"a byte-order mark starts the output too, once", {"geo2utm", "--zone", "13", "m.txt", "m.txt"}, "",
         bom + utm + "\n" + utm + "\n", "", 0, {{"m.txt", bom + point + "\n"}}},
        {"only the first input's mark counts", {"geo2utm", "--zone", "13", "-", "m.txt"}, point + "\n",
         utm + "\n" + utm + "\n", "", 0, {{"m.txt", bom + point + "\n"}}},
        {"a byte-order mark before a header", {"geo2utm", "--zone", "13", "--header", "m.txt"}, "",
         bom + "Este Norte\n" + utm + "\n", "", 0, {{"m.txt", bom + "lat\n" + point + "\n"}}},
        {"a byte-order mark alone", geo, bom, bom, "", 0},
        {"the start of a mark is no mark", geo, "\xEF\xBB", "*\n", "line 1: expected 6 fields, found 1\n", 1},
        {"a mark later in the input is a byte of a field", geo, point + "\n" + bom + point + "\n", utm + "\n*\n",
         "line 2: field 1 is not a number: \"" + bom + "24\"\n", 1},
    });
}

TEST(CliContract, IdentifiersAndSeparatorsRideAlong) {
    const std::vector<std::string> withId = {"geo2utm", "--zone", "13", "--id"};
    check({
        {"blank-separated", withId, "P1 " + point + "\n", "P1 " + utm + "\n", "", 0},
        {"comma-separated, quoted, with a comma and quotes inside", withId,
         "\"P 1, \"\"north\"\"\",24,30,0,-104,40,0\n", "\"P 1, \"\"north\"\"\",533772.13,2709470.75\n", "", 0},
        {"semicolons", withId, "P1;24;30;0;-104;40;0\n", "P1;533772.13;2709470.75\n", "", 0},
        {"tabs", withId, "P1\t24\t30\t0\t-104\t40\t0\n", "P1\t533772.13\t2709470.75\n", "", 0},
        {"a refused line keeps its name; fields are counted with it", withId, "P7,24,30,0,W104,40,0\n", "P7,*\n",
         "line 1: field 5 is not a number: \"W104\"\n", 1},
        {"the count includes the name", withId, point + "\n", "24 *\n", "line 1: expected 7 fields, found 6\n", 1},
        {"a quote left open", withId, "\"P 1,24,30,0,-104,40,0\n", "*\n",
         "line 1: field 1 is badly quoted: a quoted field ends with its closing quote, before the next separator and "
         "on the same line\n",
         1},
        {"text after a closing quote", geo, "\"24\"5,30,0,-104,40,0\n", "*\n",
         "line 1: field 1 is badly quoted: a quoted field ends with its closing quote, before the next separator and "
         "on the same line\n",
         1},
        {"utm2geo in commas", {"utm2geo", "--zone", "13"}, "500000,2709470.75\n", "24,30,01,-105,00,00\n", tirasol::testing::secondsCutNote(), 0},
        {"distance in semicolons, no azimuth", {"distance"}, "24;0;0;-104;0;0;24;0;0;-105;0;0\n",
         "101.466609285;-\n", "", 0},
    });
}

TEST(CliContract, ZonePickedForEachPointAndPointsOutsideTheirZone) {
    const std::vector<std::string> autoZone = {"geo2utm", "--zone", "auto"};
    const std::string note = "tirasol-cli: note: ";
    const std::string noteEnd = " more than 3° 30′ from the origin meridian of its zone, where the series loses accuracy\n";
    const auto named = [](int line) {
        return "line " + std::to_string(line) +
               ": note: more than 3° 30′ from the origin meridian of its zone, where the series loses accuracy\n";
    };
    std::string twelveFar;
    std::string twelveNamed;
    std::string twelveOut;
    for (int line = 1; line <= 13; ++line) {
        twelveFar += line == 5 ? point + "\n" : "24 30 0 -130 0 0\n";
        twelveOut += line == 5 ? utm + " 13\n" : "-210378.87 2727485.75 10\n";
        if (line != 5 && line <= 11) twelveNamed += named(line);
    }
    check({
        {"the nearest zone, written last", autoZone, point + "\n24 30 0 -99 30 0\n",
         utm + " 13\n" + "449341.59 2709521.5 14\n", "", 0},
        {"on a boundary the eastern zone", autoZone, "24 30 0 -102 0 0\n", "195960.25 2712732.75 14\n", "", 0},
        {"in the line's separator", autoZone, "24,30,0,-104,40,0\n", "533772.13,2709470.75,13\n", "", 0},
        {"beyond zone 10: zone 10, and the note", autoZone, "24 30 0 -130 0 0\n",
         "-210378.87 2727485.75 10\n", named(1) + note + "1 line lay" + noteEnd, 0},
        {"a point far from the zone given", {"geo2utm", "--zone", "12"}, point + "\n" + point + "\n",
         "1142532 2724197\n1142532 2724197\n", named(1) + named(2) + note + "2 lines lay" + noteEnd, 0},
        {"a UTM point far from its origin meridian", {"utm2geo", "--zone", "13"}, "100000 2709470.75\n",
         "24 26 55 -108 56 39\n", named(1) + tirasol::testing::secondsCutNote() + note + "1 line lay" + noteEnd, 0},
        {"the first ten named, then the count", autoZone, twelveFar, twelveOut,
         twelveNamed + note + "12 lines lay" + noteEnd.substr(0, noteEnd.size() - 1) + " (the first 10 named above)\n",
         0},
        {"named by file and line", {"geo2utm", "--zone", "12", "-", "far.txt"}, point + "\n",
         "1142532 2724197\n1142532 2724197\n",
         "(standard input):1: note: more than 3° 30′ from the origin meridian of its zone, where the series loses "
         "accuracy\nfar.txt:1: note: more than 3° 30′ from the origin meridian of its zone, where the series loses "
         "accuracy\n" +
             note + "2 lines lay" + noteEnd,
         0, {{"far.txt", point + "\n"}}},
        {"3° 30′ from the origin meridian is still inside", {"geo2utm", "--zone", "13"}, "24 30 0 -101 30 0\n",
         "854751.75 2713927\n", "", 0},
        {"refused lines are not counted", {"geo2utm", "--zone", "12"}, "24 30 0 W104 40 0\n", "*\n",
         "line 1: field 4 is not a number: \"W104\"\n", 1},
    });
}

TEST(CliContract, FullSecondsAndDecimalDegrees) {
    const std::vector<std::string> toGeo = {"utm2geo", "--zone", "13"};
    check({
        {"utm2geo --full: seconds to four decimals", {"utm2geo", "--zone", "13", "--full"},
         "500000 2709470.75\n533772.13 2709470.75\n", "24 30 01.3261 -105 00 00.0000\n24 30 00.0015 -104 39 59.9998\n",
         "", 0},
        {"utm2geo --full rounds up into the next minute where the window cuts",
         {"utm2geo", "--zone", "13", "--full"}, "500000 2711275.2366\n", "24 31 00.0000 -105 00 00.0000\n", "", 0},
        {"the same point as the window shows it", toGeo, "500000 2711275.2366\n", "24 30 59 -105 00 00\n", tirasol::testing::secondsCutNote(), 0},
        {"utm2geo --decimal: eight decimals", {"utm2geo", "--zone", "13", "--decimal"}, "533772.13 2709470.75\n",
         "24.50000041 -104.6666666\n", "", 0},
        {"utm2geo --decimal --full: every digit", {"utm2geo", "--zone", "13", "--decimal", "--full"},
         "500000 2709470.75\n", "24.500368371222663 -105\n", "", 0},
        {"geo2utm --decimal: as the same point in degrees, minutes and seconds", {"geo2utm", "--zone", "13", "--decimal"},
         "24.5 -104.66666666666667\n24.5 -105\n", utm + "\n500000 2709430\n", "", 0},
        {"geo2utm --decimal refuses as the window", {"geo2utm", "--zone", "13", "--decimal"}, "24.5 104.5\n24.5\n",
         "*\n*\n", "line 1: El valor de la longitud debe ser negativo\nline 2: expected 2 fields, found 1\n", 1},
        {"distance --decimal", {"distance", "--decimal"}, "24.5 -104.66666666666667 25 -105\n",
         "64.923768936 328.8777\n", "", 0},
    });
}

TEST(CliContract, OptionsAsUsersTypeThem) {
    const std::string line = point + "\n";
    const std::string distanceLine = "24 30 0 -104 40 0 25 0 0 -105 0 0\n";
    const std::string wgs84 = "64.923768936 328.8777\n";
    const CliRun clarke = runIn({"distance", "--ellipsoid", "clarke1866"}, distanceLine);
    ASSERT_EQ(clarke.status, 0);
    ASSERT_NE(clarke.out, wgs84);
    check({
        {"--zone Z", {"geo2utm", "--zone", "13"}, line, utm + "\n", "", 0},
        {"--zone=Z", {"geo2utm", "--zone=13"}, line, utm + "\n", "", 0},
        {"-z Z", {"geo2utm", "-z", "13"}, line, utm + "\n", "", 0},
        {"-zZ", {"geo2utm", "-z13"}, line, utm + "\n", "", 0},
        {"--zone=AUTO", {"geo2utm", "--zone=AUTO"}, line, utm + " 13\n", "", 0},
        {"the default ellipsoid", {"distance"}, distanceLine, wgs84, "", 0},
        {"--ellipsoid wgs84", {"distance", "--ellipsoid", "wgs84"}, distanceLine, wgs84, "", 0},
        {"--ellipsoid=WGS84", {"distance", "--ellipsoid=WGS84"}, distanceLine, wgs84, "", 0},
        {"--ellipsoid grs80 names the same set", {"distance", "--ellipsoid", "grs80"}, distanceLine, wgs84, "", 0},
        {"--ellipsoid=clarke1866", {"distance", "--ellipsoid=clarke1866"}, distanceLine, clarke.out, "", 0},
        {"--ellipsoid Clarke1866", {"distance", "--ellipsoid", "Clarke1866"}, distanceLine, clarke.out, "", 0},
    });
}

TEST(CliContract, AUsageErrorIsOneLineAndAPointerToHelp) {
    const std::string tryHelp = "Try 'tirasol-cli --help' for more information.\n";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "no command given (geo2utm, utm2geo, distance, datum or exercises)"},
        {{"toutm"}, "unknown command 'toutm' (geo2utm, utm2geo, distance, datum or exercises)"},
        {{"geo2utm"}, "geo2utm needs a zone: --zone Z"},
        {{"utm2geo", "points.txt"}, "utm2geo needs a zone: --zone Z"},
        {{"geo2utm", "--zone"}, "option '--zone' needs a value"},
        {{"geo2utm", "-z"}, "option '-z' needs a value"},
        {{"geo2utm", "--zone", "9"}, "the zone must be a whole number from 10 to 18, or auto, not '9'"},
        {{"geo2utm", "--zone=19"}, "the zone must be a whole number from 10 to 18, or auto, not '19'"},
        {{"geo2utm", "-z", "13.0"}, "the zone must be a whole number from 10 to 18, or auto, not '13.0'"},
        {{"geo2utm", "--zone", " 13"}, "the zone must be a whole number from 10 to 18, or auto, not ' 13'"},
        {{"geo2utm", "--zone", "13", "-z", "13"}, "option '--zone' is given twice"},
        {{"geo2utm", "--zone", "13", "--full", "--full"}, "option '--full' is given twice"},
        {{"distance", "--ellipsoid", "wgs84", "--ellipsoid=grs80"}, "option '--ellipsoid' is given twice"},
        {{"distance", "--ellipsoid", "grs67"}, "the ellipsoid must be wgs84, grs80 or clarke1866, not 'grs67'"},
        {{"distance", "--zone", "13"}, "option '--zone' does not apply to distance"},
        {{"distance", "--full"}, "option '--full' does not apply to distance"},
        {{"datum", "--from", "nad27", "--to", "wgs84", "--ellipsoid", "wgs84"},
         "option '--ellipsoid' does not apply to datum"},
        {{"utm2geo", "--zone", "auto"}, "--zone auto applies only to geo2utm and datum"},
        {{"datum", "--from", "nad27"}, "datum needs the two frames: --from nad27 --to wgs84, or --from wgs84 --to nad27"},
        {{"datum", "--from", "wgs84", "--to", "WGS84"}, "--from and --to name the same frame"},
        {{"datum", "--from", "nad83", "--to", "wgs84"}, "the frame must be nad27, wgs84, nad27-utm or wgs84-utm, not 'nad83'"},
        {{"datum", "--from", "nad27", "--to", "wgs84", "--zone", "13"}, "datum takes --zone only with --utm, nad27-utm or wgs84-utm"},
        {{"datum", "--from", "nad27", "--to", "wgs84", "--utm"}, "datum --utm needs a zone: --zone Z"},
        // A UTM side: the zone is the input's (a number or the line's) or
        // the output's (a number or auto), and --utm has no place.
        {{"datum", "--from", "nad27-utm", "--to", "wgs84"}, "datum with a UTM side needs a zone: --zone Z"},
        {{"datum", "--from", "nad27-utm", "--to", "wgs84", "--zone", "auto"},
         "--zone auto does not apply where the points are UTM positions"},
        {{"datum", "--from", "nad27", "--to", "wgs84-utm", "--zone", "field"},
         "--zone field applies only where the points are UTM positions"},
        {{"datum", "--from", "nad27-utm", "--to", "wgs84", "--utm", "--zone", "13"},
         "--utm writes both frames' UTM positions: it does not go with nad27-utm or wgs84-utm"},
        {{"datum", "--from", "nad27-utm", "--to", "nad27", "--zone", "13"}, "--from and --to name the same frame"},
        {{"geo2utm", "--zone", "field"}, "--zone field applies only to utm2geo and datum"},
        {{"datum", "--from", "nad27", "--to", "wgs84", "--exact"}, "option '--exact' does not apply to datum"},
        {{"distance", "--factors"}, "option '--factors' does not apply to distance"},
        {{"geo2utm", "--zone", "13", "--utm"}, "option '--utm' does not apply to geo2utm"},
        {{"geo2utm", "--zone", "13", "--full=yes"}, "option '--full' takes no value"},
        {{"geo2utm", "--zone", "13", "--fast"}, "unknown option '--fast'"},
        {{"geo2utm", "--zone", "13", "-x"}, "unknown option '-x'"},
        {{"geo2utm", "--zone", "13", "-hz"}, "unknown option '-hz'"},
    };
    for (const auto& [args, problem] : cases) {
        SCOPED_TRACE(problem);
        const CliRun run = runIn(args, point + "\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tirasol-cli: " + problem + "\n" + tryHelp);
    }
}

TEST(CliContract, HelpGoesToStandardOutputAndTellsWhatGoesWhere) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}, {"geo2utm", "--help"}}) {
        const CliRun help = runIn(args, "");
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        for (const char* text : {"Usage: tirasol-cli COMMAND [OPTION]... [FILE]...", "--zone=Z", "--ellipsoid=E",
                                 "--full", "--decimal", "--id", "--header", "--version", "--factors",
                                 "--from=FRAME", "--to=FRAME", "--utm", "  datum ",
                                 "one line on standard output for each input line",
                                 "goes to standard error", "Exit status: 0"}) {
            EXPECT_NE(help.out.find(text), std::string::npos) << text;
        }
        // Each command's default ellipsoid, said once in the wrapped text.
        std::string flat;
        for (const char c : help.out) {
            if (c == '\n') {
                while (flat.ends_with(' ')) flat.pop_back();
                flat += ' ';
            } else if (c != ' ' || !flat.ends_with(' ')) {
                flat += c;
            }
        }
        for (const char* text : {"geo2utm, utm2geo: clarke1866 (NAD27, the program's projection, the default)",
                                 "distance: wgs84 or grs80 (the program's WGS84 / GRS80, the default)"}) {
            EXPECT_NE(flat.find(text), std::string::npos) << text;
        }
        std::istringstream lines(help.out);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    }
}

// Every option and command --help names has its place in the manual page.
TEST(CliContract, TheManualPageDescribesEveryOptionOfTheHelp) {
    const std::string help = runIn({"--help"}, "").out;
    const std::string manual = tirasol::testing::readFile(std::filesystem::path(TIRASOL_SOURCE_DIR) / "man" / "tirasol-cli.1");
    std::size_t options = 0;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // An option's row: "  -z, --zone=Z ..." or "      --full ...".
        const std::size_t at = line.find("--");
        if (!(line.starts_with("  -") || line.starts_with("      --")) || at > 6) continue;
        const std::size_t end = line.find_first_of("= ", at + 2);
        const std::string name = line.substr(at + 2, end - at - 2);
        std::string troff = "\\-\\-";
        for (const char c : name) troff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(troff), std::string::npos) << "--" << name;
        ++options;
    }
    EXPECT_GE(options, 17u);
    for (const char* command : {".B geo2utm", ".B utm2geo", ".B distance", ".B datum", ".BI exercises"}) {
        EXPECT_NE(manual.find(command), std::string::npos) << command;
    }
}

// A tiny reader of the CSV that spreadsheets write: quoted fields with ""
// inside, commas between.
std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ',' && !inQuotes) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

TEST(CliContract, ASpreadsheetExportConvertsEndToEnd) {
    // As a spreadsheet saves "CSV UTF-8": a byte-order mark, a header, CR LF
    // line ends, quoted names (with a blank, a comma, quotes), a name with a
    // blank left unquoted, an empty row.
    const std::string file =
        "\xEF\xBB\xBF"
        "Estación,Lat g,Lat m,Lat s,Lon g,Lon m,Lon s\r\n"
        "\"Durango 1\",24,30,0,-104,40,0\r\n"
        "\"Mazatlán, faro\",23,11,12.5,-106,25,30\r\n"
        "\"Cerro \"\"El Mercado\"\"\",24,2,1,-104,40,3\r\n"
        ",,,,,,\r\n"
        "Tepic centro,21,30,30,-104,53,40\r\n";  // a name with a blank, unquoted
    const CliRun run = runIn({"geo2utm", "--zone", "auto", "--id", "--header", "estaciones.csv"}, "",
                          {{"estaciones.csv", file}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "estaciones.csv:5: field 2 is not a number: \"\"\n");
    // The mark stays, so that the spreadsheet reads the accents.
    ASSERT_TRUE(run.out.starts_with("\xEF\xBB\xBF"));
    std::istringstream lines(run.out.substr(3));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(csvFields(line));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Estación", "Este", "Norte", "Zona"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Durango 1", "533772.13", "2709470.75", "13"}));
    EXPECT_EQ(rows[2][0], "Mazatlán, faro");
    EXPECT_EQ(rows[2][3], "13");
    EXPECT_EQ(rows[3][0], "Cerro \"El Mercado\"");
    EXPECT_EQ(rows[4], (std::vector<std::string>{"", "*"}));
    EXPECT_EQ(rows[5][0], "Tepic centro");
    for (const std::size_t row : {1, 2, 3, 5}) {
        ASSERT_EQ(rows[row].size(), 4u) << row;
        for (const std::size_t column : {1, 2}) EXPECT_GT(std::stod(rows[row][column]), 0) << row;
    }
}

}  // namespace

// --exact: the exact values (GeographicLib) and the differences, program minus
// exact, after today's columns, in the line's own separator.
TEST(CliContract, ExactValuesAndDifferencesAsFurtherColumns) {
#if !defined(TIRASOL_EXACT_REFERENCE)
    GTEST_SKIP() << "this build leaves the exact reference out";
#endif
    const std::string exactUtm = " 533772.1232 0.0068 2709470.6646 0.0854";
    check({
        {"geo2utm: easting, northing and their differences in metres", {"geo2utm", "--zone", "13", "--exact"},
         point + "\n", utm + exactUtm + "\n", "", 0},
        {"geo2utm --full: the differences of the unrounded values", {"geo2utm", "--zone", "13", "--exact", "--full"},
         point + "\n", "533772.125 2709470.75 533772.1232 0.0018 2709470.6646 0.0854\n", "", 0},
        {"after the zone of --zone auto, in the separator of a CSV line",
         {"geo2utm", "--zone", "auto", "--exact", "--id"}, "P1,24,30,0,-104,40,0\n",
         "P1,533772.13,2709470.75,13,533772.1232,0.0068,2709470.6646,0.0854\n", "", 0},
        {"utm2geo: the latitude and longitude shown, cut to whole seconds, in arc-seconds and metres",
         {"utm2geo", "--zone", "13", "--exact"}, utm + "\n",
         "24 30 00 -104 39 59 24.500000771 -0.0028 -0.085 -104.666666598 0.9998 28.148\n", tirasol::testing::secondsCutNote(), 0},
        {"utm2geo --decimal: the values computed", {"utm2geo", "--zone", "13", "--exact", "--decimal"}, utm + "\n",
         "24.50000041 -104.6666666 24.500000771 -0.0013 -0.040 -104.666666598 0.0000 0.000\n", "", 0},
        {"distance: kilometres, metres, per mille; azimuth, degrees, arc-seconds", {"distance", "--exact"},
         "24 30 0 -104 40 0 25 0 0 -105 0 0\n",
         "64.923768936 328.8777 64.840809 82.960 1.2794 328.736827 0.140873 507.14\n", "", 0},
        {"distance with no azimuth: its differences are -", {"distance", "--exact", "--ellipsoid", "clarke1866"},
         "20 0 0 -100 0 0 20 0 0 -101 0 0\n", "104.335071546 - 104.648525 -313.453 -2.9953 270.171014 - -\n", "",
         0},
        {"a refused line has no columns", {"geo2utm", "--zone", "13", "--exact"}, "24 30 0 W104 40 0\n", "*\n",
         "line 1: field 4 is not a number: \"W104\"\n", 1},
    });
}

// --explain: after each converted line, its working from the numbers read to
// the values written, one step a line, indented by a tab with tabs between
// name, formula, value and equation, then a blank line.
TEST(CliContract, TheWorkingFollowsEachConvertedLine) {
    const CliRun run = runIn({"geo2utm", "--zone", "13", "--explain"},
                             "# a comment\n" + point + "\n24 30 0 W104 40 0\n\n" + point + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "line 3: field 4 is not a number: \"W104\"\n");
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "# a comment");
    EXPECT_EQ(lines[1], utm);
    EXPECT_EQ(lines[2], "\tφ°, latitud en grados\tφ° = g + (m + s/60) / 60\t24.5");
    // Every step of the projection in order, single-precision values with
    // nine digits, the values shown last.
    const auto position = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto n = position("\tN, radio de curvatura del primer vertical (m)\tN = a / (1 − e² sin²φ)^0.5, "
                            "a = 6378206.4\t6381921.791188607\tSnyder (4-20)");
    const auto c = position("\tC en precisión simple\tC redondeado a 32 bits\t0.00564284483");
    const auto easting = position("\tEste en precisión simple (m)\tE = x + 500000, redondeado a 32 bits\t533772.125");
    const auto shown = position("\tNorte mostrado (m)\tpiso(N × 100 + 0.5) / 100\t2709470.75");
    EXPECT_LT(n, c);
    EXPECT_LT(c, easting);
    EXPECT_LT(easting, shown);
    // The working ends in a blank line; the refused line and the blank line
    // follow as they would without --explain, and the next point is worked out
    // in the same way.
    ASSERT_LT(shown + 5, static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_EQ(lines[shown + 1], "");
    EXPECT_EQ(lines[shown + 2], "*");
    EXPECT_EQ(lines[shown + 3], "");
    const std::vector<std::string> first(lines.begin() + 1, lines.begin() + shown + 2);
    const std::vector<std::string> second(lines.begin() + shown + 4, lines.end());
    EXPECT_EQ(second, first) << "the second point, with the same working";
}

TEST(CliContract, WithExactTheWorkingEndsOnTheCausesOfTheDifferences) {
#if !defined(TIRASOL_EXACT_REFERENCE)
    GTEST_SKIP() << "this build leaves the exact reference out";
#endif
    const CliRun run = runIn({"distance", "--explain", "--exact"}, "20 0 0 -110 0 0 19 59 24 -90 0 0\n");
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with("2085.555499202 93.4202 ")) << lines[0];
    EXPECT_EQ(lines[lines.size() - 5], "\tAzimut (grados)\tAz según la fila\t93.4202");
    EXPECT_TRUE(lines[lines.size() - 4].starts_with("\tDistancia\tLa distancia se mide sobre una esfera"));
    EXPECT_EQ(lines[lines.size() - 3],
              "\tAzimut\tEl azimut verdadero cae en el cuadrante noreste, pero la regla del programa, que decide "
              "norte o sur sólo por las latitudes y este u oeste por las longitudes, lo pone en el sureste.");
    // Then the object that gave the exact values.
    EXPECT_EQ(lines[lines.size() - 2],
              "\tValores exactos\tGeographicLib Geodesic: la geodésica sobre el elipsoide, con un error de unos "
              "15 nm.");
    EXPECT_EQ(lines.back(), "");
}

// Survey files as they come from the field, through tirasol-cli's real
// process: spreadsheet exports with decimal commas, extra columns, angles
// written with their units, the zone in a column, and the lines far from their
// zone named. Lines that use none of this read as they always have: the
// contract's own tests hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli_run.h"

namespace {

namespace fs = std::filesystem;

using tirasol::testing::check;
using tirasol::testing::CliRun;
using tirasol::testing::quoted;
using tirasol::testing::readFile;
using tirasol::testing::runIn;

// Runs the command-line tool as a child process on field-style inputs and compares its standard
// output, standard error and exit status with exact expected text. Most cases go through check,
// one row per case: a label, the arguments, the standard input, the expected output, the expected
// errors, the status, and optionally files written beside the run. runIn is called directly where
// a test inspects the output piecewise or hands it to another program. geo holds the plain zone-13
// geo2utm arguments that many rows share.
const std::vector<std::string> geo = {"geo2utm", "--zone", "13"};
// Spliced into several expected errors below, so a change to the tool's wording of this hint is
// one edit here rather than one per case.
const std::string anglesNote =
    "write an angle as one number, or as 24°30'15.2\", 24:30:15.2 or 24d30m15.2s, with N or W after it if you like";

// As a spreadsheet in a Spanish locale saves "CSV": semicolons, decimal
// commas, a byte-order mark, CR LF, a header; a name column, an elevation
// and a code around the point's six columns; a name with the separator and
// quotes in it; a refused line; a line whose last two columns are empty.
TEST(CliFieldFiles, ASpanishSpreadsheetExportComesBackWithItsColumnsAndTheResults) {
    const std::string file =
        "\xEF\xBB\xBF"
        "Punto;Latitud (g);Latitud (m);Latitud (s);Longitud (g);Longitud (m);Longitud (s);Elevación (m);Código\r\n"
        "P1;24;30;15,25;-104;40;0;1890,5;BM\r\n"
        "\"Faro; norte\";23;11;12,5;-106;25;30;12,75;\"Faro \"\"viejo\"\"\"\r\n"
        "P3;24;30;x;-104;40;0;1200;árbol\r\n"
        "P4;25;10;0;-103;0;10,5;;\r\n";
    // The input is passed as a named file and standard input left empty, so errors carry the
    // "estaciones.csv:" prefix. --columns 2-7 takes the six angle fields past the name, --id keeps
    // field 1 as the name, and --append keeps each input line whole before its results.
    const CliRun run = runIn({"geo2utm", "--zone", "13", "--id", "--columns", "2-7", "--append", "--header",
                              "estaciones.csv"},
                             "", {{"estaciones.csv", file}});
    // Status 1 comes from the one refused line; the other rows are still written, as the read-back
    // at 63 shows.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "estaciones.csv:4: field 4 is not a number: \"x\"\n");

    // Read back by Python's csv module: every input column intact, the
    // results after them, with decimal commas.
    const fs::path dir = fs::temp_directory_path() / ("tirasol-cli-export-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Binary mode keeps newline translation off the input's CR LF endings, so the Python script
    // sees the bytes the tool was given.
    std::ofstream(dir / "in.csv", std::ios::binary) << file;
    std::ofstream(dir / "out.csv", std::ios::binary) << run.out;
    // Both of the script's streams go to one file, so if the script fails, its message is shown by
    // the assertion at 62.
    const std::string command = "python3 " + quoted(TIRASOL_SOURCE_DIR "/tests/read_back_export.py") + " " +
                                quoted((dir / "in.csv").string()) + " " + quoted((dir / "out.csv").string()) +
                                " > " + quoted((dir / "read").string()) + " 2>&1";
    // A nonzero status means python3 could not run or the script exited with an error.
    const int status = std::system(command.c_str());
    const std::string read = readFile(dir / "read");
    // The directory is removed before any expectation is checked, so it is cleaned up whether the
    // checks pass or fail.
    fs::remove_all(dir);
    EXPECT_EQ(status, 0) << read;
    // One result row per data row: P3's row holds only *, its refusal mark, while P4's results
    // come through although its last two columns were empty. Every number keeps the decimal comma
    // the input used.
    EXPECT_EQ(read,
              "bom crlf\n"
              "Este|Norte\n"
              "533771|2709939,75\n"
              "354152,69|2564764,75\n"
              "*\n"
              "701282,13|2784736,25\n");
}

TEST(CliFieldFiles, TheDecimalCommaFromTheFirstLineThatShowsIt) {
    check({
        {"semicolons: a comma inside a number is its mark, and the results take it", geo,
         "24;30;15,25;-104;40;0\n", "533771;2709939,75\n", "", 0},
        {"tabs", geo, "24\t30\t15,25\t-104\t40\t0\n", "533771\t2709939,75\n", "", 0},
        {"in an angle written with its units", {"geo2utm", "--zone", "13", "--columns", "2,3"},
         "a\t24°30'15,25\"\t-104°40'\n", "533771\t2709939,75\n", "", 0},
        {"lines before it read as they always have, the lines after it with the comma", geo,
         "24 30 0 -104 40 0\n24;30;15;-104;40;0\n24;30;15,25;-104;40;0\n24 30 0 -104 40 0\n24 30 0,5 -104 40 0\n",
         "533772.13 2709470.75\n533771;2709932\n533771;2709939,75\n533772,13 2709470,75\n533772,06 2709486\n", "",
         0},
        {"a comment shows nothing", geo, "# Cota; precisión 0,5 m\n24;30;0.5;-104;40;0\n",
         "# Cota; precisión 0,5 m\n533772.06;2709486\n", "", 0},
        {"a comma file is a comma file: its commas separate", geo, "24,30,15.25,-104,40,0\n",
         "533771,2709939.75\n", "", 0},
        {"a line with semicolons and commas: semicolons separate once a field holds a number with a comma",
         {"geo2utm", "--zone", "13", "--id"}, "P 1,2;24;30;15,25;-104;40;0\n", "P 1,2;533771;2709939,75\n", "", 0},
        {"so a line that separates numbers by both reads with decimal commas", geo, "24;30,15;-104,40;0\n", "*\n",
         "line 1: expected 6 fields, found 4\n", 1},
        {"without such a number, both separate as always", {"geo2utm", "--zone", "13", "--columns", "3-8"},
         "P1,a;24;30;0;-104;40;0\n", "533772.13,2709470.75\n", "", 0},
        {"a tab line whose commas are not all numbers' is no sign: its commas separate", geo,
         "24\t30\t15,25\t-104,x\t40\t0\n", "*\n", "line 1: expected 6 fields, found 3\n", 1},
        {"each input finds its own", {"geo2utm", "--zone", "13", "a.txt", "b.txt"}, "",
         "533771;2709939,75\n533772.13 2709470.75\n", "", 0,
         {{"a.txt", "24;30;15,25;-104;40;0\n"}, {"b.txt", "24 30 0 -104 40 0\n"}}},
        {"--decimal-comma from the first line, in a file of blanks", {"geo2utm", "--zone", "13", "--decimal-comma"},
         "24 30 15,25 -104 40 0\n", "533771 2709939,75\n", "", 0},
        {"--decimal-comma: a full stop is then no mark", {"geo2utm", "--zone", "13", "--decimal-comma"},
         "24 30 15.25 -104 40 0\n", "*\n",
         "line 1: field 3 is not a number: \"15.25\" (this input's decimal mark is the comma)\n", 1},
        {"nor after a decimal comma has shown", geo, "24;30;15,25;-104;40;0\n24;30;15.25;-104;40;0\n",
         "533771;2709939,75\n*\n",
         "line 2: field 3 is not a number: \"15.25\" (this input's decimal mark is the comma)\n", 1},
        {"--full", {"utm2geo", "--zone", "13", "--full"}, "533771;2709939,75\n",
         "24;30;15,2511;-104;39;59,9997\n", "", 0},
        {"--decimal", {"utm2geo", "--zone", "13", "--decimal"}, "533771;2709939,75\n", "24,50423641;-104,66666659\n",
         "", 0},
        {"--exact", {"geo2utm", "--zone", "13", "--id", "--exact"}, "P1;24;30;15,25;-104;40;0\n",
         "P1;533771;2709939,75;533770,9916;0,0084;2709939,6763;0,0737\n", "", 0},
        {"distance --decimal", {"distance", "--decimal"}, "24,5;-104,5;25;-105\n", "75,022237367;317,8605\n", "", 0},
        {"the zone picked for each point", {"geo2utm", "--zone", "auto"}, "24;30;15,25;-104;40;0\n",
         "533771;2709939,75;13\n", "", 0},
        {"a line refused after it keeps its place", geo, "24;30;15,25;-104;40;0\n24;30;x;-104;40;0\n",
         "533771;2709939,75\n*\n", "line 2: field 3 is not a number: \"x\"\n", 1},
    });
}

// --explain's values and formulas take the mark too.
TEST(CliFieldFiles, TheWorkingTakesTheDecimalComma) {
    const CliRun run = runIn({"geo2utm", "--zone", "13", "--explain"}, "24;30;0,0;-104;40;0\n");
    EXPECT_EQ(run.status, 0);
    // The results line comes first, then the working rows, each starting with a tab. The first
    // working row traces g=24, m=30, s=0 through 24 + (30 + 0/60)/60 = 24.5, shown as 24,5.
    EXPECT_TRUE(run.out.starts_with("533772,13;2709470,75\n\tφ°, latitud en grados\tφ° = g + (m + s/60) / 60\t24,5\n"))
        << run.out;
    // The short value and the full value in this row both carry the comma.
    EXPECT_NE(run.out.find("e² = 0,00676866\t0,006814786976013061\tSnyder (8-12)\n"), std::string::npos);
    // No "0.0" anywhere in the output means no value in the working was written with a full stop.
    EXPECT_EQ(run.out.find("0.0"), std::string::npos);
}

TEST(CliFieldFiles, ColumnsAppendAndTheirLineEnds) {
    // --columns takes 1-based field numbers, as a list or a range, and the order listed is the
    // point's order: for utm2geo, "3,2" reads field 3 as the easting and field 2 as the northing.
    // --append writes the line unchanged, then its results or * in the line's own separator; it
    // keeps CR LF per line and ends a last line that lacks an LF. Seventy commas make 71 empty
    // fields, and the error points at --columns because there are more than six.
    check({
        {"--columns: the point from the fields listed, the others ignored",
         {"geo2utm", "--zone", "13", "--columns", "3,4,5,7,8,9"}, "P1,x,24,30,0,y,-104,40,0,z\n",
         "533772.13,2709470.75\n", "", 0},
        {"--columns with a range", {"geo2utm", "--zone", "13", "--columns", "2-7"}, "P1 24 30 0 -104 40 0 1890.5\n",
         "533772.13 2709470.75\n", "", 0},
        {"--columns in any order", {"utm2geo", "--zone", "13", "--columns", "3,2"}, "x 2709470.75 533772.13\n",
         "24 30 00 -104 39 59\n", tirasol::testing::secondsCutNote(), 0},
        {"--id with --columns: the name from field 1", {"geo2utm", "--zone", "13", "--id", "--columns", "3-8"},
         "P1,1890.5,24,30,0,-104,40,0\n", "P1,533772.13,2709470.75\n", "", 0},
        {"--id with --columns: a refused line keeps its name", {"geo2utm", "--zone", "13", "--id", "--columns", "3-8"},
         "P1,1890.5,24,30,x,-104,40,0\n", "P1,*\n", "line 1: field 5 is not a number: \"x\"\n", 1},
        {"a line without the fields listed", {"geo2utm", "--zone", "13", "--columns", "2-7"}, "1 2\n", "*\n",
         "line 1: expected at least 7 fields, found 2\n", 1},
        {"a list that is not the point's", {"geo2utm", "--zone", "13", "--columns", "2-6"}, "1 2 3 4 5 6 7\n", "*\n",
         "line 1: the point needs 6 fields here, and --columns lists 5\n", 1},
        {"--append: the line as it was, then the results in its separator",
         {"geo2utm", "--zone", "13", "--append"}, "24,30,0,-104,40,0\n",
         "24,30,0,-104,40,0,533772.13,2709470.75\n", "", 0},
        {"--append keeps blanks as they were", {"geo2utm", "--zone", "13", "--append"}, "  24 30  0 -104 40 0\n",
         "  24 30  0 -104 40 0 533772.13 2709470.75\n", "", 0},
        {"--append: a refused line, then *; comments and blank lines as they were, CR LF kept, a last line without "
         "its LF ended",
         {"geo2utm", "--zone", "13", "--append"},
         "24 30 0 -104 40 0\r\n\r\n# c\r\n24 30 x -104 40 0\r\n24 30 0 -104 40 0",
         "24 30 0 -104 40 0 533772.13 2709470.75\r\n\r\n# c\r\n24 30 x -104 40 0 *\r\n"
         "24 30 0 -104 40 0 533772.13 2709470.75\n",
         "line 4: field 3 is not a number: \"x\"\n", 1},
        {"--append with --id: the name is in the line already", {"geo2utm", "--zone", "13", "--append", "--id"},
         "P1;24;30;0;-104;40;0\nP2;24;30;x;-104;40;0\n", "P1;24;30;0;-104;40;0;533772.13;2709470.75\nP2;24;30;x;-104;40;0;*\n",
         "line 2: field 4 is not a number: \"x\"\n", 1},
        {"--append with --columns", {"geo2utm", "--zone", "13", "--columns", "3-8", "--append"},
         "x;P1;24;30;15,25;-104;40;0\n", "x;P1;24;30;15,25;-104;40;0;533771;2709939,75\n", "", 0},
        {"--append after a trailing separator: its empty field stays one", {"geo2utm", "--zone", "13", "--append"},
         "24,30,0,-104,40,0,\n", "24,30,0,-104,40,0,,533772.13,2709470.75\n", "", 0},
        {"a trailing separator after more fields than are kept", {"geo2utm", "--zone", "13", "--append"},
         std::string(70, ',') + "\n", std::string(70, ',') + ",*\n", "line 1: expected 6 fields, found 71; --columns picks the point's fields from a longer line\n", 1},
        {"a trailing empty field with --decimal-comma", {"geo2utm", "--zone", "13", "--decimal-comma"},
         "24;30;0,5;-104;40;0;\n", "533772,06;2709486\n", "", 0},
        {"a trailing empty field with a decimal comma shown", geo, "24;30;0,5;-104;40;0;\n", "533772,06;2709486\n", "",
         0},
        {"--append --exact: the results, then the exact columns", {"geo2utm", "--zone", "13", "--append", "--exact"},
         "24 30 0 -104 40 0\n", "24 30 0 -104 40 0 533772.13 2709470.75 533772.1232 0.0068 2709470.6646 0.0854\n",
         "", 0},
        {"--append --full --decimal", {"utm2geo", "--zone", "13", "--append", "--decimal", "--full"},
         "533771 2709939.75\n", "533771 2709939.75 24.50423641433747 -104.66666658690237\n", "", 0},
        {"--append --zone auto", {"geo2utm", "--zone", "auto", "--append"}, "24 30 0 -104 40 0\n",
         "24 30 0 -104 40 0 533772.13 2709470.75 13\n", "", 0},
        {"distance --append --exact with a decimal comma", {"distance", "--append", "--exact", "--decimal-comma"},
         "24 30 0 -104 40 0 25 0 0 -105 0 0\n",
         "24 30 0 -104 40 0 25 0 0 -105 0 0 64,923768936 328,8777 64,840809 82,960 1,2794 328,736827 0,140873 "
         "507,14\n",
         "", 0},
    });
    // --explain after an appended line.
    const CliRun explained = runIn({"geo2utm", "--zone", "13", "--append", "--explain"}, "24 30 0 -104 40 0\n");
    // With --append the echoed input line and its results come first; the working rows follow it.
    EXPECT_TRUE(explained.out.starts_with("24 30 0 -104 40 0 533772.13 2709470.75\n\tφ°, latitud en grados\t"))
        << explained.out;
}

TEST(CliFieldFiles, ALineIsHeldUpToItsLimitWhereverTheReadsEnd) {
    // A line is held whole up to 64 KiB (1 MiB where options need lines
    // whole) with its LF; the tool reads 64 KiB at a time, so each of these
    // lines is cut by a read, and the two longest end with their held bytes
    // at the limit and the LF in the next read.
    const std::string point = "24 30 0 -104 40 0";
    // A valid point on either side of the long line shows that reading picks up correctly after
    // it; length counts the x bytes without the LF.
    const auto around = [&](std::size_t length) {
        return point + "\n" + std::string(length, 'x') + "\n" + point + "\n";
    };
    const std::string utm = "533772.13 2709470.75";
    // At both lengths the line is still read as a single field and refused for its field count,
    // not its length, so without --append neither length reaches a limit.
    for (const std::size_t length : {std::size_t{65535}, std::size_t{65536}}) {
        SCOPED_TRACE(length);
        const CliRun run = runIn({"geo2utm", "--zone", "13"}, around(length));
        EXPECT_EQ(run.out, utm + "\n*\n" + utm + "\n");
        EXPECT_EQ(run.err, "line 2: expected 6 fields, found 1\n");
    }
    // --append needs the line whole: 1048575 x bytes are echoed with " *" after them.
    const CliRun fits = runIn({"geo2utm", "--zone", "13", "--append"}, around((1 << 20) - 1));
    EXPECT_EQ(fits.out,
              point + " " + utm + "\n" + std::string((1 << 20) - 1, 'x') + " *\n" + point + " " + utm + "\n");
    EXPECT_EQ(fits.err, "line 2: expected 6 fields, found 1\n");
    // One byte more, 1048576, is refused for its length, and only * is written, without echoing
    // the line; the points on either side still convert.
    const CliRun tooLong = runIn({"geo2utm", "--zone", "13", "--append"}, around(1 << 20));
    EXPECT_EQ(tooLong.out, point + " " + utm + "\n*\n" + point + " " + utm + "\n");
    EXPECT_EQ(tooLong.err, "line 2: the line is longer than 1048576 bytes\n");
}

TEST(CliFieldFiles, TheHeaderNamesTheResultsInSpanish) {
    // --header replaces the first line with the Spanish names of the output columns. With --id the
    // input's first name is kept, and with --append the whole input header is kept and the names
    // are added after it. In a file separated by blanks, names that contain a blank are quoted; CR
    // LF carries through to the header line too.
    check({
        {"geo2utm: in place of the header", {"geo2utm", "--zone", "13", "--header"}, "lat lon\n24 30 0 -104 40 0\n",
         "Este Norte\n533772.13 2709470.75\n", "", 0},
        {"with --id the first name stays", {"geo2utm", "--zone", "auto", "--header", "--id"},
         "\"Punto, nombre\",g,m,s,g,m,s\nP1,24,30,0,-104,40,0\n",
         "\"Punto, nombre\",Este,Norte,Zona\nP1,533772.13,2709470.75,13\n", "", 0},
        {"--append: after the header", {"geo2utm", "--zone", "13", "--header", "--append", "--exact"},
         "Lat;Lon\r\n24°30';-104°40'\r\n",
         "Lat;Lon;Este;Norte;Este exacto;Diferencia en Este (m);Norte exacto;Diferencia en Norte (m)\r\n"
         "24°30';-104°40';533772.13;2709470.75;533772.1232;0.0068;2709470.6646;0.0854\r\n",
         "", 0},
        {"utm2geo, a name with a blank quoted in a file of blanks", {"utm2geo", "--zone", "field", "--header"},
         "E N Z\n533771 2709939.75 13Q\n",
         "\"Latitud grados\" \"Latitud minutos\" \"Latitud segundos\" \"Longitud grados\" \"Longitud minutos\" "
         "\"Longitud segundos\"\n24 30 15 -104 39 59\n", tirasol::testing::secondsCutNote(), 0},
        {"utm2geo --decimal --exact", {"utm2geo", "--zone", "13", "--header", "--decimal", "--exact"},
         "E;N\n533771;2709939,75\n",
         "Latitud;Longitud;Latitud exacta;Diferencia en latitud (″);Diferencia en latitud (m);Longitud exacta;"
         "Diferencia en longitud (″);Diferencia en longitud (m)\n"
         "24,50423641;-104,66666659;24,504236777;-0,0013;-0,040;-104,666666582;0,0000;0,000\n",
         "", 0},
        {"distance --exact", {"distance", "--header", "--exact"}, "a\n24 30 0 -104 40 0 25 0 0 -105 0 0\n",
         "\"Distancia (km)\" Azimut \"Distancia exacta (km)\" \"Diferencia en distancia (m)\" \"Diferencia en "
         "distancia (‰)\" \"Azimut exacto\" \"Diferencia en azimut (°)\" \"Diferencia en azimut (″)\"\n"
         "64.923768936 328.8777 64.840809 82.960 1.2794 328.736827 0.140873 507.14\n",
         "", 0},
    });
}

TEST(CliFieldFiles, AnglesWrittenWithTheirUnits) {
    // Every row of the first case is the same point written in a different form, so each is
    // expected to give this same grid position.
    const std::string utm = "533771 2709938.25\n";
    // Degree marks ° or º, minute and second marks ' ′ " ″ or two apostrophes, colons, and d/m/s
    // are accepted, with N or W or a sign. S and E are refused with the window's Spanish prompts.
    // An angle's letter must belong to its axis, a sign and a letter cannot be combined, minutes
    // and seconds must be below 60, and marks must be in order. A blank inside an angle splits it
    // into more fields. A line of six fields is read as six plain numbers, so "24°" there is
    // refused as a number.
    check({
        {"every form, and N and W", geo,
         "24°30'15.2\"N 104°40'W\n24º30′15.2″ -104º40′\n24:30:15.2 -104:40:0\n24d30m15.2s 104d40mW\n",
         utm + utm + utm + utm, "", 0},
        {"with a sign, and two apostrophes for the seconds' mark", geo, "+24°30'15.2'' -104°40'0''\n", utm, "", 0},
        {"decimal degrees with the mark", {"geo2utm", "--zone", "13", "--decimal"}, "24.5°N 104.5°W\n",
         "550658.44 2709521.5\n", "", 0},
        {"beside an angle in three fields", geo, "24 30 15.2 104°40'W\n", utm, "", 0},
        {"distance", {"distance"}, "24d30mN 104d40mW 25°N 105°W\n", "64.923768936 328.8777\n", "", 0},
        {"quoted, with blanks inside", geo, "\"24° 30' 15.2\\\"\",-104°40'\n", "*\n",
         "line 1: field 1 is badly quoted: a quoted field ends with its closing quote, before the next separator and "
         "on the same line\n",
         1},
        {"S: the window's prompt for the latitude", geo, "24°30'S 104°40'W\n", "*\n",
         "line 1: Entrada de datos errónea. Verifique por favor el valor de la Latitud\n", 1},
        {"E: the window's prompt for the longitude", geo, "24°30'N 104°40'E\n", "*\n",
         "line 1: El valor de la longitud debe ser negativo\n", 1},
        {"a letter of the other axis", geo, "24W -104°40'\n24°N 104°N\n", "*\n*\n",
         "line 1: field 1 is not an angle: \"24W\" (a latitude takes N, not W)\n"
         "line 2: field 2 is not an angle: \"104°N\" (a longitude takes W, not N)\n",
         1},
        {"a sign and a hemisphere letter", geo, "-24°30'N -104°40'\n", "*\n",
         "line 1: field 1 is not an angle: \"-24°30'N\" (a sign and a hemisphere letter do not go together; " +
             anglesNote + ")\n",
         1},
        {"minutes of 60", geo, "24°60' -104°40'\n", "*\n",
         "line 1: field 1 is not an angle: \"24°60'\" (minutes and seconds are below 60; " + anglesNote + ")\n", 1},
        {"marks out of order", geo, "24°30\"15' -104°40'\n", "*\n",
         "line 1: field 1 is not an angle: \"24°30\\\"15'\" (its marks are out of order; " + anglesNote + ")\n", 1},
        {"neither form", geo, "abc° -104°40'\n24°30'15.2\"X -104°40'\n", "*\n*\n",
         "line 1: field 1 is not an angle: \"abc°\" (" + anglesNote + ")\n"
         "line 2: field 1 is not an angle: \"24°30'15.2\\\"X\" (" + anglesNote + ")\n",
         1},
        {"blanks inside split it: the count says why", geo, "24° 30' -104°40'\n", "*\n",
         "line 1: expected 2 fields, found 3 (an angle written with its units is one field); --columns picks the point's fields from a longer line\n", 1},
        {"a degree sign alone after a number in a line of six reads as today", geo, "24° 30 0 -104 40 0\n", "*\n",
         "line 1: field 1 is not a number: \"24°\"\n", 1},
    });
}

TEST(CliFieldFiles, TheZoneFromAColumn) {
    // --zone field reads the zone from the line's last point field, so each line's point takes
    // three fields.
    const std::vector<std::string> field = {"utm2geo", "--zone", "field"};
    check({
        {"a number, with a northern band, lower case too", field,
         "533771 2709938.25 13\n533771 2709938.25 13Q\n533771 2709938.25 13q\n533771 2709938.25 13S\n",
         "24 30 15 -104 39 59\n24 30 15 -104 39 59\n24 30 15 -104 39 59\n24 30 15 -104 39 59\n", tirasol::testing::secondsCutNote(), 0},
        {"each line its own zone", field, "533771 2709938.25 13\n533771 2709938.25 14\n",
         "24 30 15 -104 39 59\n24 30 15 -98 39 59\n", tirasol::testing::secondsCutNote(), 0},
        {"a southern band", field, "533771 2709938.25 13L\n", "*\n",
         "line 1: field 3 is not a zone: \"13L\" (latitude band L lies south of the equator; the program computes the "
         "northern hemisphere only)\n",
         1},
        {"a zone the program does not take", field, "533771 2709938.25 9\n533771 2709938.25 19T\n", "*\n*\n",
         "line 1: field 3 is not a zone: \"9\" (zone 9 is not one the program takes: 10 to 18)\n"
         "line 2: field 3 is not a zone: \"19T\" (zone 19 is not one the program takes: 10 to 18)\n",
         1},
        {"no band I or O", field, "533771 2709938.25 13O\n", "*\n",
         "line 1: field 3 is not a zone: \"13O\" ('O' is not a latitude band (C to X, without I and O))\n", 1},
        {"not a zone", field, "533771 2709938.25 Q13\n533771 2709938.25\n", "*\n*\n",
         "line 1: field 3 is not a zone: \"Q13\" (the zone is written as a number, with its latitude band letter if "
         "you like (13 or 13Q))\nline 2: expected 3 fields, found 2\n",
         1},
        {"with --columns, the last field listed", {"utm2geo", "--zone", "field", "--columns", "2,3,5", "--append"},
         "a;533771;2709938,25;x;13Q;\n", "a;533771;2709938,25;x;13Q;;24;30;15;-104;39;59\n", tirasol::testing::secondsCutNote(), 0},
        {"with --id and --exact", {"utm2geo", "--zone", "field", "--id", "--exact"}, "P1,533771,2709938.25,13\n",
         "P1,24,30,15,-104,39,59,24.504223229,-0.2036,-6.265,-104.666666618,0.9998,28.149\n", tirasol::testing::secondsCutNote(), 0},
    });
}

// What a surveyor trips on: the seconds utm2geo cuts by default, said once
// per input; a line with more fields than the point's points at --columns;
// a row empty where --columns looks says so.
TEST(CliFieldFiles, TheToolSaysWhatASurveyorTripsOn) {
    // The note's text, spliced below after each prefix the tool writes in front of it.
    const std::string cut =
        "seconds are cut to whole seconds, as the window shows them (up to about 31 m on the ground); --full or "
        "--decimal give the computed digits\n";
    const std::string grid = "533771 2709938.25\n";
    // The inputs are read in the order given, a.txt, then standard input ("-"), then b.txt, and
    // the output follows that order. A note is written for each input that is named on the command
    // line, with that input's name; b.txt, whose only line is refused, gets no note. Standard
    // input alone gets the note with no name. --full, --decimal and the GRS80 ellipsoid print no
    // note. Only a line with more fields than the point needs gets the --columns hint; a line with
    // fewer does not.
    check({
        {"utm2geo's default: one note per input, naming it", {"utm2geo", "--zone", "13", "a.txt", "-", "b.txt"}, grid,
         "24 30 15 -104 39 59\n24 30 15 -104 39 59\n*\n",
         "tirasol-cli: note: a.txt: " + cut + "tirasol-cli: note: (standard input): " + cut + "b.txt:1: expected 2 fields, found 1\n",
         1, {{"a.txt", grid}, {"b.txt", "533771\n"}}},
        {"standard input unnamed", {"utm2geo", "--zone", "13"}, grid, "24 30 15 -104 39 59\n",
         "tirasol-cli: note: " + cut, 0},
        {"the computed digits lose nothing", {"utm2geo", "--zone", "13", "--full"}, grid,
         "24 30 15.2023 -104 39 59.9998\n", "", 0},
        {"nor decimal degrees", {"utm2geo", "--zone", "13", "--decimal"}, grid, "24.50422287 -104.66666662\n", "", 0},
        {"nor GRS80", {"utm2geo", "--zone", "13", "--ellipsoid", "grs80"}, grid, "24 30 10.1508 -104 39 59.9924\n", "", 0},
        {"more fields than the point's", {"geo2utm", "--zone", "13"}, "P1 24 30 0 -104 40 0 1520\n", "*\n",
         "line 1: expected 6 fields, found 8; --columns picks the point's fields from a longer line\n", 1},
        {"fewer say nothing of --columns", {"geo2utm", "--zone", "13"}, "24 30 0 -104 40\n", "*\n",
         "line 1: expected 6 fields, found 5\n", 1},
        {"an empty row with --columns", {"geo2utm", "--zone", "13", "--columns", "2,3"}, "P1;;;1520\nP2;;\n", "*\n*\n",
         "line 1: the line is empty: the fields --columns lists hold nothing\n"
         "line 2: the line is empty: the fields --columns lists hold nothing\n",
         1},
    });
}

// The header names as many columns as every line writes, whatever the
// command and its options: both come from the same rows.
TEST(CliFieldFiles, TheHeaderNamesEveryColumnALineWrites) {
    const std::string angles = "24\t30\t0\t-104\t40\t0\n";
    const std::string utm = "533772.13\t2709470.75\n";
    // Each case is one command and one data line, separated by tabs, so output columns can be
    // counted by their tabs.
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"geo2utm", "--zone", "13"}, angles},
        {{"geo2utm", "--zone", "auto", "--exact", "--factors"}, angles},
        {{"geo2utm", "--zone", "13", "--ellipsoid", "grs80", "--exact", "--factors"}, angles},
        {{"utm2geo", "--zone", "13", "--exact", "--factors"}, utm},
        {{"utm2geo", "--zone", "13", "--decimal", "--exact"}, utm},
        {{"utm2geo", "--zone", "field", "--ellipsoid", "wgs84", "--exact", "--factors"}, "533772.13\t2709470.75\t13\n"},
        {{"distance", "--exact"}, "24\t30\t0\t-104\t40\t0\t24\t0\t0\t-104\t0\t0\n"},
        {{"datum", "--from", "nad27", "--to", "wgs84", "--utm", "--zone", "auto"}, angles},
        {{"datum", "--from", "wgs84", "--to", "nad27", "--decimal"}, "24.5\t-104.6\n"},
        {{"datum", "--from", "nad27", "--to", "wgs84-utm", "--zone", "auto"}, angles},
        {{"datum", "--from", "nad27-utm", "--to", "wgs84", "--zone", "field"}, "533772.13\t2709470.75\t13\n"},
    };
    // Each case gets --header and a four-name header line. The header's tab count has to match the
    // data line's whatever the input header was, because the tool writes the result names in its
    // place.
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--header");
        // The appended --header guarantees a third argument, which the two-argument distance case
        // otherwise lacks.
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
        const CliRun run = runIn(args, "names\tof\tthe\tinput\n" + c.line);
        ASSERT_EQ(run.status, 0) << run.err;
        // The header is the first output line. The data line keeps its trailing newline, which
        // holds no tab, so the counts are not affected.
        const std::size_t end = run.out.find('\n');
        const std::string header = run.out.substr(0, end);
        const std::string line = run.out.substr(end + 1);
        EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), std::count(line.begin(), line.end(), '\t'))
            << header << "\n" << line;
    }
}

}  // namespace

// tirasol-cli exercises: points drawn on land in Mexico from a seed, for
// geo2utm, utm2geo and distance, with their answers. Through the real process:
// the same seed gives the same bytes (here and on every machine the tests run
// on: the points of a few seeds are written out below), other seeds other
// points; every point lies inside the outline and its zone; the answers and
// their working are what each command writes for the points in their zones;
// the usage errors. Beside them, the generator's parts against their published
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/exercises.h"
#include "cli/mexico_outline.h"
#include "tests/cli_run.h"
#include "tests/outline_winding.h"

namespace {

using tirasol::cli::hundredthsPerDegree;
using tirasol::cli::hundredthsPerMinute;
using tirasol::cli::HundredthsPoint;
using tirasol::cli::insetHundredths;
using tirasol::testing::CliRun;
using tirasol::testing::insideByWinding;
using tirasol::testing::runIn;

// ---------------------------------------------------------------------------
// What the tests read from the output.

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// The point lines of an output: neither the comment nor the working.
std::vector<std::string> pointLines(const std::string& out) {
    std::vector<std::string> points;
    for (const std::string& line : linesOf(out)) {
        if (!line.empty() && line[0] != '#' && line[0] != '\t') points.push_back(line);
    }
    return points;
}

// An angle's three fields in hundredths of an arc-second, read as the text
// they are, with the form exercises promise: whole degrees, whole minutes
// below 60, seconds below 60 with exactly two decimals.
std::int64_t hundredthsOf(const std::string& degrees, const std::string& minutes, const std::string& seconds) {
    EXPECT_EQ(seconds.size() - seconds.find('.'), 3u) << seconds;
    const std::int64_t d = std::stoll(degrees);
    const std::int64_t m = std::stoll(minutes);
    const std::int64_t s = std::stoll(seconds.substr(0, seconds.find('.'))) * 100 +
                           std::stoll(seconds.substr(seconds.find('.') + 1));
    EXPECT_TRUE(m >= 0 && m < 60 && s >= 0 && s < 6000) << degrees << ' ' << minutes << ' ' << seconds;
    const std::int64_t size = std::llabs(d) * hundredthsPerDegree + m * hundredthsPerMinute + s;
    return degrees[0] == '-' ? -size : size;
}

HundredthsPoint pointAt(const std::vector<std::string>& fields, std::size_t first) {
    return {hundredthsOf(fields[first], fields[first + 1], fields[first + 2]),
            hundredthsOf(fields[first + 3], fields[first + 4], fields[first + 5])};
}

// The zone of the 6° band that holds a longitude, in degrees.
int bandZone(double longitude) { return static_cast<int>(std::floor((longitude + 180) / 6)) + 1; }

// The promise for a point drawn: it and the eight points 2′ around it inside
// the outline and in its zone.
void expectWellInside(const HundredthsPoint& point, int zone, const std::string& line) {
    for (const std::int64_t north : {-insetHundredths, std::int64_t{0}, insetHundredths}) {
        for (const std::int64_t east : {-insetHundredths, std::int64_t{0}, insetHundredths}) {
            const double latitude = static_cast<double>(point.latitude + north) / hundredthsPerDegree;
            const double longitude = static_cast<double>(point.longitude + east) / hundredthsPerDegree;
            EXPECT_TRUE(insideByWinding(latitude, longitude)) << line << " at " << north << ", " << east;
            EXPECT_EQ(bandZone(longitude), zone) << line << " at " << north << ", " << east;
        }
    }
}

// ---------------------------------------------------------------------------
// The generator's parts.

TEST(CliExercises, GeneratorPartsGiveTheirPublishedValues) {
    // FNV-1a 64's own test vectors.
    const std::vector<std::pair<std::string, std::uint64_t>> hashes = {
        {"", 0xcbf29ce484222325}, {"a", 0xaf63dc4c8601ec8c}, {"foobar", 0x85944171f73967e8}};
    for (const auto& [text, hash] : hashes) EXPECT_EQ(tirasol::cli::fnv1a64(text), hash) << text;

    // SplitMix64 from state 0, and xoshiro256** in the state {1, 2, 3, 4},
    // as their reference code gives them.
    std::uint64_t state = 0;
    for (const std::uint64_t expected : {0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL, 0x06c45d188009454fULL}) {
        EXPECT_EQ(tirasol::cli::splitMix64(state), expected);
    }
    tirasol::cli::Xoshiro256StarStar generator(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    for (const std::uint64_t expected : {11520ULL, 0ULL, 1509978240ULL, 1215971899390074240ULL,
                                         1216172134540287360ULL, 607988272756665600ULL}) {
        EXPECT_EQ(generator.next(), expected);
    }
}

TEST(CliExercises, AWholeNumberBelowNIsTheDrawOrItsRemainder) {
    // Below a power of two nothing is left over: the draw's remainder.
    tirasol::cli::Xoshiro256StarStar a(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    tirasol::cli::Xoshiro256StarStar b(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.below(1024), b.next() % 1024);
    // Below n = 2^63 + 1, the 2^64 mod n = 2^63 − 1 lowest draws are left
    // over and drawn again: the state's first six draws are, and its seventh,
    // 16172922978634559625, is kept, less n.
    tirasol::cli::Xoshiro256StarStar c(std::array<std::uint64_t, 4>{1, 2, 3, 4});
    EXPECT_EQ(c.below((1ULL << 63) + 1), 16172922978634559625ULL - ((1ULL << 63) + 1));
}

TEST(CliExercises, ZoneOfALongitudeIsItsSixDegreeBandTheBoundaryEastward) {
    const std::int64_t degree = hundredthsPerDegree;
    const std::vector<std::tuple<const char*, std::int64_t, int>> cases = {
        {"102° W, the boundary of 13 and 14: the eastern zone", -102 * degree, 14},
        {"a hundredth of a second west of it", -102 * degree - 1, 13},
        {"105° W, zone 13's origin meridian", -105 * degree, 13},
        {"117° W, Tijuana's zone", -117 * degree, 11},
        {"120° W, the western boundary of zone 11", -120 * degree, 11},
        {"86° 44′ W, Cozumel", -(86 * degree + 44 * hundredthsPerMinute), 16},
        {"90° W, the boundary of 15 and 16", -90 * degree, 16},
    };
    for (const auto& [why, longitude, zone] : cases) EXPECT_EQ(tirasol::cli::zoneOfLongitude(longitude), zone) << why;
}

// ---------------------------------------------------------------------------
// The command through the real process.

std::vector<std::string> exercisesArgs(const std::string& command, int count, const std::string& seed,
                                       std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"exercises", command, "--count", std::to_string(count), "--seed", seed};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The points of a few seeds as every machine must give them: the algorithm's
// fixed point. A change here gives every student other points.
TEST(CliExercises, TheSameSeedGivesTheSameBytes) {
    const std::vector<std::tuple<std::vector<std::string>, std::string>> cases = {
        {exercisesArgs("geo2utm", 3, "A01", {"--answers"}),
         "# tirasol-cli exercises geo2utm --count 3 --seed A01 --answers\n"
         "23 7 13.91 -110 0 1.07 12 602365.19 2557064.75\n"
         "24 0 31.69 -104 5 31.07 13 592355.25 2655346\n"
         "29 0 58.09 -107 48 26.94 13 226530.06 3212849\n"},
        {exercisesArgs("utm2geo", 3, "A01", {"--answers"}),
         "# tirasol-cli exercises utm2geo --count 3 --seed A01 --answers\n"
         "486018 2362303 14 21 21 50 -99 08 05\n"
         "250217 3006709 14 27 09 42 -101 31 14\n"
         "423213 2934235 13 26 31 41 -105 46 14\n"},
        {exercisesArgs("distance", 3, "Ana López", {"--answers"}),
         "# tirasol-cli exercises distance --count 3 --seed 'Ana López' --answers\n"
         "24 18 49.83 -106 59 38.76 19 0 37.30 -88 42 47.85 1974.455592626 103.7892\n"
         "32 7 22.21 -114 50 17.64 26 17 56.49 -100 10 0.16 1561.333928734 110.728\n"
         "30 48 0.44 -110 26 12.57 32 9 24.82 -116 35 11.63 602.03422895 286.0973\n"},
        {exercisesArgs("geo2utm", 2, "it's 1"),
         "# tirasol-cli exercises geo2utm --count 2 --seed 'it'\\''s 1'\n"
         "17 48 46.24 -93 43 15.37 15\n"
         "21 15 18.11 -99 24 25.91 14\n"},
    };
    for (const auto& [args, out] : cases) {
        SCOPED_TRACE(args[1] + " " + args[5]);
        const CliRun first = runIn(args, "");
        EXPECT_EQ(first.out, out);
        EXPECT_EQ(first.err, "");
        EXPECT_EQ(first.status, 0);
        EXPECT_EQ(runIn(args, "").out, first.out);
    }
}

TEST(CliExercises, OtherSeedsAndCommandsGiveOtherPointsAndMorePointsGoOnFromTheSame) {
    // Seeds one character apart, in case and in a blank too.
    const std::vector<std::string> seeds = {"A01", "A02", "a01", "A01 ", "10A", "Ana López"};
    std::map<std::string, std::string> seenBy;
    for (const std::string& seed : seeds) {
        for (const std::string& line : pointLines(runIn(exercisesArgs("geo2utm", 25, seed), "").out)) {
            const auto [at, added] = seenBy.emplace(line, seed);
            EXPECT_TRUE(added) << "seeds " << at->second << " and " << seed << " both give " << line;
        }
    }
    // One seed, each command its own points: the first station of distance
    // is not geo2utm's point.
    const auto geo = pointLines(runIn(exercisesArgs("geo2utm", 25, "A01"), "").out);
    const auto distance = pointLines(runIn(exercisesArgs("distance", 25, "A01"), "").out);
    ASSERT_EQ(geo.size(), distance.size());
    for (std::size_t i = 0; i < geo.size(); ++i) {
        const auto g = fieldsOf(geo[i]);
        const auto d = fieldsOf(distance[i]);
        EXPECT_NE(std::vector<std::string>(g.begin(), g.begin() + 6),
                  std::vector<std::string>(d.begin(), d.begin() + 6));
    }
    // A larger count goes on from the smaller one's points, and the answers
    // follow the same points.
    for (const std::string command : {"geo2utm", "utm2geo", "distance"}) {
        SCOPED_TRACE(command);
        const auto few = pointLines(runIn(exercisesArgs(command, 5, "B7"), "").out);
        const auto more = pointLines(runIn(exercisesArgs(command, 30, "B7"), "").out);
        const auto answered = pointLines(runIn(exercisesArgs(command, 30, "B7", {"--answers"}), "").out);
        ASSERT_EQ(few.size(), 5u);
        ASSERT_EQ(more.size(), 30u);
        ASSERT_EQ(answered.size(), 30u);
        EXPECT_EQ(few, std::vector<std::string>(more.begin(), more.begin() + 5));
        for (std::size_t i = 0; i < more.size(); ++i) {
            EXPECT_TRUE(answered[i].starts_with(more[i] + ' ')) << answered[i];
        }
    }
}

TEST(CliExercises, EveryPointLiesWellInsideTheOutlineAndItsZone) {
    constexpr int count = 300;
    // geo2utm: the point, then its zone.
    for (const std::string& line : pointLines(runIn(exercisesArgs("geo2utm", count, "zones"), "").out)) {
        const auto fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), 7u) << line;
        expectWellInside(pointAt(fields, 0), std::stoi(fields[6]), line);
    }
    // distance: two stations, on other parallels and meridians.
    for (const std::string& line : pointLines(runIn(exercisesArgs("distance", count, "zones"), "").out)) {
        const auto fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), 12u) << line;
        const HundredthsPoint first = pointAt(fields, 0);
        const HundredthsPoint second = pointAt(fields, 6);
        expectWellInside(first, bandZone(static_cast<double>(first.longitude) / hundredthsPerDegree), line);
        expectWellInside(second, bandZone(static_cast<double>(second.longitude) / hundredthsPerDegree), line);
        EXPECT_NE(first.latitude, second.latitude) << line;
        EXPECT_NE(first.longitude, second.longitude) << line;
    }
    // utm2geo: whole metres and the zone; where they lie, by utm2geo's own
    // computed digits.
    const auto lines = pointLines(runIn(exercisesArgs("utm2geo", count, "zones"), "").out);
    std::string grid;
    for (const std::string& line : lines) {
        const auto fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), 3u) << line;
        for (const std::string& metres : {fields[0], fields[1]}) {
            EXPECT_EQ(metres.find_first_not_of("0123456789"), std::string::npos) << line;
        }
        grid += line + '\n';
    }
    const CliRun found = runIn({"utm2geo", "--zone", "field", "--decimal", "--full"}, grid);
    ASSERT_EQ(found.status, 0) << found.err;
    const auto degrees = linesOf(found.out);
    ASSERT_EQ(degrees.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto latLon = fieldsOf(degrees[i]);
        const double latitude = std::stod(latLon[0]);
        const double longitude = std::stod(latLon[1]);
        EXPECT_TRUE(insideByWinding(latitude, longitude)) << lines[i];
        EXPECT_EQ(bandZone(longitude), std::stoi(fieldsOf(lines[i])[2])) << lines[i];
    }
}

// The command's output for each line of an input, with the working that
// follows it under --explain (its lines and the blank line that ends it).
std::vector<std::string> outputBlocks(const std::string& out) {
    std::vector<std::string> blocks;
    for (const std::string& line : linesOf(out)) {
        if (line.empty() || line[0] == '\t') {
            blocks.back() += line + '\n';
        } else {
            blocks.push_back(line + '\n');
        }
    }
    return blocks;
}

TEST(CliExercises, TheAnswersAndTheirWorkingAreWhatTheCommandWritesInTheZone) {
    struct Case {
        std::string command;
        std::size_t pointFields;  // before the zone
        bool zoned;
    };
    const std::vector<Case> cases = {{"geo2utm", 6, true}, {"utm2geo", 2, true}, {"distance", 12, false}};
    for (const Case& c : cases) {
        for (const bool explain : {false, true}) {
            SCOPED_TRACE(c.command + (explain ? " --explain" : ""));
            std::vector<std::string> more = {"--answers"};
            if (explain) more.push_back("--explain");
            const CliRun exercises = runIn(exercisesArgs(c.command, explain ? 40 : 200, "key", more), "");
            ASSERT_EQ(exercises.status, 0);
            EXPECT_EQ(exercises.err, "");
            // The points alone, and their zones, as a teacher would give
            // them to the command, zone by zone.
            std::vector<std::string> points;
            std::vector<std::string> zones;
            std::map<std::string, std::string> inputByZone;
            for (const std::string& line : pointLines(exercises.out)) {
                const auto fields = fieldsOf(line);
                std::string point;
                for (std::size_t i = 0; i < c.pointFields; ++i) point += (i == 0 ? "" : " ") + fields[i];
                const std::string zone = c.zoned ? fields[c.pointFields] : "";
                points.push_back(point);
                zones.push_back(zone);
                inputByZone[zone] += point + '\n';
            }
            std::map<std::string, std::vector<std::string>> blocksByZone;
            for (const auto& [zone, input] : inputByZone) {
                std::vector<std::string> args = {c.command};
                if (c.zoned) args.insert(args.end(), {"--zone", zone});
                if (explain) args.push_back("--explain");
                const CliRun run = runIn(args, input);
                ASSERT_EQ(run.status, 0) << run.err;
                blocksByZone[zone] = outputBlocks(run.out);
            }
            std::string expected = linesOf(exercises.out).front() + '\n';
            std::map<std::string, std::size_t> next;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const std::string& block = blocksByZone[zones[i]][next[zones[i]]++];
                expected += points[i] + (c.zoned ? " " + zones[i] : "") + " " + block;
            }
            EXPECT_EQ(exercises.out, expected);
        }
    }
}

TEST(CliExercises, AUsageErrorIsOneLineAndAPointerToHelp) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"exercises"}, "exercises needs a command: geo2utm, utm2geo or distance"},
        {{"exercises", "--count", "3", "--seed", "x"}, "exercises needs a command: geo2utm, utm2geo or distance"},
        {{"exercises", "datum", "--count", "3", "--seed", "x"},
         "exercises are drawn for geo2utm, utm2geo or distance, not 'datum'"},
        {{"exercises", "exercises"}, "exercises are drawn for geo2utm, utm2geo or distance, not 'exercises'"},
        {{"exercises", "geo2utm", "points.txt", "--count", "3", "--seed", "x"},
         "exercises reads no files, not 'points.txt'"},
        {{"exercises", "geo2utm", "--seed", "x"}, "exercises needs a count: --count N"},
        {{"exercises", "geo2utm", "--count", "3"}, "exercises needs a seed: --seed TEXT, such as a student's ID"},
        {{"exercises", "geo2utm", "--count", "0", "--seed", "x"},
         "the count must be a whole number from 1 to 10000, not '0'"},
        {{"exercises", "geo2utm", "--count", "10001", "--seed", "x"},
         "the count must be a whole number from 1 to 10000, not '10001'"},
        {{"exercises", "geo2utm", "--count", "99999999999999999999", "--seed", "x"},
         "the count must be a whole number from 1 to 10000, not '99999999999999999999'"},
        {{"exercises", "geo2utm", "--count=-5", "--seed", "x"},
         "the count must be a whole number from 1 to 10000, not '-5'"},
        {{"exercises", "geo2utm", "--count", "2.5", "--seed", "x"},
         "the count must be a whole number from 1 to 10000, not '2.5'"},
        {{"exercises", "geo2utm", "--count", "", "--seed", "x"},
         "the count must be a whole number from 1 to 10000, not ''"},
        {{"exercises", "geo2utm", "--count", "3", "--seed", ""}, "the seed must not be empty"},
        {{"exercises", "geo2utm", "--count", "3", "--seed", "A01\nB02"},
         "the seed must be printable text: no tabs, line ends or other control characters"},
        {{"exercises", "geo2utm", "--count", "3", "--seed", "x", "--seed", "y"}, "option '--seed' is given twice"},
        {{"exercises", "geo2utm", "--count", "3", "--seed", "x", "--explain"},
         "--explain shows the working of the answers: it goes with --answers"},
        {{"exercises", "geo2utm", "--count", "3", "--seed", "x", "--zone", "13"},
         "option '--zone' does not apply to exercises"},
        {{"exercises", "distance", "--count", "3", "--seed", "x", "--exact"},
         "option '--exact' does not apply to exercises"},
        {{"geo2utm", "--zone", "13", "--count", "3"}, "option '--count' does not apply to geo2utm"},
        {{"distance", "--answers"}, "option '--answers' does not apply to distance"},
        {{"exercise", "geo2utm"}, "unknown command 'exercise' (geo2utm, utm2geo, distance, datum or exercises)"},
    };
    for (const auto& [args, problem] : cases) {
        SCOPED_TRACE(problem);
        const CliRun run = runIn(args, "");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "tirasol-cli: " + problem + "\nTry 'tirasol-cli --help' for more information.\n");
    }
}

TEST(CliExercises, TheLargestCountIsWrittenAndAFullDiskSaidSo) {
    const CliRun largest = runIn(exercisesArgs("distance", 10000, "all"), "");
    EXPECT_EQ(largest.status, 0);
    EXPECT_EQ(pointLines(largest.out).size(), 10000u);
    const std::string command = tirasol::testing::quoted(TIRASOL_CLI_PATH) +
                                " exercises geo2utm --count 10000 --seed full > /dev/full 2> /dev/null";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3);
}

}  // namespace

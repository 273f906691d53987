#include "cli/exercises.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_table.h"
#include "cli/strict_number.h"
#include "forms/latlongtoutm/calcular.h"

namespace tirasol::cli {

std::uint64_t fnv1a64(std::string_view text) {
    // The 64-bit offset basis and prime.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::uint64_t splitMix64(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

Xoshiro256StarStar::Xoshiro256StarStar(std::uint64_t seed) {
    for (std::uint64_t& word : state_) word = splitMix64(seed);
}

std::uint64_t Xoshiro256StarStar::next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t shifted = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

std::uint64_t Xoshiro256StarStar::below(std::uint64_t n) {
    // 2^64 mod n, in 64-bit arithmetic: the draws below it are the ones left
    // over after the last whole run of n values.
    const std::uint64_t leftOver = (0 - n) % n;
    for (;;) {
        const std::uint64_t draw = next();
        if (draw >= leftOver) return draw % n;
    }
}

int zoneOfLongitude(std::int64_t longitude) {
    // Zone 1 starts at 180° W; west of it no longitude is asked for.
    return static_cast<int>((longitude + 180 * hundredthsPerDegree) / (6 * hundredthsPerDegree)) + 1;
}

namespace {

// The outline's extent in hundredths of an arc-second, where points are drawn.
struct Bounds {
    std::int64_t south;
    std::int64_t north;
    std::int64_t west;
    std::int64_t east;
};

[[nodiscard]] const Bounds& outlineBounds() {
    static const Bounds bounds = [] {
        Bounds b{INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN};
        for (const OutlineRing& ring : mexicoOutline()) {
            for (const OutlineVertex& vertex : ring.vertices) {
                b.south = std::min<std::int64_t>(b.south, vertex.latitude * hundredthsPerSecond);
                b.north = std::max<std::int64_t>(b.north, vertex.latitude * hundredthsPerSecond);
                b.west = std::min<std::int64_t>(b.west, vertex.longitude * hundredthsPerSecond);
                b.east = std::max<std::int64_t>(b.east, vertex.longitude * hundredthsPerSecond);
            }
        }
        return b;
    }();
    return bounds;
}

// The point and the eight around it at insetHundredths, in the outline and in
// the point's zone. The point itself first: most draws fall in the sea or
// abroad.
[[nodiscard]] bool wellInside(const HundredthsPoint& point) {
    const int zone = zoneOfLongitude(point.longitude);
    for (const std::int64_t north : {std::int64_t{0}, -insetHundredths, insetHundredths}) {
        for (const std::int64_t east : {std::int64_t{0}, -insetHundredths, insetHundredths}) {
            const HundredthsPoint around{point.latitude + north, point.longitude + east};
            if (zoneOfLongitude(around.longitude) != zone || !insideMexicoOutline(around)) return false;
        }
    }
    return true;
}

}  // namespace

HundredthsPoint drawLandPoint(Xoshiro256StarStar& random) {
    const Bounds& bounds = outlineBounds();
    for (;;) {
        const auto north = random.below(static_cast<std::uint64_t>(bounds.north - bounds.south + 1));
        const auto east = random.below(static_cast<std::uint64_t>(bounds.east - bounds.west + 1));
        const HundredthsPoint point{bounds.south + static_cast<std::int64_t>(north),
                                    bounds.west + static_cast<std::int64_t>(east)};
        if (wellInside(point)) return point;
    }
}

namespace {

// An angle's three fields as geo2utm reads them: whole degrees (negative
// west), whole minutes, and seconds to two decimals ("-104 40 7.05").
void appendDmsFields(std::string& out, std::int64_t hundredths) {
    const std::int64_t size = hundredths < 0 ? -hundredths : hundredths;
    const std::int64_t seconds = size % hundredthsPerMinute;
    if (hundredths < 0) out += '-';
    out += std::to_string(size / hundredthsPerDegree);
    out += ' ';
    out += std::to_string(size % hundredthsPerDegree / hundredthsPerMinute);
    out += ' ';
    out += std::to_string(seconds / hundredthsPerSecond);
    out += '.';
    out += static_cast<char>('0' + seconds % hundredthsPerSecond / 10);
    out += static_cast<char>('0' + seconds % 10);
}

// A stream kept in memory, read back after each line.
class HeldStream final : public Stream {
public:
    void flush() override {}
};

// The command as `tirasol-cli COMMAND --zone Z [--explain]` runs it, one line
// at a time: its own reading of the fields, the window's tests, the
// computation and the writing of its columns and working.
class CommandRun {
public:
    CommandRun(Command command, int zone, bool explain)
        : options_(optionsOf(command, zone, explain)), batch_(options_, out_, messages_) {
        batch_.beginInput("");
    }

    // The command's output for one line: its results, and with --explain the
    // working that follows them (ending in a blank line). False where it
    // refuses the line or says anything about it.
    [[nodiscard]] bool convert(std::string_view line, std::string& results, std::string& working) {
        out_.text().clear();
        messages_.text().clear();
        std::string text(line);
        text += '\n';
        batch_.feed(text);
        if (!messages_.text().empty()) return false;
        const std::string& written = out_.text();
        const std::size_t end = written.find('\n');
        results.assign(written, 0, end);
        working.assign(written, end + 1);
        return true;
    }

private:
    [[nodiscard]] static Options optionsOf(Command command, int zone, bool explain) {
        Options options;
        options.command = command;
        if (command != Command::Distance) options.zone = {ZoneChoice::Kind::Fixed, zone};
        options.explain = explain;
        return options;
    }

    // Kept here: the run reads its options while it lives.
    const Options options_;
    HeldStream out_;
    HeldStream messages_;
    Batch batch_;
};

// The runs of the command, one for each zone, made as they are needed.
class CommandRuns {
public:
    CommandRuns(Command command, bool explain) : command_(command), explain_(explain) {}

    [[nodiscard]] CommandRun& inZone(int zone) {
        std::unique_ptr<CommandRun>& run = runs_[static_cast<std::size_t>(zone)];
        if (!run) run = std::make_unique<CommandRun>(command_, zone, explain_);
        return *run;
    }

private:
    Command command_;
    bool explain_;
    std::array<std::unique_ptr<CommandRun>, 61> runs_;  // by zone; distance's at 0
};

// The easting and northing geo2utm computes for the point in the zone, in
// single precision, from its fields as geo2utm reads them; none where its
// tests refuse the point.
[[nodiscard]] std::optional<UtmPoint> gridOf(std::string_view fields, int zone) {
    double numbers[6];
    for (double& number : numbers) {
        const std::size_t end = std::min(fields.find(' '), fields.size());
        number = strictNumber(fields.substr(0, end)).value_or(0);
        fields.remove_prefix(std::min(end + 1, fields.size()));
    }
    const latlongtoutm::Numbers point{{numbers[0], numbers[1], numbers[2]},
                                      {numbers[3], numbers[4], numbers[5]},
                                      true,
                                      static_cast<double>(zone)};
    const auto calculated = latlongtoutm::calcular(point, '.');
    if (const auto* results = std::get_if<latlongtoutm::Results>(&calculated)) return results->utm;
    return std::nullopt;
}

// Whole metres, rounded half up. A single-precision value plus one half is
// exact in double precision at these magnitudes.
[[nodiscard]] std::int64_t wholeMetres(double metres) { return static_cast<std::int64_t>(std::floor(metres + 0.5)); }

// A point of an exercise: its fields as the command reads them, with the zone
// after them for the conversions, and the command's results.
struct Exercise {
    std::string fields;
    int zone = 0;
    std::string results;
    std::string working;
};

// The next exercise of the command. Every draw is made and every point
// converted whether the answers are written or not, so that the points are the
// same either way; a point the command refuses (none on land in Mexico) is
// drawn again.
[[nodiscard]] Exercise nextExercise(Command command, Xoshiro256StarStar& random, CommandRuns& runs) {
    for (;;) {
        Exercise exercise;
        const HundredthsPoint point = drawLandPoint(random);
        std::string geographic;
        appendDmsFields(geographic, point.latitude);
        geographic += ' ';
        appendDmsFields(geographic, point.longitude);
        switch (command) {
            case Command::GeoToUtm:
                exercise.zone = zoneOfLongitude(point.longitude);
                exercise.fields = geographic;
                break;
            case Command::UtmToGeo: {
                // The position geo2utm gives for the point in its zone, to
                // whole metres; the point lies kilometres inside its zone and
                // the outline, so the position does too.
                exercise.zone = zoneOfLongitude(point.longitude);
                const auto grid = gridOf(geographic, exercise.zone);
                if (!grid) continue;
                exercise.fields = std::to_string(wholeMetres(grid->easting)) + ' ' +
                                  std::to_string(wholeMetres(grid->northing));
                break;
            }
            case Command::Distance: {
                // A second station on another parallel and meridian: the
                // azimuth then exists.
                HundredthsPoint second = drawLandPoint(random);
                while (second.latitude == point.latitude || second.longitude == point.longitude) {
                    second = drawLandPoint(random);
                }
                exercise.fields = geographic + ' ';
                appendDmsFields(exercise.fields, second.latitude);
                exercise.fields += ' ';
                appendDmsFields(exercise.fields, second.longitude);
                break;
            }
            case Command::Datum:
            case Command::Exercises: break;  // not drawn for: the command line refuses them
        }
        if (runs.inZone(exercise.zone).convert(exercise.fields, exercise.results, exercise.working)) return exercise;
    }
}

// The seed for the shell, in single quotes unless it needs none.
[[nodiscard]] std::string shellWord(std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("_.,:/@%+=-").find(c) != std::string_view::npos;
    });
    if (plain) return std::string(text);
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
    return quoted + "'";
}

}  // namespace

void writeExercises(const Options& options, Stream& out) {
    const Command drawnFor = options.exercisesOf.value_or(Command::GeoToUtm);
    const std::string_view command = descriptorOf(drawnFor).name;
    std::string& text = out.text();
    text += "# tirasol-cli exercises ";
    text += command;
    text += " --count " + std::to_string(options.count) + " --seed " + shellWord(options.seed);
    if (options.answers) text += " --answers";
    if (options.explain) text += " --explain";
    text += '\n';
    out.lineEnded();

    // The command's name first, so that one seed gives each command its own
    // points: a student's geo2utm answers are not the points of their utm2geo.
    std::string seedText(command);
    seedText += '\0';
    seedText += options.seed;
    Xoshiro256StarStar random(fnv1a64(seedText));
    CommandRuns runs(drawnFor, options.explain);
    for (int i = 0; i < options.count && !out.failed(); ++i) {
        const Exercise exercise = nextExercise(drawnFor, random, runs);
        text += exercise.fields;
        if (exercise.zone != 0) text += ' ' + std::to_string(exercise.zone);
        if (options.answers) text += ' ' + exercise.results;
        text += '\n';
        text += exercise.working;
        out.lineEnded();
    }
}

}  // namespace tirasol::cli

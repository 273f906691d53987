// The batch tool's commands, one descriptor each: its name and help, the
// rules its options' values follow, the fields of a point, the note on what
// its results lose, and its computation with the columns it writes and their
// header names (cli/columns.h). Adding a command adds a descriptor and its
// computation, and touches nothing else.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "forms/common/message.h"

namespace tirasol::cli {

// What a point of a command takes from a line: angles (latitude and
// longitude, alternately), or a UTM position, and then perhaps its zone.
struct PointShape {
    std::size_t angles = 0;
    bool utm = false;
    bool zone = false;
};

// A line's point: its angles in degrees, minutes and seconds (decimal
// degrees in the degrees), or its easting and northing, and the zone the line
// gives with --zone field.
struct Point {
    DmsAngle angles[4]{};
    double easting = 0;
    double northing = 0;
    int zone = 0;
};

class CommandWork;

// A command that draws its points (exercises) has no shape, note or work.
struct CommandDescriptor {
    Command command;
    std::string_view name;
    std::string_view help;  // fields of a point -> results
    // The rules of the options' values for this command, after parsing: the
    // problem in one line, or empty.
    std::string (*rules)(const Options& options, const std::vector<std::string_view>& given);
    PointShape (*shape)(const Options& options);
    // What the results of these options lose, said once for each input that
    // converted a line; empty where they lose nothing.
    std::string_view (*note)(const Options& options);
    // The command's computation and columns for these options.
    std::unique_ptr<CommandWork> (*work)(const Options& options);
};

// Every command, in the order --help lists them.
[[nodiscard]] const std::vector<CommandDescriptor>& commandDescriptors();
[[nodiscard]] const CommandDescriptor& descriptorOf(Command command);

// The zone of a line: the option's, the nearest to the point's longitude
// (decimal degrees), or the line's.
[[nodiscard]] int zoneOf(const ZoneChoice& choice, const Point& point, double longitude);

// A command on the numbers of one line: its results as columns, and with
// --explain its working.
class CommandWork {
public:
    virtual ~CommandWork() = default;
    // The columns' Spanish names, in their order, from the same rows that
    // write them.
    [[nodiscard]] virtual std::vector<std::string> columnNames() const = 0;
    // Appends the results' columns, each after `separator` but the first;
    // the window's message where its tests refuse the point. `outside` is set
    // where the point lies more than 3° 30′ from its zone's origin meridian.
    [[nodiscard]] virtual std::optional<Message> convert(const Point& point, std::string& out, char separator,
                                                         std::string* explanation, bool& outside) = 0;
};

}  // namespace tirasol::cli

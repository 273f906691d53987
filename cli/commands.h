// The batch tool's commands, one descriptor each: its name and help, the
// rules its options' values follow, the fields of a point, the form that
// computes it, and the columns it writes with their header names. Then the
// converter that applies a command to one line of fields: the tool's own
// checks (the fields' count, quoting and strict syntax, minutes and seconds
// below 60), then the same "Calcular" as the windows, its tests and its
// results, written in the line's own separator.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_fields.h"
#include "cli/options.h"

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

class LineConverter {
public:
    explicit LineConverter(const Options& options);

    // Converts a line that is not blank. On success appends the output line
    // (without its newline) to `out` and returns true; otherwise leaves `out`
    // as it was, returns false and sets `why` to the window's prompt or to the
    // tool's own wording, which names the field and quotes it where one field
    // is at fault.
    [[nodiscard]] bool convert(const LineFields& fields, std::string& out, std::string& why);

    // With --explain, the working of the line last converted, as indented
    // lines, each ending in a newline.
    [[nodiscard]] const std::string& explanation() const { return explanation_; }

    // The output of a refused line: "*", after the point's name with --id
    // (not with --append, where the whole line comes before it).
    void writeRefused(const LineFields& fields, std::string& out) const;

    // The input's decimal mark from the next line on: a comma reads as one
    // in numbers, and every number written takes it.
    void setDecimalComma(bool on) { decimalComma_ = on; }

    // How many converted lines lay more than 3° 30′ from their zone's origin
    // meridian, where the Transverse Mercator series loses accuracy.
    [[nodiscard]] long long outsideZone() const { return outsideZone_; }

    // The note for each input that converted a line, or empty.
    [[nodiscard]] std::string_view inputNote() const { return descriptorOf(options_.command).note(options_); }

    // The Spanish names of the columns a line's results take, in order.
    [[nodiscard]] std::vector<std::string> columnNames() const { return work_->columnNames(); }

private:
    // The tool's own checks of the fields as split, before their numbers are
    // read: a comment it could not copy, quoting.
    [[nodiscard]] bool checkFields(const LineFields& fields, std::string& why) const;
    // The tool's own checks, before the window's tests: each field a number,
    // and minutes and seconds 0 or more and below 60 (the sign goes on the
    // degrees, so negative minutes never move a longitude east here). Quoted
    // fields are read without the blanks inside their quotes.
    template <bool trim>
    [[nodiscard]] bool readNumbers(const LineFields& fields, double* v, std::string& why) const;
    // The same numbers in a line's fields as the point: from the numbers
    // read in the usual way, or, where a line needs more, by readPoint: the
    // fields --columns lists, angles written in one field with their units,
    // the zone on the line, decimal commas, a trailing empty field.
    void pointFromNumbers(const double* v, Point& point) const;
    [[nodiscard]] bool readPoint(const LineFields& fields, Point& point, std::string& why) const;

    const Options& options_;
    PointShape shape_;
    std::unique_ptr<CommandWork> work_;
    // One letter per number field of a point: 'd' degrees, 'm' minutes or
    // seconds (0 or more and below 60), 'x' any number.
    std::string roles_;
    unsigned minutesOrSeconds_ = 0;  // a bit for each 'm' of roles_
    std::size_t firstNumber_;        // 1 with --id
    bool decimalComma_ = false;
    long long outsideZone_ = 0;
    std::string explanation_;
};

// The Spanish names of the columns a line's results take, in their order:
// the results, then --exact's.
[[nodiscard]] std::vector<std::string> resultColumnNames(const Options& options);

// Writes the decimal mark of the numbers in text[from..] as a comma: each
// full stop between two digits.
void useDecimalComma(std::string& text, std::size_t from);

// Appends a field's text for a message: in double quotes, with quotes,
// backslashes and control bytes escaped, cut after 64 bytes.
void appendQuotedForMessage(std::string& out, std::string_view text);

}  // namespace tirasol::cli

// The converter that applies a command (cli/command_table.h) to one line of
// fields: the tool's own checks (the fields' count, quoting and strict
// syntax, minutes and seconds below 60), then the same "Calcular" as the
// windows, its tests and its results, written in the line's own separator.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "cli/line_fields.h"
#include "cli/options.h"

namespace tirasol::cli {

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

    // Reads a line's point as convert() does, with the tool's own checks and
    // messages, without converting it: the check of a hand working reads a
    // sheet's point so.
    [[nodiscard]] bool readLinePoint(const LineFields& fields, Point& point, std::string& why) const {
        return checkFields(fields, why) && readPoint(fields, point, why);
    }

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

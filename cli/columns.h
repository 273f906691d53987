// The columns of the batch tool's output lines: the cells of a line, and a
// command as its descriptor gives it, a computation and rows of columns, each
// row naming in the header the columns it writes. No I/O.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "core/decimal_conversion.h"
#include "core/number_to_text.h"
#include "forms/common/working_lines.h"

namespace tirasol::cli {

// The cells of an output line, in the input line's separator.
class Cells {
public:
    Cells(std::string& out, char separator) : out_(out), separator_(separator) {}

    // The text of the next cell, to be appended to.
    std::string& next() {
        if (!first_) out_ += separator_;
        first_ = false;
        return out_;
    }
    void add(std::string_view text) { next() += text; }

    // A value in plain fixed notation that reads back to the same double:
    // the single-precision results, or decimal degrees, written without
    // losing a bit.
    void shortest(double value) {
        char buffer[400];
        const auto result = toChars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed);
        next().append(buffer, result.ptr);
    }

    // Degrees and minutes as the window writes them, and the seconds rounded
    // half up to 0.0001″ instead of cut; a rounding up to 60″ carries into
    // the minutes and degrees. The degrees follow the window's rule: the
    // floor for a latitude; toward zero for a longitude, with minutes and
    // seconds from the remainder's absolute value.
    void fullDms(double value, bool latitude) {
        double degrees = latitude ? std::floor(value) : std::trunc(value);
        // The remainder is below one degree: at most 36,000,000 units of
        // 0.0001″, whole numbers that a double holds exactly.
        constexpr double unitsPerDegree = 36'000'000;
        constexpr double unitsPerMinute = 600'000;
        double units = std::floor(std::fabs(value - degrees) * unitsPerDegree + 0.5);
        if (units >= unitsPerDegree) {
            units -= unitsPerDegree;
            degrees += latitude || value >= 0 ? 1 : -1;
        }
        const double minutes = std::floor(units / unitsPerMinute);
        const auto seconds = static_cast<unsigned>(units - minutes * unitsPerMinute);  // below 600,000
        add(numberToText(degrees));
        add(twoDigitText(minutes));
        const char text[] = {static_cast<char>('0' + seconds / 100000),
                             static_cast<char>('0' + seconds / 10000 % 10),
                             '.',
                             static_cast<char>('0' + seconds / 1000 % 10),
                             static_cast<char>('0' + seconds / 100 % 10),
                             static_cast<char>('0' + seconds / 10 % 10),
                             static_cast<char>('0' + seconds % 10)};
        add(std::string_view(text, sizeof text));
    }

    void fullDms(const GeoPoint& point) {
        fullDms(point.latitude, true);
        fullDms(point.longitude, false);
    }

    // The exact value of a quantity and its differences (--exact).
    void exact(const working::Explanation& explanation, Quantity quantity, int exactDecimals,
               std::initializer_list<int> differenceDecimals) {
        // Every row that writes one is shown only where it was compared.
        first_ = false;
        working::appendExactColumns(out_, separator_, *explanation.compared(quantity), exactDecimals,
                                    differenceDecimals);
    }

    // k to ten decimals and γ in degrees to nine, as --factors writes them.
    void factors(const GridFactors& factors) {
        add(fixedText(factors.scale, 10));
        add(fixedText(factors.convergence, 9));
    }

private:
    std::string& out_;
    char separator_;
    bool first_ = true;
};

// Which frame a datum column's names carry: " (NAD27)" or " (WGS 84)".
enum class FrameOf { None, From, To };

[[nodiscard]] inline std::string_view frameSuffix(Frame frame) { return frame == Frame::Wgs84 ? " (WGS 84)" : " (NAD27)"; }

// A row of a command's columns: the names of the columns it writes in the
// header (separated by '|'), which options write them, and how.
template <typename Line>
struct ColumnRow {
    std::string_view names;
    FrameOf frame;
    bool (*shown)(const Options& options);
    void (*write)(Cells& cells, const Line& line);
};

// The computation of a command's line: the point in, the forms' results out
// (in `line`), or the window's message.
template <typename Line>
using Compute = std::optional<Message> (*)(const Options& options, const Point& point, Line& line);

// A command as its descriptor gives it: a computation and the rows of its
// columns, those its options show picked once for every line.
template <typename Line>
class DescribedWork final : public CommandWork {
public:
    DescribedWork(const Options& options, Compute<Line> compute, std::span<const ColumnRow<Line>> rows)
        : options_(options), compute_(compute) {
        for (const ColumnRow<Line>& row : rows) {
            if (row.shown(options)) rows_.push_back(&row);
        }
    }

    [[nodiscard]] std::vector<std::string> columnNames() const override {
        std::vector<std::string> names;
        for (const ColumnRow<Line>* row : rows_) {
            const std::string_view suffix = row->frame == FrameOf::From ? frameSuffix(options_.from.frame)
                                            : row->frame == FrameOf::To ? frameSuffix(options_.to.frame)
                                                                        : std::string_view();
            std::string_view rest = row->names;
            while (true) {
                const std::size_t bar = rest.find('|');
                names.push_back(std::string(rest.substr(0, bar)) + std::string(suffix));
                if (bar == std::string_view::npos) break;
                rest.remove_prefix(bar + 1);
            }
        }
        return names;
    }

    [[nodiscard]] std::optional<Message> convert(const Point& point, std::string& out, char separator,
                                                 std::string* explanation, bool& outside) override {
        if (auto refused = compute_(options_, point, line_)) return refused;
        Cells cells(out, separator);
        for (const ColumnRow<Line>* row : rows_) row->write(cells, line_);
        if (explanation != nullptr) working::appendWorkingLines(*explanation, line_.explanation());
        outside = line_.outside;
        return std::nullopt;
    }

private:
    const Options& options_;
    Compute<Line> compute_;
    std::vector<const ColumnRow<Line>*> rows_;
    // The line in hand, kept from one to the next so that the room its
    // results take is made once.
    Line line_;
};

template <typename Line, std::size_t n>
[[nodiscard]] std::unique_ptr<CommandWork> described(const Options& options, Compute<Line> compute,
                                                     const std::array<ColumnRow<Line>, n>& rows) {
    return std::make_unique<DescribedWork<Line>>(options, compute, std::span<const ColumnRow<Line>>(rows));
}

// What the options ask of the working beside the results. The values
// compared are those written: computed with --full (and for utm2geo with
}  // namespace tirasol::cli

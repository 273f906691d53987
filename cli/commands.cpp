#include "cli/commands.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <variant>

#include "cli/explain.h"
#include "cli/strict_number.h"
#include "core/angles.h"
#include "core/decimal_conversion.h"
#include "core/number_to_text.h"
#include "core/rounding.h"
#include "core/zones.h"
#include "forms/calculate/calcular.h"
#include "forms/latlongtoutm/calcular.h"
#include "forms/utmtolatlong/calcular.h"

namespace tirasol::cli {
namespace {

// The fields of a point, per command, in degrees, minutes and seconds or in
// decimal degrees.
[[nodiscard]] std::string_view fieldRoles(Command command, bool decimal) {
    switch (command) {
        case Command::GeoToUtm: return decimal ? "xx" : "dmmdmm";
        case Command::UtmToGeo: return "xx";
        case Command::Distance: return decimal ? "xxxx" : "dmmdmmdmmdmm";
    }
    return "";
}


// A field written back as it was read: quoted fields with their quotes, and
// the quotes inside doubled, so that a CSV line stays one.
void appendField(std::string& out, std::string_view text, bool quoted) {
    if (!quoted) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
}

// A value in plain fixed notation that reads back to the same double: the
// single-precision results, or decimal degrees, written without losing a bit.
void appendShortest(std::string& out, double value) {
    char buffer[400];
    const auto result = toChars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed);
    out.append(buffer, result.ptr);
}

// Degrees and minutes as the window writes them, and the seconds rounded half
// up to 0.0001″ instead of cut; a rounding up to 60″ carries into the minutes
// and degrees. The degrees follow the window's rule: the floor for a
// latitude; toward zero for a longitude, with minutes and seconds from the
// remainder's absolute value.
template <typename Row>
void appendFullDms(Row& row, double value, bool latitude) {
    double degrees = latitude ? std::floor(value) : std::trunc(value);
    // The remainder is below one degree: at most 36,000,000 units of 0.0001″,
    // whole numbers that a double holds exactly.
    constexpr double unitsPerDegree = 36'000'000;
    constexpr double unitsPerMinute = 600'000;
    double units = std::floor(std::fabs(value - degrees) * unitsPerDegree + 0.5);
    if (units >= unitsPerDegree) {
        units -= unitsPerDegree;
        degrees += latitude || value >= 0 ? 1 : -1;
    }
    const double minutes = std::floor(units / unitsPerMinute);
    const auto seconds = static_cast<unsigned>(units - minutes * unitsPerMinute);  // below 600,000
    row.add(numberToText(degrees));
    row.add(twoDigitText(minutes));
    const char text[] = {static_cast<char>('0' + seconds / 100000), static_cast<char>('0' + seconds / 10000 % 10), '.',
                         static_cast<char>('0' + seconds / 1000 % 10), static_cast<char>('0' + seconds / 100 % 10),
                         static_cast<char>('0' + seconds / 10 % 10),   static_cast<char>('0' + seconds % 10)};
    row.add(std::string_view(text, sizeof text));
}

// A line that fails on one field: "field 4 is not a number: "W104"".
[[nodiscard]] std::string fieldProblem(std::size_t index, std::string_view what, std::string_view text) {
    std::string why = "field " + std::to_string(index + 1) + " " + std::string(what) + ": ";
    appendQuotedForMessage(why, text);
    return why;
}

[[nodiscard]] bool outsideItsZone(double longitude, double zone) {
    return std::fabs(longitude - zoneOriginLongitude(zone)) > noteFarFromOriginDegrees;
}

}  // namespace

void appendQuotedForMessage(std::string& out, std::string_view text) {
    constexpr std::size_t shown = 64;
    out += '"';
    std::size_t end = std::min(text.size(), shown);
    // Not in the middle of a UTF-8 sequence.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    for (const char c : text.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    if (end < text.size()) out += "...";
    out += '"';
}

LineConverter::LineConverter(const Options& options)
    : options_(options), roles_(fieldRoles(options.command, options.decimal)), firstNumber_(options.id ? 1 : 0) {
    for (std::size_t i = 0; i < roles_.size(); ++i) {
        if (roles_[i] == 'm') minutesOrSeconds_ |= 1U << i;
    }
}

// The columns of an output line, in the input line's separator.
class LineConverter::Row {
public:
    Row(std::string& out, char separator) : out_(out), separator_(separator) {}

    // The text of the next column, to be appended to.
    std::string& next() {
        if (!first_) out_ += separator_;
        first_ = false;
        return out_;
    }
    void add(std::string_view text) { next() += text; }
    // The line so far, and its separator, for columns written whole.
    [[nodiscard]] std::string& text() { return out_; }
    [[nodiscard]] char separator() const { return separator_; }

private:
    std::string& out_;
    char separator_;
    bool first_ = true;
};

// What a line leaves for --explain: its working, and with --exact the causes
// of the differences.
struct LineConverter::LineWork {
    Working working;
    std::vector<Comparison> comparisons;
};

bool LineConverter::checkFields(const LineFields& fields, std::string& why) const {
    if (fields.overindentedComment()) {
        why = "a comment indented by more than " + std::to_string(LineFields::maxFieldLength) +
              " blanks cannot be copied";
        return false;
    }
    if (const std::size_t bad = fields.badlyQuotedField(); bad != LineFields::none) {
        why = "field " + std::to_string(bad + 1) +
              " is badly quoted: a quoted field ends with its closing quote, before the next separator and on the "
              "same line";
        return false;
    }
    const std::size_t expected = firstNumber_ + roles_.size();
    if (fields.count() != expected) {
        why = "expected " + std::to_string(expected) + " fields, found " + std::to_string(fields.count());
        return false;
    }
    if (fields.hasOverlongField()) {
        why = "a field is longer than " + std::to_string(LineFields::maxFieldLength) + " characters";
        return false;
    }
    return true;
}

bool LineConverter::convert(const LineFields& fields, std::string& out, std::string& why) {
    if (!checkFields(fields, why)) return false;
    double v[12];
    if (!(fields.anyQuoted() ? readNumbers<true>(fields, v, why) : readNumbers<false>(fields, v, why))) return false;

    const std::size_t mark = out.size();
    Row row(out, fields.separator());
    if (options_.id) appendField(row.next(), fields[0], fields.quoted(0));
    LineWork work;
    std::optional<Message> refused;
    switch (options_.command) {
        case Command::GeoToUtm: refused = geoToUtm(v, row, work); break;
        case Command::UtmToGeo: refused = utmToGeo(v, row, work); break;
        case Command::Distance: refused = distance(v, row, work); break;
    }
    if (refused) {
        out.resize(mark);
        why = refused->prompt;
        return false;
    }
    if (options_.explain) {
        explanation_.clear();
        appendWorking(explanation_, work.working);
        appendCauses(explanation_, work.comparisons);
    }
    return true;
}

std::optional<Message> LineConverter::geoToUtm(const double* v, Row& row, LineWork& work) {
    latlongtoutm::Numbers numbers;
    numbers.latitude = options_.decimal ? DmsAngle{v[0], 0, 0} : DmsAngle{v[0], v[1], v[2]};
    numbers.longitude = options_.decimal ? DmsAngle{v[1], 0, 0} : DmsAngle{v[3], v[4], v[5]};
    numbers.zonePicked = true;
    const int zone = options_.autoZone ? nearestZone(westDmsToDegrees(numbers.longitude)) : options_.zone;
    numbers.zone = zone;
    const auto outcome = options_.explain ? latlongtoutm::calcular(numbers, '.', work.working)
                                          : latlongtoutm::calcular(numbers, '.');
    if (const auto* message = std::get_if<Message>(&outcome)) return *message;
    const auto& results = std::get<latlongtoutm::Results>(outcome);
    if (options_.full) {
        appendShortest(row.next(), results.utm.easting);
        appendShortest(row.next(), results.utm.northing);
    } else {
        row.add(results.text4);
        row.add(results.text5);
    }
    if (options_.autoZone) row.add(std::to_string(zone));
    if (outsideItsZone(results.point.longitude, zone)) ++outsideZone_;
    if (options_.exact) {
        work.comparisons = compareGeoToUtm(results.point, zone, options_.full ? results.utm.easting : results.shownEasting,
                                           options_.full ? results.utm.northing : results.shownNorthing);
        for (const Comparison& comparison : work.comparisons) {
            appendExactColumns(row.text(), row.separator(), comparison, 4, {4});
        }
    }
    return std::nullopt;
}

std::optional<Message> LineConverter::utmToGeo(const double* v, Row& row, LineWork& work) {
    const utmtolatlong::Numbers numbers{v[0], v[1], true, static_cast<double>(options_.zone)};
    const auto outcome =
        options_.explain ? utmtolatlong::calcular(numbers, work.working) : utmtolatlong::calcular(numbers);
    if (const auto* message = std::get_if<Message>(&outcome)) return *message;
    const auto& r = std::get<utmtolatlong::Results>(outcome);
    if (options_.decimal) {
        for (const double degrees : {r.point.latitude, r.point.longitude}) {
            if (options_.full) {
                appendShortest(row.next(), degrees);
                continue;
            }
            const double rounded = roundHalfUp(degrees, 8);
            if (!std::isfinite(rounded)) return outOfRangeMessage;
            row.add(numberToText(rounded));
        }
    } else if (options_.full) {
        appendFullDms(row, r.point.latitude, true);
        appendFullDms(row, r.point.longitude, false);
    } else {
        for (const std::string* text : {&r.text1, &r.text2, &r.text3, &r.text7, &r.text8, &r.text9}) row.add(*text);
    }
    if (outsideItsZone(r.point.longitude, options_.zone)) ++outsideZone_;
    if (options_.exact) {
        // The latitude and longitude written: cut to whole seconds by
        // default, the values computed with --full or --decimal.
        work.comparisons = compareUtmToGeo(r.utm, r.point, r.latitude, r.longitude);
        const std::size_t written = options_.full || options_.decimal ? 0 : 2;
        for (const std::size_t i : {written, written + 1}) {
            appendExactColumns(row.text(), row.separator(), work.comparisons.at(i), 9, {4, 3});
        }
    }
    return std::nullopt;
}

std::optional<Message> LineConverter::distance(const double* v, Row& row, LineWork& work) {
    calculate::Numbers numbers;
    if (options_.decimal) {
        for (std::size_t i = 0; i < 4; ++i) numbers.t[3 * i] = v[i];
    } else {
        std::copy(v, v + 12, numbers.t);
    }
    const auto outcome = options_.explain ? calculate::calcular(numbers, options_.ellipsoid, '.', work.working)
                                          : calculate::calcular(numbers, options_.ellipsoid, '.');
    if (const auto* message = std::get_if<Message>(&outcome)) return *message;
    const auto& results = std::get<calculate::Results>(outcome);
    row.add(results.text13);
    row.add(results.text14.empty() ? std::string_view("-") : std::string_view(results.text14));
    if (options_.exact) {
        work.comparisons = compareDistanceAzimuth(results.first, results.second, options_.ellipsoid, results.value);
        appendExactColumns(row.text(), row.separator(), work.comparisons.at(0), 6, {3, 4});
        appendExactColumns(row.text(), row.separator(), work.comparisons.at(1), 6, {6, 2});
    }
    return std::nullopt;
}

template <bool trim>
bool LineConverter::readNumbers(const LineFields& fields, double* v, std::string& why) const {
    const std::size_t count = roles_.size();
    const std::size_t first = firstNumber_;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = first + i;
        // Only a quoted field can hold blanks.
        const std::optional<double> number =
            strictNumber(trim && fields.quoted(index) ? trimBlanks(fields[index]) : fields[index]);
        if (!number) {
            why = fieldProblem(index, "is not a number", fields[index]);
            return false;
        }
        if (((minutesOrSeconds_ >> i) & 1U) != 0 && !(*number >= 0 && *number < 60)) {
            why = fieldProblem(index, "is out of range", fields[index]) +
                  " (minutes and seconds are 0 or more and below 60; the sign goes on the degrees)";
            return false;
        }
        v[i] = *number;
    }
    return true;
}

void LineConverter::writeRefused(const LineFields& fields, std::string& out) const {
    // The point's name rides along where it was read soundly.
    const bool nameReadable = fields.count() > 0 && fields.badlyQuotedField() != 0 &&
                              fields[0].size() < LineFields::maxFieldLength;
    if (options_.id && nameReadable) {
        appendField(out, fields[0], fields.quoted(0));
        out += fields.separator();
    }
    out += '*';
}

}  // namespace tirasol::cli

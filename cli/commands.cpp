#include "cli/commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>
#include <variant>

#include "cli/angle_text.h"
#include "cli/strict_number.h"
#include "core/angles.h"
#include "core/decimal_conversion.h"
#include "core/number_to_text.h"
#include "core/rounding.h"
#include "core/zones.h"
#include "forms/calculate/explanation.h"
#include "forms/common/frame_work.h"
#include "forms/common/working_lines.h"
#include "forms/latlongtoutm/explanation.h"
#include "forms/utmtolatlong/explanation.h"

namespace tirasol::cli {
namespace {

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

// A line that fails on one field: "field 4 is not a number: "W104"".
[[nodiscard]] std::string fieldProblem(std::size_t index, std::string_view what, std::string_view text) {
    std::string why = "field " + std::to_string(index + 1) + " " + std::string(what) + ": ";
    appendQuotedForMessage(why, text);
    return why;
}

[[nodiscard]] bool outsideItsZone(double longitude, double zone) {
    return std::fabs(longitude - zoneOriginLongitude(zone)) > farFromOriginDegrees;
}

// ---------------------------------------------------------------------------
// The columns of an output line.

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

[[nodiscard]] std::string_view frameSuffix(Frame frame) { return frame == Frame::Wgs84 ? " (WGS 84)" : " (NAD27)"; }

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
        Line line;
        if (auto refused = compute_(options_, point, line)) return refused;
        Cells cells(out, separator);
        for (const ColumnRow<Line>* row : rows_) row->write(cells, line);
        if (explanation != nullptr) working::appendWorkingLines(*explanation, line.explanation());
        outside = line.outside;
        return std::nullopt;
    }

private:
    const Options& options_;
    Compute<Line> compute_;
    std::vector<const ColumnRow<Line>*> rows_;
};

template <typename Line, std::size_t n>
[[nodiscard]] std::unique_ptr<CommandWork> described(const Options& options, Compute<Line> compute,
                                                     const std::array<ColumnRow<Line>, n>& rows) {
    return std::make_unique<DescribedWork<Line>>(options, compute, std::span<const ColumnRow<Line>>(rows));
}

// What the options ask of the working beside the results. The values
// compared are those written: computed with --full (and for utm2geo with
// --decimal), as shown otherwise.
[[nodiscard]] working::Wanted wantedBy(const Options& options) {
    working::Wanted wanted;
    wanted.steps = options.explain;
    wanted.exact = options.exact;
    // The causes only where the working tells them.
    wanted.causes = options.explain;
    wanted.factors = options.factors;
    wanted.today = false;
    wanted.computedCompared = options.full || (options.decimal && options.command == Command::UtmToGeo);
    return wanted;
}

[[nodiscard]] bool always(const Options&) { return true; }
[[nodiscard]] bool withExact(const Options& options) { return options.exact; }
[[nodiscard]] bool withFactors(const Options& options) { return options.factors; }
[[nodiscard]] bool withExactFactors(const Options& options) { return options.factors && options.exact; }
[[nodiscard]] bool withAutoZone(const Options& options) { return options.zone.isAuto(); }
[[nodiscard]] bool inDegrees(const Options& options) { return options.decimal; }
[[nodiscard]] bool inDms(const Options& options) { return !options.decimal; }

[[nodiscard]] PointShape anglesOnly(const Options&) { return {2, false, false}; }
[[nodiscard]] std::string_view nothingLost(const Options&) { return {}; }

// The zone of a line: the option's, the nearest to the point, or the line's.
[[nodiscard]] int zoneOf(const ZoneChoice& choice, const Point& point, double longitude) {
    switch (choice.kind) {
        case ZoneChoice::Kind::Auto: return nearestZone(longitude);
        case ZoneChoice::Kind::Field: return point.zone;
        case ZoneChoice::Kind::Fixed:
        case ZoneChoice::Kind::None: break;
    }
    return choice.number;
}

// ---------------------------------------------------------------------------
// geo2utm: latitude and longitude to easting and northing.

struct GeoToUtmLine {
    int zone = 0;
    bool full = false;
    std::variant<std::monostate, latlongtoutm::Worked, FrameGridWorked> worked;
    bool outside = false;

    [[nodiscard]] const working::Explanation& explanation() const {
        if (const auto* clarke = std::get_if<latlongtoutm::Worked>(&worked)) return clarke->explanation;
        return std::get<FrameGridWorked>(worked).explanation;
    }
    [[nodiscard]] const GridFactors& factors() const {
        if (const auto* clarke = std::get_if<latlongtoutm::Worked>(&worked)) return clarke->factors;
        return std::get<FrameGridWorked>(worked).grid.factors;
    }
};

std::optional<Message> computeGeoToUtm(const Options& options, const Point& point, GeoToUtmLine& line) {
    latlongtoutm::Numbers numbers;
    numbers.latitude = point.angles[0];
    numbers.longitude = point.angles[1];
    numbers.zonePicked = true;
    line.zone = zoneOf(options.zone, point, westDmsToDegrees(numbers.longitude));
    numbers.zone = line.zone;
    line.full = options.full;
    if (options.frame != nullptr) {
        auto outcome = workOnFrame(numbers, *options.frame, wantedBy(options));
        if (auto* message = std::get_if<Message>(&outcome)) return *message;
        line.worked = std::move(std::get<FrameGridWorked>(outcome));
        line.outside = outsideItsZone(std::get<FrameGridWorked>(line.worked).point.longitude, line.zone);
        return std::nullopt;
    }
    auto outcome = latlongtoutm::work(numbers, wantedBy(options));
    if (auto* message = std::get_if<Message>(&outcome)) return *message;
    line.worked = std::move(std::get<latlongtoutm::Worked>(outcome));
    line.outside = outsideItsZone(std::get<latlongtoutm::Worked>(line.worked).results.point.longitude, line.zone);
    return std::nullopt;
}

// Rows shared by the conversions: k and γ, and their exact values.
template <typename Line>
constexpr ColumnRow<Line> factorsRow{"Factor de escala k|Convergencia γ (°)", FrameOf::None, withFactors,
                                     [](Cells& cells, const Line& line) { cells.factors(line.factors()); }};
template <typename Line>
constexpr ColumnRow<Line> exactScaleRow{
    "k exacto|Diferencia en k (ppm)", FrameOf::None, withExactFactors,
    [](Cells& cells, const Line& line) { cells.exact(line.explanation(), Quantity::ScaleFactor, 10, {7}); }};
template <typename Line>
constexpr ColumnRow<Line> exactConvergenceRow{
    "Convergencia exacta (°)|Diferencia en convergencia (″)", FrameOf::None, withExactFactors,
    [](Cells& cells, const Line& line) { cells.exact(line.explanation(), Quantity::Convergence, 9, {6}); }};

constexpr std::array<ColumnRow<GeoToUtmLine>, 7> geoToUtmColumns{{
    {"Este|Norte", FrameOf::None, always,
     [](Cells& cells, const GeoToUtmLine& line) {
         if (const auto* clarke = std::get_if<latlongtoutm::Worked>(&line.worked)) {
             const latlongtoutm::Results& results = clarke->results;
             if (line.full) {
                 cells.shortest(results.utm.easting);
                 cells.shortest(results.utm.northing);
             } else {
                 cells.add(results.eastingText());
                 cells.add(results.northingText());
             }
             return;
         }
         for (const double metres : {std::get<FrameGridWorked>(line.worked).grid.utm.easting,
                                     std::get<FrameGridWorked>(line.worked).grid.utm.northing}) {
             if (line.full) {
                 cells.shortest(metres);
             } else {
                 cells.add(fixedText(metres, 4));
             }
         }
     }},
    {"Zona", FrameOf::None, withAutoZone,
     [](Cells& cells, const GeoToUtmLine& line) { cells.add(std::to_string(line.zone)); }},
    {"Este exacto|Diferencia en Este (m)", FrameOf::None, withExact,
     [](Cells& cells, const GeoToUtmLine& line) { cells.exact(line.explanation(), Quantity::Easting, 4, {4}); }},
    {"Norte exacto|Diferencia en Norte (m)", FrameOf::None, withExact,
     [](Cells& cells, const GeoToUtmLine& line) { cells.exact(line.explanation(), Quantity::Northing, 4, {4}); }},
    factorsRow<GeoToUtmLine>,
    exactScaleRow<GeoToUtmLine>,
    exactConvergenceRow<GeoToUtmLine>,
}};

// ---------------------------------------------------------------------------
// utm2geo: easting and northing to latitude and longitude.

struct UtmToGeoLine {
    const Options* options = nullptr;
    std::variant<std::monostate, utmtolatlong::Worked, FrameGeoWorked> worked;
    bool outside = false;

    [[nodiscard]] const working::Explanation& explanation() const {
        if (const auto* clarke = std::get_if<utmtolatlong::Worked>(&worked)) return clarke->explanation;
        return std::get<FrameGeoWorked>(worked).explanation;
    }
    [[nodiscard]] const GridFactors& factors() const {
        if (const auto* clarke = std::get_if<utmtolatlong::Worked>(&worked)) return clarke->factors;
        return std::get<FrameGeoWorked>(worked).geo.factors;
    }
    // The latitude or longitude compared: as written, cut to whole seconds by
    // default on Clarke 1866; as computed with --full or --decimal, and on
    // GRS80 and WGS 84.
    [[nodiscard]] Quantity compared(bool latitude) const {
        const bool shown = std::holds_alternative<utmtolatlong::Worked>(worked) && !options->full && !options->decimal;
        if (latitude) return shown ? Quantity::ShownLatitude : Quantity::ComputedLatitude;
        return shown ? Quantity::ShownLongitude : Quantity::ComputedLongitude;
    }
};

std::optional<Message> computeUtmToGeo(const Options& options, const Point& point, UtmToGeoLine& line) {
    line.options = &options;
    const int zone = zoneOf(options.zone, point, 0);
    const utmtolatlong::Numbers numbers{point.easting, point.northing, true, static_cast<double>(zone)};
    if (options.frame != nullptr) {
        auto outcome = workOnFrame(numbers, *options.frame, wantedBy(options));
        if (auto* message = std::get_if<Message>(&outcome)) return *message;
        line.worked = std::move(std::get<FrameGeoWorked>(outcome));
        line.outside = outsideItsZone(std::get<FrameGeoWorked>(line.worked).geo.point.longitude, zone);
        return std::nullopt;
    }
    auto outcome = utmtolatlong::work(numbers, wantedBy(options));
    if (auto* message = std::get_if<Message>(&outcome)) return *message;
    const GeoPoint& found = std::get<utmtolatlong::Worked>(outcome).results.point;
    if (options.decimal && !options.full) {
        // Written rounded to eight decimals, which must stay in range.
        for (const double degrees : {found.latitude, found.longitude}) {
            if (!std::isfinite(roundHalfUp(degrees, 8))) return outOfRangeMessage;
        }
    }
    line.outside = outsideItsZone(found.longitude, zone);
    line.worked = std::move(std::get<utmtolatlong::Worked>(outcome));
    return std::nullopt;
}

constexpr std::array<ColumnRow<UtmToGeoLine>, 7> utmToGeoColumns{{
    {"Latitud|Longitud", FrameOf::None, inDegrees,
     [](Cells& cells, const UtmToGeoLine& line) {
         const bool full = line.options->full;
         if (const auto* clarke = std::get_if<utmtolatlong::Worked>(&line.worked)) {
             for (const double degrees : {clarke->results.point.latitude, clarke->results.point.longitude}) {
                 if (full) {
                     cells.shortest(degrees);
                 } else {
                     cells.add(numberToText(roundHalfUp(degrees, 8)));
                 }
             }
             return;
         }
         const GeoPoint& point = std::get<FrameGeoWorked>(line.worked).geo.point;
         for (const double degrees : {point.latitude, point.longitude}) {
             if (full) {
                 cells.shortest(degrees);
             } else {
                 cells.add(fixedText(degrees, 9));
             }
         }
     }},
    {"Latitud grados|Latitud minutos|Latitud segundos|Longitud grados|Longitud minutos|Longitud segundos",
     FrameOf::None, inDms,
     [](Cells& cells, const UtmToGeoLine& line) {
         if (const auto* clarke = std::get_if<utmtolatlong::Worked>(&line.worked)) {
             if (line.options->full) {
                 cells.fullDms(clarke->results.point);
             } else {
                 for (const std::string_view text : clarke->results.shownTexts()) cells.add(text);
             }
             return;
         }
         cells.fullDms(std::get<FrameGeoWorked>(line.worked).geo.point);
     }},
    {"Latitud exacta|Diferencia en latitud (″)|Diferencia en latitud (m)", FrameOf::None, withExact,
     [](Cells& cells, const UtmToGeoLine& line) { cells.exact(line.explanation(), line.compared(true), 9, {4, 3}); }},
    {"Longitud exacta|Diferencia en longitud (″)|Diferencia en longitud (m)", FrameOf::None, withExact,
     [](Cells& cells, const UtmToGeoLine& line) {
         cells.exact(line.explanation(), line.compared(false), 9, {4, 3});
     }},
    factorsRow<UtmToGeoLine>,
    exactScaleRow<UtmToGeoLine>,
    exactConvergenceRow<UtmToGeoLine>,
}};

// ---------------------------------------------------------------------------
// distance: two stations to the distance and azimuth between them.

struct DistanceLine {
    std::optional<calculate::Worked> worked;
    bool outside = false;

    [[nodiscard]] const working::Explanation& explanation() const { return worked->explanation; }
};

std::optional<Message> computeDistance(const Options& options, const Point& point, DistanceLine& line) {
    auto outcome = calculate::work(calculate::stationNumbers(point.angles), options.ellipsoid, wantedBy(options));
    if (auto* message = std::get_if<Message>(&outcome)) return *message;
    line.worked = std::move(std::get<calculate::Worked>(outcome));
    return std::nullopt;
}

constexpr std::array<ColumnRow<DistanceLine>, 3> distanceColumns{{
    {"Distancia (km)|Azimut", FrameOf::None, always,
     [](Cells& cells, const DistanceLine& line) {
         const calculate::Results& results = line.worked->results;
         cells.add(results.distanceText());
         // "-" where the window leaves the azimuth empty: a field is never
         // empty in the output.
         cells.add(results.azimuthText().empty() ? std::string_view("-") : results.azimuthText());
     }},
    {"Distancia exacta (km)|Diferencia en distancia (m)|Diferencia en distancia (‰)", FrameOf::None, withExact,
     [](Cells& cells, const DistanceLine& line) { cells.exact(line.explanation(), Quantity::Distance, 6, {3, 4}); }},
    {"Azimut exacto|Diferencia en azimut (°)|Diferencia en azimut (″)", FrameOf::None, withExact,
     [](Cells& cells, const DistanceLine& line) { cells.exact(line.explanation(), Quantity::Azimuth, 6, {6, 2}); }},
}};

// ---------------------------------------------------------------------------
// datum: a point from one frame to the other.

struct DatumLine {
    const Options* options = nullptr;
    std::optional<DatumWorked> worked;
    bool outside = false;

    [[nodiscard]] const working::Explanation& explanation() const { return worked->explanation; }
    // The UTM position of a frame, as written.
    void writeUtm(Cells& cells, Frame frame) const {
        if (frame == Frame::Nad27) {
            cells.add(worked->nad27Easting);
            cells.add(worked->nad27Northing);
        } else {
            cells.add(fixedText(worked->wgs84.easting, 4));
            cells.add(fixedText(worked->wgs84.northing, 4));
        }
    }
};

// A point outside the area EPSG gives the operation: its translation was
// fitted to Mexico's stations and says nothing elsewhere.
[[nodiscard]] const Message& outsideShiftArea() {
    static const std::string prompt =
        "outside the area of use of " + std::string(epsg1187.code) + " (onshore Mexico: " +
        numberToText(epsg1187.south) + " to " + numberToText(epsg1187.north) + " degrees north, " +
        numberToText(-epsg1187.west) + " to " + numberToText(-epsg1187.east) + " degrees west)";
    static const Message message{prompt, MessageIcon::Error, ""};
    return message;
}

std::optional<Message> computeDatum(const Options& options, const Point& point, DatumLine& line) {
    line.options = &options;
    DatumInput input;
    if (options.from.utm) {
        input.utm = {point.easting, point.northing, true, static_cast<double>(zoneOf(options.zone, point, 0))};
    } else {
        input.point = {dmsToDegrees(point.angles[0]), westDmsToDegrees(point.angles[1])};
    }
    const DatumRequest request{options.from.frame, options.from.utm, options.to.utm, options.utm};
    // Zone 0: the zone nearest the NAD27 point.
    const double zone = options.zone.kind == ZoneChoice::Kind::Fixed ? options.zone.number : 0;
    auto outcome = workDatum(input, request, zone, options.explain, outsideShiftArea());
    if (auto* message = std::get_if<Message>(&outcome)) return *message;
    line.worked = std::move(std::get<DatumWorked>(outcome));
    const DatumWorked& worked = *line.worked;
    const GeoPoint& nad27 = options.from.frame == Frame::Nad27 ? worked.given : worked.shifted;
    line.outside = worked.nad27Projected && outsideItsZone(nad27.longitude, worked.zone);
    return std::nullopt;
}

[[nodiscard]] bool datumGeographic(const Options& options) { return !options.to.utm; }

// The datum command's help, with its operation's facts.
[[nodiscard]] std::string_view datumHelp() {
    static const std::string help =
        "latitude d m s, longitude d m s in the --from frame  ->  the same point in the --to frame, west "
        "negative, seconds to 0.0001\" (" + std::string(epsg1187.code) +
        ", NAD27 to WGS 84 for onshore Mexico: a geocentric translation, stated accuracy " + numberToText(epsg1187.accuracyMetres) +
        " m); with nad27-utm or wgs84-utm, easting northing of a zone in, or out";
    return help;
}

constexpr std::array<ColumnRow<DatumLine>, 7> datumColumns{{
    {"Latitud|Longitud", FrameOf::To,
     [](const Options& options) { return datumGeographic(options) && options.decimal; },
     [](Cells& cells, const DatumLine& line) {
         cells.add(fixedText(line.worked->shifted.latitude, 9));
         cells.add(fixedText(line.worked->shifted.longitude, 9));
     }},
    {"Latitud grados|Latitud minutos|Latitud segundos|Longitud grados|Longitud minutos|Longitud segundos",
     FrameOf::To, [](const Options& options) { return datumGeographic(options) && !options.decimal; },
     [](Cells& cells, const DatumLine& line) { cells.fullDms(line.worked->shifted); }},
    // --utm: both frames' positions, in the order of the conversion.
    {"Este|Norte", FrameOf::From, [](const Options& options) { return options.utm; },
     [](Cells& cells, const DatumLine& line) { line.writeUtm(cells, line.options->from.frame); }},
    {"Este|Norte", FrameOf::To, [](const Options& options) { return options.utm; },
     [](Cells& cells, const DatumLine& line) { line.writeUtm(cells, line.options->to.frame); }},
    // --to nad27-utm or wgs84-utm: the target's position alone.
    {"Este|Norte", FrameOf::To, [](const Options& options) { return options.to.utm; },
     [](Cells& cells, const DatumLine& line) { line.writeUtm(cells, line.options->to.frame); }},
    {"Zona", FrameOf::None, withAutoZone,
     [](Cells& cells, const DatumLine& line) { cells.add(std::to_string(static_cast<int>(line.worked->zone))); }},
    {"Distancia entre las posiciones UTM (m)", FrameOf::None, [](const Options& options) { return options.utm; },
     [](Cells& cells, const DatumLine& line) { cells.add(fixedText(line.worked->apart, 2)); }},
}};

// ---------------------------------------------------------------------------
// The value rules of each command's options, after parsing. `given` holds
// the long names of the options given.

[[nodiscard]] bool has(const std::vector<std::string_view>& given, std::string_view name) {
    return std::find(given.begin(), given.end(), name) != given.end();
}

[[nodiscard]] std::string conversionRules(const Options& options, const std::vector<std::string_view>& given,
                                          std::string_view name, bool autoTaken, bool fieldTaken) {
    if (!has(given, "zone")) return std::string(name) + " needs a zone: --zone Z";
    if (options.zone.isAuto() && !autoTaken) return "--zone auto applies only to geo2utm and datum";
    if (options.zone.isField() && !fieldTaken) return "--zone field applies only to utm2geo and datum";
    return {};
}

[[nodiscard]] std::string datumRules(const Options& options, const std::vector<std::string_view>& given) {
    if (!has(given, "from") || !has(given, "to")) {
        return "datum needs the two frames: --from nad27 --to wgs84, or --from wgs84 --to nad27";
    }
    if (options.from.frame == options.to.frame) return "--from and --to name the same frame";
    const bool anyUtm = options.from.utm || options.to.utm;
    if (options.utm && anyUtm) return "--utm writes both frames' UTM positions: it does not go with nad27-utm or wgs84-utm";
    if (!anyUtm && !options.utm) {
        if (has(given, "zone")) return "datum takes --zone only with --utm, nad27-utm or wgs84-utm";
        return {};
    }
    if (!has(given, "zone")) {
        return options.utm ? "datum --utm needs a zone: --zone Z" : "datum with a UTM side needs a zone: --zone Z";
    }
    // A position read is in its own zone: a number, or the line's.
    if (options.from.utm && options.zone.isAuto()) return "--zone auto does not apply where the points are UTM positions";
    if (!options.from.utm && options.zone.isField()) return "--zone field applies only where the points are UTM positions";
    return {};
}

}  // namespace

const std::vector<CommandDescriptor>& commandDescriptors() {
    static const std::vector<CommandDescriptor> descriptors{
        {Command::GeoToUtm, "geo2utm",
         "latitude d m s, longitude d m s (west negative)  ->  easting northing in metres on Clarke 1866 "
         "(NAD27), rounded half up to centimetres",
         [](const Options& options, const std::vector<std::string_view>& given) {
             return conversionRules(options, given, "geo2utm", true, false);
         },
         anglesOnly, nothingLost,
         [](const Options& options) { return described(options, computeGeoToUtm, geoToUtmColumns); }},
        {Command::UtmToGeo, "utm2geo",
         "easting northing  ->  latitude d m s, longitude d m s, as the window shows them: whole "
         "degrees, two-digit minutes and seconds, cut",
         [](const Options& options, const std::vector<std::string_view>& given) {
             return conversionRules(options, given, "utm2geo", false, true);
         },
         [](const Options& options) { return PointShape{0, true, options.zone.isField()}; },
         [](const Options& options) {
             // The window's seconds, cut: on Clarke 1866 without --full or
             // --decimal. A surveyor who wants positions wants the digits.
             const bool cut = options.frame == nullptr && !options.full && !options.decimal;
             return cut ? std::string_view("seconds are cut to whole seconds, as the window shows them (up to about "
                                           "31 m on the ground); --full or --decimal give the computed digits")
                        : std::string_view();
         },
         [](const Options& options) { return described(options, computeUtmToGeo, utmToGeoColumns); }},
        {Command::Distance, "distance",
         "latitude d m s, longitude d m s of two stations  ->  kilometres and azimuth in degrees (\"-\" "
         "when there is none)",
         [](const Options&, const std::vector<std::string_view>&) { return std::string(); },
         [](const Options&) { return PointShape{4, false, false}; }, nothingLost,
         [](const Options& options) { return described(options, computeDistance, distanceColumns); }},
        {Command::Datum, "datum", datumHelp(),
         datumRules,
         [](const Options& options) {
             return options.from.utm ? PointShape{0, true, options.zone.isField()} : PointShape{2, false, false};
         },
         nothingLost,
         [](const Options& options) { return described(options, computeDatum, datumColumns); }},
    };
    return descriptors;
}

const CommandDescriptor& descriptorOf(Command command) {
    for (const CommandDescriptor& descriptor : commandDescriptors()) {
        if (descriptor.command == command) return descriptor;
    }
    return commandDescriptors().front();
}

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
    : options_(options),
      shape_(descriptorOf(options.command).shape(options)),
      work_(descriptorOf(options.command).work(options)),
      firstNumber_(options.id ? 1 : 0) {
    // The number fields of the usual line: three for an angle in degrees,
    // minutes and seconds, one in decimal degrees; two for a position.
    for (std::size_t i = 0; i < shape_.angles; ++i) roles_ += options.decimal ? "x" : "dmm";
    if (shape_.utm) roles_ += "xx";
    for (std::size_t i = 0; i < roles_.size(); ++i) {
        if (roles_[i] == 'm') minutesOrSeconds_ |= 1U << i;
    }
}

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
    return true;
}

bool LineConverter::convert(const LineFields& fields, std::string& out, std::string& why) {
    if (!checkFields(fields, why)) return false;
    Point point;
    // The usual line: as many number fields as the point needs, read as
    // numbers. Any other goes the longer way, which gives the same messages
    // where it too finds no more than numbers.
    const bool usual = fields.count() == firstNumber_ + roles_.size() && options_.columns.empty() &&
                       !shape_.zone && !decimalComma_ && !fields.hasOverlongField();
    double v[12];
    if (usual && (fields.anyQuoted() ? readNumbers<true>(fields, v, why) : readNumbers<false>(fields, v, why))) {
        pointFromNumbers(v, point);
    } else if (!readPoint(fields, point, why)) {
        return false;
    }

    const std::size_t mark = out.size();
    if (options_.id && !options_.append) {
        appendField(out, fields[0], fields.quoted(0));
        out += fields.separator();
    }
    const std::size_t results = out.size();
    if (options_.explain) explanation_.clear();
    bool outside = false;
    if (auto refused = work_->convert(point, out, fields.separator(), options_.explain ? &explanation_ : nullptr,
                                      outside)) {
        out.resize(mark);
        why = refused->prompt;
        return false;
    }
    if (outside) ++outsideZone_;
    if (decimalComma_) {
        useDecimalComma(out, results);
        if (options_.explain) useDecimalComma(explanation_, 0);
    }
    return true;
}

void LineConverter::pointFromNumbers(const double* v, Point& point) const {
    if (shape_.utm) {
        point.easting = v[0];
        point.northing = v[1];
        return;
    }
    for (std::size_t i = 0; i < shape_.angles; ++i) {
        point.angles[i] = options_.decimal ? DmsAngle{v[i], 0, 0} : DmsAngle{v[3 * i], v[3 * i + 1], v[3 * i + 2]};
    }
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

namespace {

// A number field in the input's decimal mark.
[[nodiscard]] std::optional<double> numberIn(std::string_view field, bool decimalComma) {
    return decimalComma ? decimalCommaNumber(field) : strictNumber(field);
}

}  // namespace

bool LineConverter::readPoint(const LineFields& fields, Point& point, std::string& why) const {
    const std::vector<std::size_t>& listed = options_.columns;
    const char mark = decimalComma_ ? ',' : '.';
    // A quoted field is read without the blanks inside its quotes.
    const auto text = [&](std::size_t index) {
        return fields.quoted(index) ? trimBlanks(fields[index]) : fields[index];
    };
    // The k-th field of the point: the k-th listed, or the k-th after the id.
    const auto fieldOf = [&](std::size_t k) { return listed.empty() ? firstNumber_ + k : listed[k]; };
    // A trailing separator leaves an empty last field, which is not one
    // where the line has a field too many without it: in the files the
    // new reading serves (the options for a surveyor's file, or decimal
    // commas). Elsewhere the line reads as it always has, and is refused.
    const bool newReading = options_.append || !listed.empty() || shape_.zone || decimalComma_;
    const bool trailingEmpty = newReading && fields.endsWithSeparator() && fields.count() > 1 &&
                               fields.count() <= LineFields::maxFields && fields[fields.count() - 1].empty();
    const std::size_t count = fields.count();
    const std::size_t available =
        listed.empty() ? (count > firstNumber_ ? count - firstNumber_ : 0) : listed.size();
    const auto isAngleText = [&](std::size_t k) {
        if (k >= available || fieldOf(k) >= fields.count()) return false;
        const std::string_view field = text(fieldOf(k));
        return !numberIn(field, decimalComma_) && looksLikeAngleText(field);
    };

    // What each part of the point takes: an angle one field when written
    // with its units, else three (one with --decimal); a number one; the
    // zone one.
    enum class Slot { AngleText, AngleFields, AngleDecimal, Number, Zone };
    const std::size_t angles = shape_.angles;
    const auto layout = [&](bool withTexts, std::size_t& needed) {
        std::vector<Slot> slots;
        needed = 0;
        for (std::size_t i = 0; i < angles; ++i) {
            const Slot slot = withTexts && isAngleText(needed) ? Slot::AngleText
                              : options_.decimal                ? Slot::AngleDecimal
                                                                : Slot::AngleFields;
            slots.push_back(slot);
            needed += slot == Slot::AngleFields ? 3 : 1;
        }
        if (shape_.utm) {
            slots.insert(slots.end(), {Slot::Number, Slot::Number});
            needed += 2;
            if (shape_.zone) {
                slots.push_back(Slot::Zone);
                ++needed;
            }
        }
        return slots;
    };
    const auto fits = [&](std::size_t needed) {
        if (!listed.empty()) return listed.size() == needed;
        return count == firstNumber_ + needed || (trailingEmpty && count == firstNumber_ + needed + 1);
    };
    std::size_t needed = 0;
    std::vector<Slot> slots = layout(true, needed);
    const bool anyText = std::find(slots.begin(), slots.end(), Slot::AngleText) != slots.end();
    if (anyText && !fits(needed)) {
        // Where the fields do not fit angles written with their units, the
        // line is read as numbers: "24° 30 0 -104 40 0" is six fields, the
        // first of which is not a number.
        std::size_t plainNeeded = 0;
        std::vector<Slot> plain = layout(false, plainNeeded);
        if (fits(plainNeeded)) {
            slots = std::move(plain);
            needed = plainNeeded;
        }
    }

    const std::string_view unitsHint = anyText ? " (an angle written with its units is one field)" : "";
    if (listed.empty()) {
        if (!fits(needed)) {
            why = "expected " + std::to_string(firstNumber_ + needed) + " fields, found " +
                  std::to_string(fields.count());
            why += unitsHint;
            // A line with more fields than the point's: a survey file's
            // further columns, which --columns leaves aside.
            if (fields.count() > firstNumber_ + needed) {
                why += "; --columns picks the point's fields from a longer line";
            }
            return false;
        }
    } else {
        // A row with nothing where the point should be: say so, rather than
        // how many fields the point needs.
        const bool empty = std::all_of(listed.begin(), listed.end(), [&](std::size_t index) {
            return index >= fields.count() || text(index).empty();
        });
        if (empty) {
            why = "the line is empty: the fields --columns lists hold nothing";
            return false;
        }
        if (listed.size() != needed) {
            why = "the point needs " + std::to_string(needed) + " fields here, and --columns lists " +
                  std::to_string(listed.size());
            why += unitsHint;
            return false;
        }
        const std::size_t last = *std::max_element(listed.begin(), listed.end());
        if (last >= fields.count()) {
            why = "expected at least " + std::to_string(last + 1) + " fields, found " + std::to_string(fields.count());
            return false;
        }
    }
    if (fields.hasOverlongField()) {
        why = "a field is longer than " + std::to_string(LineFields::maxFieldLength) + " characters";
        return false;
    }

    // A field that is not a number; a full stop in it is no mark where the
    // input's is the comma, and the message says so.
    const auto notANumber = [&](std::size_t index) {
        std::string problem = fieldProblem(index, "is not a number", fields[index]);
        if (decimalComma_ && fields[index].find('.') != std::string_view::npos) {
            problem += " (this input's decimal mark is the comma)";
        }
        return problem;
    };

    std::size_t k = 0;
    std::size_t angle = 0;
    double numbers[2] = {0, 0};
    std::size_t number = 0;
    for (const Slot slot : slots) {
        const std::size_t index = fieldOf(k);
        const std::string_view field = text(index);
        switch (slot) {
            case Slot::AngleText: {
                std::string problem;
                const auto read = readAngleText(field, mark, problem);
                if (!read) {
                    why = fieldProblem(index, "is not an angle", fields[index]) + " (" +
                          (problem.empty() ? "" : problem + "; ") + std::string(angleForms) + ")";
                    return false;
                }
                // Latitudes and longitudes alternate: N and S go with the
                // one, E and W with the other.
                const bool latitude = angle % 2 == 0;
                const char h = read->hemisphere;
                if ((latitude && (h == 'E' || h == 'W')) || (!latitude && (h == 'N' || h == 'S'))) {
                    why = fieldProblem(index, "is not an angle", fields[index]) + " (" +
                          (latitude ? "a latitude takes N, not " : "a longitude takes W, not ") + h + ")";
                    return false;
                }
                point.angles[angle++] = read->angle;
                ++k;
                break;
            }
            case Slot::AngleFields: {
                double dms[3];
                for (std::size_t part = 0; part < 3; ++part) {
                    const std::size_t at = fieldOf(k + part);
                    const auto value = numberIn(text(at), decimalComma_);
                    if (!value) {
                        why = notANumber(at);
                        return false;
                    }
                    if (part > 0 && !(*value >= 0 && *value < 60)) {
                        why = fieldProblem(at, "is out of range", fields[at]) +
                              " (minutes and seconds are 0 or more and below 60; the sign goes on the degrees)";
                        return false;
                    }
                    dms[part] = *value;
                }
                point.angles[angle++] = DmsAngle{dms[0], dms[1], dms[2]};
                k += 3;
                break;
            }
            case Slot::AngleDecimal:
            case Slot::Number: {
                const auto value = numberIn(field, decimalComma_);
                if (!value) {
                    why = notANumber(index);
                    return false;
                }
                if (slot == Slot::Number) {
                    numbers[number++] = *value;
                } else {
                    point.angles[angle++] = DmsAngle{*value, 0, 0};
                }
                ++k;
                break;
            }
            case Slot::Zone: {
                std::string problem;
                const auto zone = readZoneText(field, problem);
                if (!zone) {
                    why = fieldProblem(index, "is not a zone", fields[index]) + " (" + problem + ")";
                    return false;
                }
                point.zone = *zone;
                ++k;
                break;
            }
        }
    }
    point.easting = numbers[0];
    point.northing = numbers[1];
    return true;
}

std::vector<std::string> resultColumnNames(const Options& options) {
    return descriptorOf(options.command).work(options)->columnNames();
}

void useDecimalComma(std::string& text, std::size_t from) {
    for (std::size_t i = from + 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && isDigit(text[i - 1]) && isDigit(text[i + 1])) text[i] = ',';
    }
}

void LineConverter::writeRefused(const LineFields& fields, std::string& out) const {
    // The point's name rides along where it was read soundly.
    const bool nameReadable = fields.count() > 0 && fields.badlyQuotedField() != 0 &&
                              fields[0].size() < LineFields::maxFieldLength;
    if (options_.id && !options_.append && nameReadable) {
        appendField(out, fields[0], fields.quoted(0));
        out += fields.separator();
    }
    out += '*';
}

}  // namespace tirasol::cli

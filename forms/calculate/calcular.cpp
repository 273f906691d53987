#include "forms/calculate/calcular.h"

#include <array>
#include <cmath>

#include "core/angles.h"
#include "core/number_to_text.h"
#include "core/text_to_number.h"

namespace tirasol::calculate {
namespace {

constexpr std::string_view firstStationRange =
    "El programa requiere datos válidos para la Longitud y Latitud para la primera estación. "
    "Por favor corrija el error e intente de nuevo";
constexpr std::string_view secondStationRange =
    "El programa requiere datos válidos para la Longitud y Latitud para la segunda estación. "
    "Por favor corrija el error e intente de nuevo";

enum class Rule { Latitude, Longitude, MinutesOrSeconds, Missing };

// One row of the table: which numbers it looks at, how, and what it says.
struct Test {
    int field;  // index of t1..t12, counted from 0; for Missing the first of three
    Rule rule;
    Message message;
};

[[nodiscard]] constexpr Test range(int field, Rule rule) {
    return {field, rule, {field < 6 ? firstStationRange : secondStationRange, MessageIcon::Warning, "Error de Datos"}};
}

[[nodiscard]] constexpr Test missing(int field, std::string_view prompt) {
    return {field, Rule::Missing, {prompt, MessageIcon::Error, "Error de Cálculo"}};
}

constexpr std::array<Test, 16> tests{{
    range(0, Rule::Latitude),
    range(1, Rule::MinutesOrSeconds),
    range(2, Rule::MinutesOrSeconds),
    range(3, Rule::Longitude),
    range(4, Rule::MinutesOrSeconds),
    range(5, Rule::MinutesOrSeconds),
    range(6, Rule::Latitude),
    range(7, Rule::MinutesOrSeconds),
    range(8, Rule::MinutesOrSeconds),
    range(9, Rule::Longitude),
    range(10, Rule::MinutesOrSeconds),
    range(11, Rule::MinutesOrSeconds),
    // Each of the three numbers zero, not their sum: a west longitude's
    // negative degrees cancel its minutes and seconds whenever those add up to
    // them (-100 45 55), and such a longitude was typed.
    missing(0, "El programa requiere de la introducción de los valores de la Latitud para la primera estación "
               "para ejecutar el cálculo. Por favor intente de nuevo"),
    missing(3, "El programa requiere de la introducción de los valores de la Longitud para la primera estación "
               "para ejecutar el cálculo. Por favor intente de nuevo"),
    missing(6, "El programa requiere de la introducción de los valores de la Latitud para la segunda estación "
               "para ejecutar el cálculo. Por favor intente de nuevo"),
    missing(9, "El programa requiere de la introducción de los valores de la Longitud para la segunda estación "
               "para ejecutar el cálculo. Por favor intente de nuevo"),
}};

[[nodiscard]] bool holds(const Test& test, const Numbers& n) {
    const double v = n.t[test.field];
    switch (test.rule) {
        case Rule::Latitude: return v >= 90 || v < 0;
        case Rule::Longitude: return v > 0 || v <= -180;
        case Rule::MinutesOrSeconds: return v >= 60 || v < 0;
        case Rule::Missing: return v == 0 && n.t[test.field + 1] == 0 && n.t[test.field + 2] == 0;
    }
    return false;
}

[[nodiscard]] GeoPoint station(const Numbers& n, int first) {
    return {dmsToDegrees({n.t[first], n.t[first + 1], n.t[first + 2]}),
            westDmsToDegrees({n.t[first + 3], n.t[first + 4], n.t[first + 5]})};
}

}  // namespace

Numbers readTexts(const Texts& texts) {
    Numbers numbers;
    for (int i = 0; i < 12; ++i) numbers.t[i] = textToNumber(texts.fields[i]);
    return numbers;
}

Numbers stationNumbers(const DmsAngle (&angles)[4]) {
    Numbers numbers;
    for (std::size_t i = 0; i < 4; ++i) {
        numbers.t[3 * i] = angles[i].degrees;
        numbers.t[3 * i + 1] = angles[i].minutes;
        numbers.t[3 * i + 2] = angles[i].seconds;
    }
    return numbers;
}

std::optional<Message> plainFirstFailedTest(const Numbers& numbers) {
    for (const Test& test : tests) {
        if (holds(test, numbers)) return test.message;
    }
    return std::nullopt;
}

std::optional<Message> firstFailedTest(const Numbers& numbers) {
#pragma GCC unroll 16
    for (const Test& test : tests) {
        if (holds(test, numbers)) return test.message;
    }
    return std::nullopt;
}

namespace {

// The steps from the stations in decimal degrees on: `compute` is the
// distance and azimuth, with the program's π or a slip's.
template <typename Record, typename Compute>
DistanceAzimuth recordDistance(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid,
                               Record&& record, Compute&& compute) {
    record(StepId::firstLatitude, first.latitude);
    record(StepId::firstLongitude, first.longitude);
    record(StepId::secondLatitude, second.latitude);
    record(StepId::secondLongitude, second.longitude);
    record(StepId::semiMajorAxis, ellipsoid.a);
    record(StepId::firstEccentricitySquared, ellipsoid.e2);
    return compute();
}

template <typename Record>
std::variant<Message, Results> calcularWith(const Numbers& numbers, const Ellipsoid& ellipsoid, char decimalMark,
                                            Record&& record) {
    if (const auto failed = firstFailedTest(numbers)) return *failed;

    const GeoPoint first = station(numbers, 0);
    const GeoPoint second = station(numbers, 6);
    // The range tests admit finite numbers only, and every intermediate value
    // of the computation is finite for them; the test below is a safeguard.
    const DistanceAzimuth value = recordDistance(first, second, ellipsoid, record,
                                                 [&] { return geoDistanceAzimuth(first, second, ellipsoid, record); });
    if (!std::isfinite(value.distanceKm) || (value.hasAzimuth && !std::isfinite(value.azimuthDeg))) {
        return outOfRangeMessage;
    }
    return Results{first, second, value, numberToText(value.distanceKm, decimalMark),
                   value.hasAzimuth ? numberToText(value.azimuthDeg, decimalMark) : std::string()};
}

}  // namespace

std::variant<Message, Results> calcular(const Texts& texts, const Ellipsoid& ellipsoid, char decimalMark) {
    return calcularWith(readTexts(texts), ellipsoid, decimalMark, NoWorking{});
}

std::variant<Message, Results> calcular(const Texts& texts, const Ellipsoid& ellipsoid, char decimalMark,
                                        Working& working) {
    return calcularWith(readTexts(texts), ellipsoid, decimalMark, working);
}

std::variant<Message, Results> calcular(const Numbers& numbers, const Ellipsoid& ellipsoid, char decimalMark) {
    return calcularWith(numbers, ellipsoid, decimalMark, NoWorking{});
}

std::variant<Message, Results> calcular(const Numbers& numbers, const Ellipsoid& ellipsoid, char decimalMark,
                                        Working& working) {
    return calcularWith(numbers, ellipsoid, decimalMark, working);
}

void slipWorking(const GeoPoint& first, const GeoPoint& second, const Ellipsoid& ellipsoid, double pi,
                 AngleUnit angles, Working& working) {
    static_cast<void>(recordDistance(first, second, ellipsoid, working, [&] {
        return geoDistanceAzimuth(first, second, ellipsoid, working, pi, angles);
    }));
}

}  // namespace tirasol::calculate

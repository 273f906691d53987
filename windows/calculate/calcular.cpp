#include "windows/calculate/calcular.h"

#include <array>
#include <cmath>

#include "core/conventions.h"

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
    // The sum of the three numbers, not each one: values that cancel count as
    // not entered.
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
        case Rule::Missing: return v + n.t[test.field + 1] + n.t[test.field + 2] == 0;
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

std::optional<Message> firstFailedTest(const Numbers& numbers) {
    for (const Test& test : tests) {
        if (holds(test, numbers)) return test.message;
    }
    return std::nullopt;
}

std::variant<Message, Results> calcular(const Texts& texts, const Ellipsoid& ellipsoid, char decimalMark) {
    return calcular(readTexts(texts), ellipsoid, decimalMark);
}

std::variant<Message, Results> calcular(const Numbers& numbers, const Ellipsoid& ellipsoid, char decimalMark) {
    if (const auto failed = firstFailedTest(numbers)) return *failed;

    // The range tests admit finite numbers only, and every intermediate value
    // of the computation is finite for them; the test below is a safeguard.
    const DistanceAzimuth value = geoDistanceAzimuth(station(numbers, 0), station(numbers, 6), ellipsoid);
    if (!std::isfinite(value.distanceKm) || (value.hasAzimuth && !std::isfinite(value.azimuthDeg))) {
        return outOfRangeMessage;
    }
    return Results{value, numberToText(value.distanceKm, decimalMark),
                   value.hasAzimuth ? numberToText(value.azimuthDeg, decimalMark) : std::string()};
}

}  // namespace tirasol::calculate

#include "forms/latlongtoutm/calcular.h"

#include <array>
#include <cmath>

#include "core/angles.h"
#include "core/geo_to_utm.h"
#include "core/number_to_text.h"
#include "core/rounding.h"
#include "core/text_to_number.h"

namespace tirasol::latlongtoutm {
namespace {

// Each of the three numbers zero, not their sum: a west longitude's negative
// degrees cancel its minutes and seconds whenever those add up to them, as in
// -100 45 55 or -86 30 56, and such a longitude was typed.
[[nodiscard]] constexpr bool notEntered(const DmsAngle& angle) {
    return angle.degrees == 0 && angle.minutes == 0 && angle.seconds == 0;
}

struct Test {
    bool (*holds)(const Numbers&);
    Message message;
};

// Tests 1 and 2 differ only in a trailing blank of the prompt; the blanks of
// the titles are the window's own and are kept.
constexpr std::string_view rangePrompt =
    "Entrada de datos erronea. Verfique por favor sus datos (rangos válidos) e intente nuevamente";

constexpr std::array<Test, 9> tests{{
    {[](const Numbers& n) { return n.latitude.degrees >= 90; },
     {"Entrada de datos errónea. Verifique por favor el valor de la Latitud ", MessageIcon::Error, "Error de Datos "}},
    {[](const Numbers& n) { return n.latitude.degrees < 0; },
     {"Entrada de datos errónea. Verifique por favor el valor de la Latitud", MessageIcon::Error, "Error de Datos "}},
    {[](const Numbers& n) {
         return n.latitude.minutes >= 60 || n.latitude.minutes < 0 || n.latitude.seconds >= 60 ||
                n.latitude.seconds < 0;
     },
     {rangePrompt, MessageIcon::Error, "Error de Datos"}},
    {[](const Numbers& n) { return n.longitude.degrees <= -180; },
     {"Entrada de datos errónea. Verifique por favor el valor de la Longitud", MessageIcon::Error, "Error de Datos"}},
    {[](const Numbers& n) { return n.longitude.degrees > 0; },
     {"El valor de la longitud debe ser negativo", MessageIcon::Error, "Error de Datos"}},
    // Only against 60: negative longitude minutes and seconds pass and move
    // the longitude east.
    {[](const Numbers& n) { return n.longitude.minutes >= 60 || n.longitude.seconds >= 60; },
     {rangePrompt, MessageIcon::Error, "Error de Datos"}},
    // An angle left untyped or emptied reads as 0 0 0; so does the equator.
    {[](const Numbers& n) { return notEntered(n.latitude); },
     {"Error en la entrada de Datos. Por favor teclee los valores de la latitud para proceder al cálculo",
      MessageIcon::Error, "Error de Datos"}},
    {[](const Numbers& n) { return notEntered(n.longitude); },
     {"Error en la entrada de Datos. Por favor teclee los valores de la longitud para proceder al cálculo",
      MessageIcon::Error, "Data Error"}},
    {[](const Numbers& n) { return !n.zonePicked; },
     {"El programa requiere el valor de la zona UTM. Por favor seleccione el valor apropiado", MessageIcon::Warning,
      "Error en la zona UTM"}},
}};

[[nodiscard]] DmsAngle readAngle(const std::string_view (&texts)[3]) {
    return {textToNumber(texts[0]), textToNumber(texts[1]), textToNumber(texts[2])};
}

}  // namespace

Numbers readTexts(const Texts& texts) {
    return {readAngle(texts.latitude), readAngle(texts.longitude), !texts.zone.empty(), textToNumber(texts.zone)};
}

std::optional<Message> firstFailedTest(const Numbers& numbers) {
    for (const Test& test : tests) {
        if (test.holds(numbers)) return test.message;
    }
    return std::nullopt;
}

namespace {

// The steps from the point in decimal degrees to the centimetres shown:
// `project` is the projection, with the program's ingredients or a slip's.
template <typename Record, typename Project>
UtmPoint recordProjection(const GeoPoint& point, double zone, Record&& record, Project&& project) {
    record(StepId::inputLatitude, point.latitude);
    record(StepId::inputLongitude, point.longitude);
    record(StepId::chosenZone, zone);
    const UtmPoint utm = project();
    // Only a field beyond the double range or absurd negative longitude
    // minutes or seconds get here with a result outside the number range.
    if (std::isfinite(utm.easting) && std::isfinite(utm.northing)) {
        record(StepId::shownEasting, roundHalfUp(utm.easting, 2));
        record(StepId::shownNorthing, roundHalfUp(utm.northing, 2));
    }
    return utm;
}

template <typename Record>
std::variant<Message, Results> calcularWith(const Numbers& numbers, char decimalMark, Record&& record) {
    if (const auto failed = firstFailedTest(numbers)) return *failed;

    const GeoPoint point{dmsToDegrees(numbers.latitude), westDmsToDegrees(numbers.longitude)};
    const UtmPoint utm =
        recordProjection(point, numbers.zone, record, [&] { return geoToUtm(point, numbers.zone, record); });
    if (!std::isfinite(utm.easting) || !std::isfinite(utm.northing)) return outOfRangeMessage;
    const double easting = roundHalfUp(utm.easting, 2);
    const double northing = roundHalfUp(utm.northing, 2);
    return Results{point, utm, easting, northing, numberToText(easting, decimalMark),
                   numberToText(northing, decimalMark)};
}

}  // namespace

std::variant<Message, Results> calcular(const Texts& texts, char decimalMark) {
    return calcularWith(readTexts(texts), decimalMark, NoWorking{});
}

std::variant<Message, Results> calcular(const Texts& texts, char decimalMark, Working& working) {
    return calcularWith(readTexts(texts), decimalMark, working);
}

std::variant<Message, Results> calcular(const Numbers& numbers, char decimalMark) {
    return calcularWith(numbers, decimalMark, NoWorking{});
}

std::variant<Message, Results> calcular(const Numbers& numbers, char decimalMark, Working& working) {
    return calcularWith(numbers, decimalMark, working);
}

void slipWorking(const GeoPoint& point, double zone, const Ingredients& ingredients, Working& working) {
    static_cast<void>(
        recordProjection(point, zone, working, [&] { return geoToUtm(point, zone, working, ingredients); }));
}

}  // namespace tirasol::latlongtoutm

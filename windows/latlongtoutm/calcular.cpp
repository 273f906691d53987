#include "windows/latlongtoutm/calcular.h"

#include <array>
#include <cmath>

#include "core/conventions.h"
#include "core/geo_to_utm.h"

namespace tirasol::latlongtoutm {
namespace {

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
    // The plain sum: an angle left untyped, values that cancel, the equator.
    {[](const Numbers& n) { return (n.latitude.degrees + n.latitude.minutes) + n.latitude.seconds == 0; },
     {"Error en la entrada de Datos. Por favor teclee los valores de la latitud para proceder al cálculo",
      MessageIcon::Error, "Error de Datos"}},
    {[](const Numbers& n) { return (n.longitude.degrees + n.longitude.minutes) + n.longitude.seconds == 0; },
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

std::variant<Message, Results> calcular(const Texts& texts, char decimalMark) {
    return calcular(readTexts(texts), decimalMark);
}

std::variant<Message, Results> calcular(const Numbers& numbers, char decimalMark) {
    if (const auto failed = firstFailedTest(numbers)) return *failed;

    const GeoPoint point{dmsToDegrees(numbers.latitude), westDmsToDegrees(numbers.longitude)};
    const UtmPoint utm = geoToUtm(point, numbers.zone);
    // Only a field beyond the double range or absurd negative longitude
    // minutes or seconds get here with a result outside the number range.
    if (!std::isfinite(utm.easting) || !std::isfinite(utm.northing)) return outOfRangeMessage;
    return Results{utm, numberToText(roundHalfUp(utm.easting, 2), decimalMark),
                   numberToText(roundHalfUp(utm.northing, 2), decimalMark)};
}

}  // namespace tirasol::latlongtoutm

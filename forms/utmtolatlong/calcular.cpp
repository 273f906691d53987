#include "forms/utmtolatlong/calcular.h"

#include <array>
#include <cmath>

#include "core/number_to_text.h"
#include "core/text_to_number.h"
#include "core/utm_to_geo.h"

namespace tirasol::utmtolatlong {
namespace {

struct Test {
    bool (*holds)(const Numbers&);
    Message message;
};

// Any easting and northing other than zero pass, negative ones included; the
// first test needs all three inputs missing.
constexpr std::array<Test, 4> tests{{
    {[](const Numbers& n) { return n.easting == 0 && n.northing == 0 && !n.zonePicked; },
     {"El programa requiere de datos para ejecutar el cálculo. Favor de intentar de nuevo", MessageIcon::Error,
      "Error de Datos"}},
    {[](const Numbers& n) { return n.easting == 0; },
     {"Por favor teclee las coordenadas Este en metros", MessageIcon::Warning, "Error de Datos"}},
    {[](const Numbers& n) { return n.northing == 0; },
     {"Por favor teclee las coordenadas Norte en metros", MessageIcon::Warning, "Error de Datos"}},
    {[](const Numbers& n) { return !n.zonePicked; },
     {"Por favor seleccione la zona UTM correspondiente", MessageIcon::Warning, "Error de Datos"}},
}};

[[nodiscard]] bool isFinite(const DmsAngle& angle) {
    return std::isfinite(angle.degrees) && std::isfinite(angle.minutes) && std::isfinite(angle.seconds);
}

}  // namespace

Numbers readTexts(const Texts& texts) {
    return {textToNumber(texts.easting), textToNumber(texts.northing), !texts.zone.empty(), textToNumber(texts.zone)};
}

std::optional<Message> firstFailedTest(const Numbers& numbers) {
    for (const Test& test : tests) {
        if (test.holds(numbers)) return test.message;
    }
    return std::nullopt;
}

namespace {

// The steps from the position read to the decimal degrees: `inverse` is the
// inverse projection, with the program's ingredients or a slip's.
template <typename Record, typename Inverse>
GeoPoint recordInverse(const UtmPoint& utm, Record&& record, Inverse&& inverse) {
    record(StepId::inputEasting, utm.easting);
    record(StepId::inputNorthing, utm.northing);
    record(StepId::chosenZone, utm.zone);
    return inverse();
}

template <typename Record>
std::variant<Message, Results> calcularWith(const Numbers& numbers, Record&& record) {
    if (const auto failed = firstFailedTest(numbers)) return *failed;

    const UtmPoint utm{numbers.easting, numbers.northing, numbers.zone};
    const GeoPoint point = recordInverse(utm, record, [&] { return utmToGeo(utm, record); });
    const DmsAngle latitude = latitudeToDms(point.latitude, record);
    const DmsAngle longitude = longitudeToDms(point.longitude, record);
    // An easting or northing beyond the double range, or one so large that the
    // series overflows, writes nothing.
    if (!isFinite(latitude) || !isFinite(longitude)) return outOfRangeMessage;
    return Results{utm,
                   point,
                   latitude,
                   longitude,
                   numberToText(latitude.degrees),
                   twoDigitText(latitude.minutes),
                   twoDigitText(latitude.seconds),
                   numberToText(longitude.degrees),
                   twoDigitText(longitude.minutes),
                   twoDigitText(longitude.seconds)};
}

}  // namespace

std::variant<Message, Results> calcular(const Texts& texts) { return calcularWith(readTexts(texts), NoWorking{}); }

std::variant<Message, Results> calcular(const Texts& texts, Working& working) {
    return calcularWith(readTexts(texts), working);
}

std::variant<Message, Results> calcular(const Numbers& numbers) { return calcularWith(numbers, NoWorking{}); }

std::variant<Message, Results> calcular(const Numbers& numbers, Working& working) {
    return calcularWith(numbers, working);
}

void slipWorking(const UtmPoint& utm, const Ingredients& ingredients, Working& working) {
    const GeoPoint point = recordInverse(utm, working, [&] { return utmToGeo(utm, working, ingredients); });
    static_cast<void>(latitudeToDms(point.latitude, working));
    static_cast<void>(longitudeToDms(point.longitude, working));
}

}  // namespace tirasol::utmtolatlong

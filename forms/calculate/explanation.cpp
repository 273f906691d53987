#include "forms/calculate/explanation.h"

#include <utility>
#include <variant>

#include "forms/check/check.h"

namespace tirasol::calculate {
namespace {

// What each of Text1..Text12 holds.
constexpr std::string_view fieldNames[12] = {
    "Primera estación, latitud, grados",   "Primera estación, latitud, minutos",
    "Primera estación, latitud, segundos", "Primera estación, longitud, grados",
    "Primera estación, longitud, minutos", "Primera estación, longitud, segundos",
    "Segunda estación, latitud, grados",   "Segunda estación, latitud, minutos",
    "Segunda estación, latitud, segundos", "Segunda estación, longitud, grados",
    "Segunda estación, longitud, minutos", "Segunda estación, longitud, segundos",
};

// The caption of the window's option for the ellipsoid.
[[nodiscard]] std::string ellipsoidName(const Ellipsoid& ellipsoid) {
    if (ellipsoid == wgs84Grs80) return "WGS84 / GRS80";
    if (ellipsoid == clarke1866) return "Clarke 1866";
    return "a = " + stepValueText(ellipsoid.a, Precision::Double) +
           ", e² = " + stepValueText(ellipsoid.e2, Precision::Double);
}

}  // namespace

std::optional<Message> work(const Numbers& numbers, const Ellipsoid& ellipsoid, const working::Wanted& wanted,
                            Worked& worked) {
    working::Explanation& explanation = worked.explanation;
    explanation.clear();
    auto outcome = wanted.steps ? calcular(numbers, ellipsoid, '.', explanation.working)
                                : calcular(numbers, ellipsoid, '.');
    if (auto* message = std::get_if<Message>(&outcome)) return *message;
    worked.results = std::move(std::get<Results>(outcome));
    const Results& results = worked.results;
    if (wanted.exact) {
        compareDistanceAzimuth(results.first, results.second, ellipsoid, results.value,
                               wanted.causes ? Detail::Causes : Detail::Differences, explanation.comparisons);
    }
    return std::nullopt;
}

std::optional<working::Explanation> explain(const Texts& texts, const Ellipsoid& ellipsoid) {
    const Numbers numbers = readTexts(texts);
    Worked worked;
    if (work(numbers, ellipsoid, {}, worked)) return std::nullopt;
    working::Explanation& explanation = worked.explanation;
    explanation.title = "Cálculo: distancia y azimut";
    explanation.fileName = "calculo_distancia_azimut.csv";
    explanation.exactSource =
        "GeographicLib (C. F. F. Karney): geodésica sobre el mismo elipsoide (Geodesic::Inverse), con la "
        "distancia y el azimut en la primera estación.";
    for (std::size_t i = 0; i < std::size(fieldNames); ++i) {
        explanation.input.push_back({fieldNames[i], std::string(texts.fields[i]), numbers.t[i]});
    }
    explanation.input.push_back({"Elipsoide", ellipsoidName(ellipsoid), std::nullopt});
    explanation.check = check::workingCheck(numbers, ellipsoid);
    return std::move(worked.explanation);
}

}  // namespace tirasol::calculate

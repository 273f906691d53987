#include "forms/utmtolatlong/explanation.h"

#include <utility>

#include "forms/check/check.h"
#include "forms/common/frames.h"

namespace tirasol::utmtolatlong {

std::optional<Message> work(const Numbers& numbers, const working::Wanted& wanted, Worked& worked) {
    working::Explanation& explanation = worked.explanation;
    explanation.clear();
    auto outcome = wanted.steps ? calcular(numbers, explanation.working) : calcular(numbers);
    if (auto* message = std::get_if<Message>(&outcome)) return *message;
    worked.results = std::move(std::get<Results>(outcome));
    const Results& r = worked.results;
    if (wanted.exact) {
        explanation.comparisons =
            wanted.causes ? compareUtmToGeo(r.utm, r.point, r.latitude, r.longitude)
                          : compareUtmToGeoWritten(r.utm, r.point, r.latitude, r.longitude, !wanted.computedCompared);
    }
    // After the results: k and γ at the latitude and longitude found, beside
    // the exact values at the position.
    if (wanted.factors) {
        GridFactors exact;
        ExactSource source{};
        if (wanted.exact) static_cast<void>(exactUtmToGeo(r.utm, exact, &source));
        worked.factors = explainFactors(explanation, r.point, numbers.zone, wanted, exact, source);
    }
    return std::nullopt;
}

std::optional<working::Explanation> explain(const Texts& texts) {
    const Numbers numbers = readTexts(texts);
    Worked worked;
    if (work(numbers, {}, worked)) return std::nullopt;
    working::Explanation& explanation = worked.explanation;
    explanation.title = "Cálculo: de UTM a Latitud/Longitud";
    explanation.fileName = "calculo_utm_latlong.csv";
    explanation.exactSource =
        "GeographicLib (C. F. F. Karney): inversa exacta de la proyección transversa de Mercator con k0 = 0.9996 "
        "sobre el elipsoide Clarke 1866 del programa.";
    explanation.input = {
        {"Este (metros)", std::string(texts.easting), numbers.easting},
        {"Norte (metros)", std::string(texts.northing), numbers.northing},
        {"Zona UTM", std::string(texts.zone), numbers.zone},
    };
    explanation.check = check::workingCheck(numbers);
    return std::move(worked.explanation);
}

}  // namespace tirasol::utmtolatlong

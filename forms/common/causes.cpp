#include "forms/common/causes.h"

#include <cmath>

#include "core/number_to_text.h"
#include "core/rounding.h"
#include "core/zones.h"

namespace tirasol {
namespace {

// A number in a sentence: rounded half up to `places` decimals, written as the
// windows write numbers.
[[nodiscard]] std::string sentenceNumber(double value, int places) {
    return numberToText(roundHalfUp(value, places));
}

[[nodiscard]] std::string_view quadrantName(Quadrant quadrant) {
    switch (quadrant) {
        case Quadrant::NorthEast: return "noreste";
        case Quadrant::SouthEast: return "sureste";
        case Quadrant::SouthWest: return "suroeste";
        case Quadrant::NorthWest: return "noroeste";
    }
    return {};
}

[[nodiscard]] std::string farFromOrigin(const Cause& cause) {
    return "El punto está a " + sentenceNumber(cause.amount, 2) + "° del meridiano de origen de la zona, más de los " +
           numberToText(causeFarFromOriginDegrees) +
           "° de media zona: ahí la serie de la proyección pierde exactitud.";
}

[[nodiscard]] std::string singlePrecision(Quantity quantity, const Cause& cause) {
    const std::string_view what = quantity == Quantity::Easting ? "El este" : "El norte";
    return std::string(what) + " se guarda en precisión simple, que a esta magnitud avanza en pasos de " +
           numberToText(cause.amount) + " m; con el redondeo al centímetro eso explica hasta " +
           numberToText(singlePrecisionReach(cause.amount)) + " m.";
}

[[nodiscard]] std::string utmPi(const Cause& cause) {
    return "Con π = 3.1415927 al pasar de radianes a grados, la latitud sale menor en " +
           sentenceNumber(cause.amount * 1e8, 2) + "×10⁻⁸ de su valor" +
           (std::isfinite(cause.metres) ? ": " + sentenceNumber(cause.metres, 3) + " m aquí." : ".");
}

[[nodiscard]] std::string secondsCut(Quantity quantity, const Cause& cause) {
    const std::string_view angle = quantity == Quantity::ShownLatitude ? "latitud" : "longitud";
    const std::string ground = std::isfinite(cause.metres)
                                   ? " (" + sentenceNumber(std::fabs(cause.metres), 2) + " m sobre el terreno)"
                                   : std::string();
    return "Los segundos se truncan, no se redondean: la " + std::string(angle) + " mostrada descarta " +
           sentenceNumber(cause.amount, 5) + "″ de la calculada" + ground + ".";
}

}  // namespace

std::string_view quantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::Easting: return "Este";
        case Quantity::Northing: return "Norte";
        case Quantity::ComputedLatitude: return "Latitud calculada";
        case Quantity::ComputedLongitude: return "Longitud calculada";
        case Quantity::ShownLatitude: return "Latitud mostrada (g m s)";
        case Quantity::ShownLongitude: return "Longitud mostrada (g m s)";
        case Quantity::Distance: return "Distancia";
        case Quantity::Azimuth: return "Azimut";
    }
    return {};
}

std::string causeSentence(const Comparison& comparison) {
    const Cause& cause = comparison.cause;
    switch (cause.kind) {
        case Cause::Kind::None: return {};
        case Cause::Kind::SinglePrecision: return singlePrecision(comparison.quantity, cause);
        case Cause::Kind::FarFromOrigin: return farFromOrigin(cause);
        case Cause::Kind::UtmPi: return utmPi(cause);
        case Cause::Kind::SecondsCut: return secondsCut(comparison.quantity, cause);
        case Cause::Kind::Sphere:
            return "La distancia se mide sobre una esfera de radio R = " + sentenceNumber(cause.amount, 2) +
                   " m (el radio medio de Gauss en la latitud media), no sobre el elipsoide.";
        case Cause::Kind::SphericalAzimuth:
            return "El azimut se calcula sobre la esfera (fórmula de la cotangente), no sobre el elipsoide.";
        case Cause::Kind::NoAzimuth:
            return "El programa no da azimut cuando las latitudes o las longitudes son iguales.";
        case Cause::Kind::OtherQuadrant:
            return "El azimut verdadero cae en el cuadrante " + std::string(quadrantName(cause.trueQuadrant)) +
                   ", pero la regla del programa, que decide norte o sur sólo por las latitudes y este u oeste por "
                   "las longitudes, lo pone en el " +
                   std::string(quadrantName(cause.ruleQuadrant)) + ".";
    }
    return {};
}

std::string_view exactSourceSentence(ExactSource source) {
    switch (source) {
        case ExactSource::KruegerSeries:
            return "GeographicLib TransverseMercator: la serie de Krüger de sexto orden, con un error de 5 nm a lo "
                   "sumo a menos de 35° del meridiano de origen.";
        case ExactSource::ExactProjection:
            return "GeographicLib TransverseMercatorExact: la proyección exacta, con un error de 8 nm a lo sumo en "
                   "todo el elipsoide (el punto está a más de 35° del meridiano de origen, fuera del alcance de la "
                   "serie).";
        case ExactSource::Geodesic:
            return "GeographicLib Geodesic: la geodésica sobre el elipsoide, con un error de unos 15 nm.";
    }
    return {};
}

}  // namespace tirasol

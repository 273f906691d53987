#include "forms/common/frames.h"

#include <cmath>
#include <string>

#include "core/number_to_text.h"

#include "core/datum_shift.h"
#include "exact/today_frame.h"

namespace tirasol {
namespace {

// A translation's component with its sign: "−12", "+130".
[[nodiscard]] std::string signedText(double metres) {
    return (metres < 0 ? "−" : "+") + numberToText(std::fabs(metres));
}

}  // namespace

std::string shiftTranslationText() {
    return "traslación geocéntrica (" + signedText(epsg1187.tX) + ", " + signedText(epsg1187.tY) + ", " +
           signedText(epsg1187.tZ) + ") m";
}

std::string shiftAreaText(std::string_view to, std::string_view north, std::string_view west) {
    return numberToText(epsg1187.south) + std::string(to) + numberToText(epsg1187.north) + std::string(north) +
           numberToText(-epsg1187.west) + std::string(to) + numberToText(-epsg1187.east) + std::string(west);
}

std::string_view shiftNote() {
    static const std::string note = std::string(epsg1187.code) + ", " + std::string(epsg1187.name) +
                                    ", México en tierra: " + shiftTranslationText() + "; exactitud declarada " +
                                    numberToText(epsg1187.accuracyMetres) + " m";
    return note;
}

working::Section factorsSection(const GeoPoint& point, double zone, GridFactors& factors) {
    working::Section section{factorsCaption, {},
                             "Snyder (1987), ecuación (8-11), para k; para γ, Redfearn, J. C. B. (1948). Transverse "
                             "Mercator formulae. Empire Survey Review 9(69), 318–322, hasta A⁵.",
                             {}};
    factors = gridFactors(point, zone, section.working);
    return section;
}

GridFactors explainFactors(working::Explanation& explanation, const GeoPoint& point, double zone,
                           const working::Wanted& wanted, const GridFactors& exact, ExactSource source) {
    GridFactors factors;
    if (wanted.steps) {
        explanation.sections.push_back(factorsSection(point, zone, factors));
    } else {
        factors = gridFactors(point, zone);
    }
    if (wanted.exact) {
        for (Comparison& comparison : compareGridFactors(point, zone, factors, exact, source,
                                                         wanted.causes ? Detail::Causes : Detail::Differences)) {
            explanation.comparisons.push_back(std::move(comparison));
        }
    }
    return factors;
}

UtmPoint wgs84Utm(const GeoPoint& point, double zone, Working* working) {
    const UtmPoint utm = frameGeoToUtm(point, zone, wgs84).utm;
    if (working != nullptr) {
        (*working)(StepId::wgs84Easting, utm.easting);
        (*working)(StepId::wgs84Northing, utm.northing);
    }
    return utm;
}

double gridShift(const UtmPoint& nad27, const UtmPoint& today, Working* working) {
    const double dE = today.easting - nad27.easting;
    const double dN = today.northing - nad27.northing;
    const double distance = std::sqrt(dE * dE + dN * dN);
    if (working != nullptr) {
        (*working)(StepId::gridShiftEasting, dE);
        (*working)(StepId::gridShiftNorthing, dN);
        (*working)(StepId::gridShiftDistance, distance);
    }
    return distance;
}

working::Section wgs84Section(const GeoPoint& nad27, const UtmPoint& shownNad27) {
    static const std::string source =
        std::string(epsg1187.code) + ", «" + std::string(epsg1187.name) + "», México en tierra: " +
        shiftTranslationText() + ", exactitud declarada " + numberToText(epsg1187.accuracyMetres) +
        " m; fórmulas de IOGP, Guidance Note 7-2, métodos 9602 y 9603, y Bowring, B. R. (1976), Survey Review "
        "23(181), 323–327; UTM en WGS 84 con GeographicLib TransverseMercator (Karney, 2011).";
    static const std::string outside = "El punto está fuera del área de uso de " + std::string(epsg1187.code) +
                                       " (México en tierra: " + shiftAreaText("° a ", "° N, ", "° O") +
                                       "): ahí la traslación no da la diferencia entre los marcos.";
    working::Section section{wgs84Caption, {}, source, {}};
    const GeoPoint shifted = shiftDatum(nad27, Frame::Nad27, section.working);
    const UtmPoint utm = wgs84Utm(shifted, shownNad27.zone, &section.working);
    static_cast<void>(gridShift(shownNad27, utm, &section.working));
    section.working(StepId::shiftAccuracy, epsg1187.accuracyMetres);
    // The translation was fitted to Mexico's stations; elsewhere it says
    // nothing of the frames' difference.
    if (!insideShiftArea(nad27)) {
        section.note = outside;
    }
    return section;
}

}  // namespace tirasol

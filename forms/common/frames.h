// The sections a conversion's working gains after its results: the point
// scale factor and grid convergence at the point, and the same point in
// today's frame (WGS 84) beside its NAD27 position. No widgets; the batch
// tool's datum command takes the same steps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/grid_factors.h"
#include "core/types.h"
#include "core/working.h"
#include "exact/comparison.h"
#include "forms/common/sheet.h"

namespace tirasol {

inline constexpr std::string_view factorsCaption = "Factor de escala y convergencia";
inline constexpr std::string_view wgs84Caption = "El mismo punto en WGS 84 (ITRF2008)";

// EPSG:1187's facts (core/datum_shift.h) in words. Its translation:
// "traslación geocéntrica (−12, +130, +190) m".
[[nodiscard]] std::string shiftTranslationText();
// Its area of use, south to north then west to east, with the words between:
// shiftAreaText("° a ", "° N, ", "° O") gives "14.51° a 32.72° N, 118.47° a
// 86.68° O".
[[nodiscard]] std::string shiftAreaText(std::string_view to, std::string_view north, std::string_view west);
// The operation in one sentence, said once after a working that used it.
[[nodiscard]] std::string_view shiftNote();

// The steps of k and γ at a point of a zone, computed by their series.
[[nodiscard]] working::Section factorsSection(const GeoPoint& point, double zone, GridFactors& factors);

// k and γ at a point of a zone by their series, into an explanation: their
// steps as a section where the steps are wanted, and beside `exact` (given by
// GeographicLib's `source`) where the exact values are.
[[nodiscard]] GridFactors explainFactors(working::Explanation& explanation, const GeoPoint& point, double zone,
                                         const working::Wanted& wanted, const GridFactors& exact,
                                         ExactSource source);

// A point's UTM position on WGS 84 in a zone (GeographicLib's Krüger
// series), its easting and northing kept in `working` where one is given.
[[nodiscard]] UtmPoint wgs84Utm(const GeoPoint& point, double zone, Working* working = nullptr);

// How far apart two UTM positions of one zone lie on the grid, metres:
// √(ΔE² + ΔN²), WGS 84's minus NAD27's, the differences kept in `working`
// where one is given.
[[nodiscard]] double gridShift(const UtmPoint& nad27, const UtmPoint& today, Working* working = nullptr);

// The NAD27 point shifted to WGS 84 with EPSG:1187, its UTM on WGS 84 in the
// zone, how far that lies from the NAD27 position shown, and the
// operation's stated accuracy; a note where the point lies outside the
// operation's area of use.
[[nodiscard]] working::Section wgs84Section(const GeoPoint& nad27, const UtmPoint& shownNad27);

}  // namespace tirasol

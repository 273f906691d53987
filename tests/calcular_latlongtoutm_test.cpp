// "Calcular" of the geographic-to-UTM window: the nine tests in their order,
// their exact messages, and the texts written on success.
#include "forms/latlongtoutm/calcular.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/geo_to_utm.h"
#include "core/number_to_text.h"
#include "core/rounding.h"

namespace tirasol::latlongtoutm {
namespace {

// The six angle fields and the zone, as typed.
struct Fields {
    // "00" in every angle field, as in a fresh window; an empty zone means no zone was picked.
    std::string latitude[3] = {"00", "00", "00"};
    std::string longitude[3] = {"00", "00", "00"};
    std::string zone;

    // Builds Texts from the latitude's three fields, then the longitude's three, then the zone.
    [[nodiscard]] Texts texts() const {
        return {{latitude[0], latitude[1], latitude[2]}, {longitude[0], longitude[1], longitude[2]}, zone};
    }
};

// Takes the seven texts in window order: latitude degrees, minutes and seconds, then the same for
// longitude, then the zone.
Fields typed(std::string lat0, std::string lat1, std::string lat2, std::string lon0, std::string lon1,
             std::string lon2, std::string zone) {
    return {{lat0, lat1, lat2}, {lon0, lon1, lon2}, zone};
}

// The typical point, every test passing.
Fields typical() { return typed("24", "30", "0", "-104", "40", "0", "  13"); }

// The texts are compared byte for byte, so the trailing blanks in this prompt and title are what
// tell it apart from latitudeNegative.
const Message latitudeHigh{"Entrada de datos errónea. Verifique por favor el valor de la Latitud ", MessageIcon::Error,
                           "Error de Datos "};
const Message latitudeNegative{"Entrada de datos errónea. Verifique por favor el valor de la Latitud",
                               MessageIcon::Error, "Error de Datos "};
const Message minutesSeconds{
    "Entrada de datos erronea. Verfique por favor sus datos (rangos válidos) e intente nuevamente", MessageIcon::Error,
    "Error de Datos"};
const Message longitudeLow{"Entrada de datos errónea. Verifique por favor el valor de la Longitud", MessageIcon::Error,
                           "Error de Datos"};
// Test 5 has its own short prompt, while tests 3 and 6 share minutesSeconds.
const Message longitudePositive{"El valor de la longitud debe ser negativo", MessageIcon::Error, "Error de Datos"};
const Message latitudeMissing{
    "Error en la entrada de Datos. Por favor teclee los valores de la latitud para proceder al cálculo",
    MessageIcon::Error, "Error de Datos"};
// This message's title differs from the titles of the other messages in this window, and the tests
// require exactly that title.
const Message longitudeMissing{
    "Error en la entrada de Datos. Por favor teclee los valores de la longitud para proceder al cálculo",
    MessageIcon::Error, "Data Error"};
// A missing zone shows a warning, where every other refusal here shows an error.
const Message zoneMissing{"El programa requiere el valor de la zona UTM. Por favor seleccione el valor apropiado",
                          MessageIcon::Warning, "Error en la zona UTM"};

// One parameterised case: the seven texts, the message expected and a label naming the test and
// the reason.
struct RefusalCase {
    Fields fields;
    Message expected;
    const char* why;
};

// Lets gtest print a failing parameter by its label.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.why; }

class LatLongToUtmRefusal : public testing::TestWithParam<RefusalCase> {};

// A press must refuse with exactly the expected prompt, icon and title; firstFailedTest is then
// checked against the same message.
TEST_P(LatLongToUtmRefusal, ShowsTheFirstTestThatHolds) {
    const RefusalCase& c = GetParam();
    SCOPED_TRACE(c.why);
    // With '.' as the mark, "30,5" and similar texts stop at the comma.
    const auto outcome = calcular(c.fields.texts(), '.');
    ASSERT_TRUE(std::holds_alternative<Message>(outcome)) << "computed instead of refusing";
    const Message& shown = std::get<Message>(outcome);
    EXPECT_EQ(shown.prompt, c.expected.prompt);
    EXPECT_EQ(shown.icon, c.expected.icon);
    EXPECT_EQ(shown.title, c.expected.title);
    // firstFailedTest alone gives the same answer as the whole press.
    EXPECT_EQ(firstFailedTest(readTexts(c.fields.texts())), std::optional<Message>(c.expected));
}

// Tests 1 to 9 are checked one at a time, then combined so that the lower-numbered test wins.
// Range tests 1 to 6 come before the missing-value tests 7 and 8, and those come before the zone
// test 9. For example, a fresh window passes 1 to 6 and stops at 7 before the empty zone is looked
// at.
INSTANTIATE_TEST_SUITE_P(
    Tests, LatLongToUtmRefusal,
    testing::Values(
        // Each test on its own, the other fields valid.
        RefusalCase{typed("90", "00", "00", "-104", "40", "0", "  13"), latitudeHigh, "1: latitude degrees 90"},
        RefusalCase{typed("1e999", "00", "00", "-104", "40", "0", "  13"), latitudeHigh,
                    "1: latitude degrees beyond the double range"},
        RefusalCase{typed("-1", "30", "00", "-104", "40", "0", "  13"), latitudeNegative, "2: negative latitude"},
        RefusalCase{typed("24", "60", "00", "-104", "40", "0", "  13"), minutesSeconds, "3: latitude minutes 60"},
        RefusalCase{typed("24", "-1", "00", "-104", "40", "0", "  13"), minutesSeconds,
                    "3: negative latitude minutes"},
        RefusalCase{typed("24", "30", "60", "-104", "40", "0", "  13"), minutesSeconds, "3: latitude seconds 60"},
        RefusalCase{typed("24", "30", "-1", "-104", "40", "0", "  13"), minutesSeconds, "3: latitude seconds -1"},
        RefusalCase{typed("24", "-1e999", "0", "-104", "40", "0", "  13"), minutesSeconds,
                    "3: latitude minutes -1e999"},
        RefusalCase{typed("24", "30", "0", "-180", "00", "0", "  13"), longitudeLow, "4: longitude degrees -180"},
        RefusalCase{typed("24", "30", "0", "-1e999", "00", "0", "  13"), longitudeLow,
                    "4: longitude degrees -1e999"},
        RefusalCase{typed("24", "30", "0", "5", "00", "0", "  13"), longitudePositive, "5: longitude degrees 5"},
        RefusalCase{typed("24", "30", "0", "1e999", "00", "0", "  13"), longitudePositive,
                    "5: longitude degrees 1e999"},
        RefusalCase{typed("24", "30", "0", "-104", "60", "0", "  13"), minutesSeconds, "6: longitude minutes 60"},
        RefusalCase{typed("24", "30", "0", "-104", "40", "60", "  13"), minutesSeconds, "6: longitude seconds 60"},
        RefusalCase{typed("24", "30", "0", "-104", "1e999", "0", "  13"), minutesSeconds,
                    "6: longitude minutes 1e999"},
        RefusalCase{typed("0", "0", "0", "-104", "40", "0", "  13"), latitudeMissing, "7: the equator is refused"},
        RefusalCase{typed("24", "30", "0", "", "abc", "-0", "  13"), longitudeMissing,
                    "8: emptied, letters and -0 read as 0 0 0"},
        RefusalCase{typed("24", "30", "0", "-104", "40", "0", ""), zoneMissing, "9: no zone picked"},
        // Order effects.
        RefusalCase{Fields{}, latitudeMissing, "fresh window: all \"00\", no zone: tests 1 to 6 pass, 7 holds"},
        RefusalCase{typed("24", "30", "0", "00", "00", "00", ""), longitudeMissing,
                    "latitude typed, longitude left at 00: test 8 before the zone"},
        RefusalCase{typed("90", "60", "60", "5", "60", "60", ""), latitudeHigh, "everything wrong: test 1 first"},
        RefusalCase{typed("-5", "60", "0", "-104", "40", "0", "  13"), latitudeNegative, "test 2 before test 3"},
        RefusalCase{typed("24", "60", "0", "-180", "40", "0", "  13"), minutesSeconds, "test 3 before test 4"},
        RefusalCase{typed("00", "00", "00", "5", "00", "00", ""), longitudePositive,
                    "range tests before the missing-value tests"},
        RefusalCase{typed("abc", "", "x", "-104", "40", "0", "  13"), latitudeMissing,
                    "letters and empty fields read as 0"}));

// ---------------------------------------------------------------------------
// Accepted entries

Results accepted(const Fields& fields, char decimalMark = '.') {
    // A refusal records a failure showing its prompt and returns default Results, so the later
    // checks fail as well instead of reading an absent result.
    const auto outcome = calcular(fields.texts(), decimalMark);
    if (const auto* message = std::get_if<Message>(&outcome)) {
        ADD_FAILURE() << "refused: " << message->prompt;
        return {};
    }
    return std::get<Results>(outcome);
}

// 24° 30' N, 104° 40' W in zone 13. The easting 533772.125 is rounded half up to two decimals and
// written as "533772.13".
TEST(LatLongToUtm, TypicalPoint) {
    // Reference script: forward 24.5 -104.66666666666667 13.
    const Results r = accepted(typical());
    EXPECT_EQ(r.utm.easting, 533772.125);
    EXPECT_EQ(r.utm.northing, 2709470.75);
    EXPECT_EQ(r.utm.zone, 13);
    EXPECT_EQ(r.text4, "533772.13");
    EXPECT_EQ(r.text5, "2709470.75");
}

// Only the decimal mark changes; the digits match the '.' case.
TEST(LatLongToUtm, DecimalCommaLocale) {
    const Results r = accepted(typical(), ',');
    EXPECT_EQ(r.text4, "533772,13");
    EXPECT_EQ(r.text5, "2709470,75");
}

// In zone 13 the central meridian is -183 + 6 × 13 = -105°, so the easting is exactly 500000. Its
// decimals are all zero and are dropped from the text.
TEST(LatLongToUtm, OriginMeridianShowsTheFalseEasting) {
    const Results r = accepted(typed("24", "30", "0", "-105", "0", "0", "  13"));
    EXPECT_EQ(r.text4, "500000");
}

// The comma ends the number, so the seconds are 30 and the latitude is 24 + 30.5/60 = 24.508333….
TEST(LatLongToUtm, CommaEndsTheNumber) {
    // '30,5' seconds read as 30: 24° 30' 30" N. Reference: forward 24.508333333333333 -104.66666666666667 13.
    const Results r = accepted(typed("24", "30", "30,5", "-104", "40", "0", "  13"));
    EXPECT_EQ(r.utm.easting, 533769.875);
    EXPECT_EQ(r.utm.northing, 2710393.25);
    EXPECT_EQ(r.text4, "533769.88");
}

// Minutes count against the degrees' magnitude: -(100 + (-30)/60) = -(100 - 0.5) = -99.5°, which
// lies in zone 14.
TEST(LatLongToUtm, NegativeLongitudeMinutesMoveEast) {
    // -100° -30' is projected as -99.5°. Reference: forward 24.5 -99.5 14.
    const Results r = accepted(typed("24", "30", "0", "-100", "-30", "0", "  14"));
    EXPECT_EQ(r.utm.easting, 449341.59375);
    EXPECT_EQ(r.utm.northing, 2709521.5);
    EXPECT_EQ(r.text4, "449341.59");
    EXPECT_EQ(r.text5, "2709521.5");
}

// A longitude whose minutes and seconds add up to its degrees is typed, and
// is converted: "not entered" means all three numbers zero.
TEST(LatLongToUtm, LongitudesWhoseNumbersSumToZeroAreConverted) {
    // The expected eastings and northings are single-precision values; the texts round them half
    // up, for example 321130.4375 to "321130.44" and 549082.375 to "549082.38". A northing of
    // 2709516.0 is written "2709516", without decimals.
    const struct {
        Fields fields;
        double easting, northing;  // single precision, as geoToUtm gives them
        const char* text4;
        const char* text5;
        const char* why;
    } cases[] = {
        // Reference: forward 24.5 -100.76527777777778 14 (TransverseMercatorProj: 321130.434 m E).
        {typed("24", "30", "0", "-100", "45", "55", "  14"), 321130.4375, 2710572.75, "321130.44", "2710572.75",
         "-100 + 45 + 55 = 0"},
        // Reference: forward 24.5 -86.51555555555555 16 (TransverseMercatorProj: 549082.356 m E).
        {typed("24", "30", "0", "-86", "30", "56", "  16"), 549082.375, 2709516.0, "549082.38", "2709516",
         "-86 + 30 + 56 = 0"},
        // Reference: forward 24.5 -107.86555555555556 13 (TransverseMercatorProj: 209593.411 m E).
        {typed("24", "30", "0", "-107", "51", "56", "  13"), 209593.40625, 2712443.25, "209593.41", "2712443.25",
         "-107 + 51 + 56 = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Results r = accepted(c.fields);
        EXPECT_EQ(r.utm.easting, c.easting);
        EXPECT_EQ(r.utm.northing, c.northing);
        EXPECT_EQ(r.text4, c.text4);
        EXPECT_EQ(r.text5, c.text5);
    }
    // Near Greenwich too: -1° 1' 0" is -1.0167°.
    const Results small = accepted(typed("24", "30", "0", "-1", "1", "0", "  18"));
    const UtmPoint expected = geoToUtm({24.5, -(1 + 1.0 / 60)}, 18);
    EXPECT_EQ(small.utm.easting, expected.easting);
    EXPECT_EQ(small.utm.northing, expected.northing);
}

// Each point lies just inside a limit that the refusal cases cross. The window must project
// exactly the degrees listed, so the result is checked against geoToUtm for that point.
TEST(LatLongToUtm, BoundaryValuesAccepted) {
    const struct {
        Fields fields;
        GeoPoint point;  // what the window must project
        const char* why;
    } cases[] = {
        {typed("89", "59", "59.99", "-104", "40", "0", "  13"), {89 + (59 + 59.99 / 60) / 60, -(104 + 2.0 / 3)},
         "latitude just below 90°"},
        {typed("24", "59.5", "0", "-104", "40", "0", "  13"), {24 + 59.5 / 60, -(104 + 2.0 / 3)},
         "latitude minutes 59.5"},
        {typed("24", "30", "0", "-179", "0", "0", "  10"), {24.5, -179}, "longitude degrees -179"},
        {typed("24", "30", "0", "0", "30", "0", "  18"), {24.5, -0.5}, "0° 30' is -0.5°"},
        {typed("24", "30", "0", "-104", "59", "59.99", "  13"), {24.5, -(104 + (59 + 59.99 / 60) / 60)},
         "longitude minutes and seconds just below 60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Results r = accepted(c.fields);
        // The zone is taken from the window's own result, so only the angle reading is under test
        // here.
        const UtmPoint expected = geoToUtm(c.point, r.utm.zone);
        EXPECT_EQ(r.utm.easting, expected.easting);
        EXPECT_EQ(r.utm.northing, expected.northing);
        // The expected text goes through the same chain as the window: half-up rounding to two
        // decimals, then numberToText.
        EXPECT_EQ(r.text4, numberToText(roundHalfUp(expected.easting, 2)));
    }
}

// Very large negative minutes or seconds pass every input test yet push the projection past the
// number range, and a zone of 1e999 does the same. Each of these must give outOfRangeMessage and
// no texts at all.
TEST(LatLongToUtm, OutOfRangeComputationIsRefused) {
    // Negative longitude minutes or seconds pass every test; absurd ones push
    // the series past the number range. Never "inf" or "nan" in a field.
    const struct {
        Fields fields;
        const char* why;
    } cases[] = {
        {typed("24", "30", "0", "-104", "-1e40", "0", "  13"), "minutes -1e40"},
        {typed("24", "30", "0", "-104", "-1e999", "0", "  13"), "minutes -1e999"},
        {typed("24", "30", "0", "-104", "0", "-1e999", "  13"), "seconds -1e999"},
        {typed("24", "30", "0", "-104", "40", "0", "1e999"), "zone 1e999"},
    };
    // A refusal here must be exactly outOfRangeMessage, not one of the nine input messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto outcome = calcular(c.fields.texts(), '.');
        ASSERT_TRUE(std::holds_alternative<Message>(outcome));
        EXPECT_EQ(std::get<Message>(outcome), outOfRangeMessage);
    }
}

}  // namespace
}  // namespace tirasol::latlongtoutm

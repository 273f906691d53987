// "Calcular" of the UTM-to-geographic window: the four tests in their order,
// their exact messages, and the six texts written on success.
#include "forms/utmtolatlong/calcular.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace tirasol::utmtolatlong {
namespace {

const Message noData{"El programa requiere de datos para ejecutar el cálculo. Favor de intentar de nuevo",
                     MessageIcon::Error, "Error de Datos"};
const Message noEasting{"Por favor teclee las coordenadas Este en metros", MessageIcon::Warning, "Error de Datos"};
const Message noNorthing{"Por favor teclee las coordenadas Norte en metros", MessageIcon::Warning, "Error de Datos"};
const Message noZone{"Por favor seleccione la zona UTM correspondiente", MessageIcon::Warning, "Error de Datos"};

struct RefusalCase {
    const char* easting;
    const char* northing;
    const char* zone;
    Message expected;
    const char* why;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.why; }

class UtmToLatLongRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(UtmToLatLongRefusal, ShowsTheFirstTestThatHolds) {
    const RefusalCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const Texts texts{c.easting, c.northing, c.zone};
    const auto outcome = calcular(texts);
    ASSERT_TRUE(std::holds_alternative<Message>(outcome)) << "computed instead of refusing";
    const Message& shown = std::get<Message>(outcome);
    EXPECT_EQ(shown.prompt, c.expected.prompt);
    EXPECT_EQ(shown.icon, c.expected.icon);
    EXPECT_EQ(shown.title, c.expected.title);
    EXPECT_EQ(firstFailedTest(readTexts(texts)), std::optional<Message>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Tests, UtmToLatLongRefusal,
    testing::Values(
        RefusalCase{"0.0000", "0.0000", "", noData, "fresh window: nothing typed, no zone (error icon)"},
        RefusalCase{"", "abc", "", noData, "empty and letters count as zero"},
        RefusalCase{"0.0000", "0.0000", "   13", noEasting, "zone picked, both zero: message 1 needs all three"},
        RefusalCase{"0", "2709470.75", "   13", noEasting, "easting exactly 0"},
        RefusalCase{"500000", "0.0000", "", noNorthing, "easting typed, northing zero, no zone"},
        RefusalCase{"500000", "0", "   13", noNorthing, "a point on the equator is refused"},
        RefusalCase{"0.0000", "2709470.75", "", noEasting, "northing typed only: easting first"},
        RefusalCase{"500000", "2709470.75", "", noZone, "both typed, no zone"}));

Results accepted(const Texts& texts) {
    const auto outcome = calcular(texts);
    if (const auto* message = std::get_if<Message>(&outcome)) {
        ADD_FAILURE() << "refused: " << message->prompt;
        return {};
    }
    return std::get<Results>(outcome);
}

struct OutputCase {
    const char* easting;
    const char* northing;
    const char* zone;
    const char* texts[6];  // Text1, Text2, Text3, Text7, Text8, Text9
    const char* why;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.why; }

class UtmToLatLongOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(UtmToLatLongOutput, WritesDegreesAndTwoDigitMinutesSeconds) {
    const OutputCase& c = GetParam();
    SCOPED_TRACE(c.why);
    const Results r = accepted({c.easting, c.northing, c.zone});
    EXPECT_EQ(r.text1, c.texts[0]);
    EXPECT_EQ(r.text2, c.texts[1]);
    EXPECT_EQ(r.text3, c.texts[2]);
    EXPECT_EQ(r.text7, c.texts[3]);
    EXPECT_EQ(r.text8, c.texts[4]);
    EXPECT_EQ(r.text9, c.texts[5]);
}

// Reference: tools/reference/tirasol_reference.py inverse E N ZONE
INSTANTIATE_TEST_SUITE_P(
    Points, UtmToLatLongOutput,
    testing::Values(
        OutputCase{"500000", "2709470.75", "   13", {"24", "30", "01", "-105", "00", "00"},
                   "on the origin meridian: -105 00 00"},
        OutputCase{"500000", "1600000", "  13", {"14", "28", "24", "-105", "00", "00"},
                   "two-blank zone text reads the same"},
        OutputCase{"533772.13", "2709470.75", "   13", {"24", "30", "00", "-104", "39", "59"},
                   "the typical point back: seconds cut, 40' shows as 39' 59\""},
        OutputCase{"431234.56", "2345678.9", "   14", {"21", "12", "45", "-99", "39", "45"},
                   "west of the meridian: negative degrees, positive minutes and seconds"},
        OutputCase{"612345.67", "3456789.01", "   12", {"31", "14", "29", "-109", "49", "12"},
                   "east of the meridian"},
        OutputCase{"500000", "553000", "   13", {"5", "00", "12", "-105", "00", "00"},
                   "5 degrees: no leading zero on the degrees"},
        OutputCase{"480000", "-100000", "   13", {"-1", "05", "42", "-105", "10", "47"},
                   "negative northing: latitude floor rule, -1 05 42"},
        OutputCase{"520000", "1000000", "   18", {"9", "02", "49", "-74", "49", "04"}, "zone 18"}));

TEST(UtmToLatLong, ResultsCarryTheNumbers) {
    const Results r = accepted({"533772.13", "2709470.75", "   13"});
    EXPECT_NEAR(r.point.latitude, 24.500000408704405, 1e-12);
    EXPECT_NEAR(r.point.longitude, -104.66666660277896, 1e-12);
    EXPECT_EQ(r.latitude.degrees, 24);
    EXPECT_EQ(r.longitude.degrees, -104);
}

TEST(UtmToLatLong, OutOfRangeIsRefused) {
    // An easting of 1e300 overflows the series; a field past the double range
    // reads as infinity. Nothing is written, and never "inf" or "nan".
    const struct {
        const char* easting;
        const char* northing;
        const char* why;
    } cases[] = {
        {"1e300", "2709470.75", "easting 1e300"},
        {"1e999", "2709470.75", "easting beyond the double range"},
        {"-1e999", "2709470.75", "easting beyond the range, negative"},
        {"500000", "1e999", "northing beyond the double range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto outcome = calcular({c.easting, c.northing, "   13"});
        ASSERT_TRUE(std::holds_alternative<Message>(outcome));
        EXPECT_EQ(std::get<Message>(outcome), outOfRangeMessage);
    }
}

}  // namespace
}  // namespace tirasol::utmtolatlong

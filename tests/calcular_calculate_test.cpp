// "Calcular" of the distance and azimuth window: the sixteen tests in their
// order, their exact messages, and the two result texts.
#include "forms/calculate/calcular.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

namespace tirasol::calculate {
namespace {

// The prompts are compared byte for byte, so the accents and the missing final full stop are part
// of what the window must show.
constexpr std::string_view p1 =
    "El programa requiere datos válidos para la Longitud y Latitud para la primera estación. Por favor corrija el "
    "error e intente de nuevo";
constexpr std::string_view p2 =
    "El programa requiere datos válidos para la Longitud y Latitud para la segunda estación. Por favor corrija el "
    "error e intente de nuevo";
constexpr std::string_view p3 =
    "El programa requiere de la introducción de los valores de la Latitud para la primera estación para ejecutar el "
    "cálculo. Por favor intente de nuevo";
constexpr std::string_view p4 =
    "El programa requiere de la introducción de los valores de la Longitud para la primera estación para ejecutar "
    "el cálculo. Por favor intente de nuevo";
constexpr std::string_view p5 =
    "El programa requiere de la introducción de los valores de la Latitud para la segunda estación para ejecutar el "
    "cálculo. Por favor intente de nuevo";
constexpr std::string_view p6 =
    "El programa requiere de la introducción de los valores de la Longitud para la segunda estación para ejecutar "
    "el cálculo. Por favor intente de nuevo";

// Range problems show a warning titled "Error de Datos"; missing values show an error titled
// "Error de Cálculo". Only the station number changes between the two messages of a kind.
const Message firstRange{p1, MessageIcon::Warning, "Error de Datos"};
const Message secondRange{p2, MessageIcon::Warning, "Error de Datos"};
const Message firstLatitudeMissing{p3, MessageIcon::Error, "Error de Cálculo"};
const Message firstLongitudeMissing{p4, MessageIcon::Error, "Error de Cálculo"};
const Message secondLatitudeMissing{p5, MessageIcon::Error, "Error de Cálculo"};
const Message secondLongitudeMissing{p6, MessageIcon::Error, "Error de Cálculo"};

// Text1..Text12. Starts as Mexico City (19° 26', -99° 08') to Guadalajara
// (20° 40', -103° 20'); `set` changes one field, counted from 1 like the
// window's names.
struct Fields {
    // The defaults read as 19° 26' 0" and -99° 8' 0" for the first station and 20° 40' 0" and
    // -103° 20' 0" for the second, which the references give as 19.4333…, -99.1333… and 20.6667…,
    // -103.3333….
    std::array<std::string, 12> text{"19", "26", "0", "-99", "8", "0", "20", "40", "0", "-103", "20", "0"};

    // Field numbers run from 1 to 12, so set(1, …) writes text[0]; the call returns the same
    // Fields so that several changes can be chained.
    Fields& set(int field, std::string value) {
        text[field - 1] = std::move(value);
        return *this;
    }
    // Copies the twelve texts in order into the Texts that calcular and readTexts take.
    [[nodiscard]] Texts texts() const {
        Texts t;
        for (int i = 0; i < 12; ++i) t.fields[i] = text[i];
        return t;
    }
};

// Every field holds "00", as in a window nobody has typed into. Zero lies inside every range, so
// the first refusal comes from the missing-value steps.
Fields untouched() {
    Fields f;
    f.text.fill("00");
    return f;
}

// One parameterised case: the twelve texts, the one message expected and a label that names the
// step and the reason.
struct RefusalCase {
    Fields fields;
    Message expected;
    const char* why;
};

// Lets gtest print a failing parameter by its label rather than as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.why; }

class CalculateRefusal : public testing::TestWithParam<RefusalCase> {};

// Checks both the whole press and firstFailedTest on its own, so the press is shown to report the
// first failing step and nothing else.
TEST_P(CalculateRefusal, ShowsTheFirstTestThatHolds) {
    const RefusalCase& c = GetParam();
    SCOPED_TRACE(c.why);
    // The mark is '.', so a comma in a field ends the number instead of being read as a decimal
    // mark.
    const auto outcome = calcular(c.fields.texts(), wgs84Grs80, '.');
    ASSERT_TRUE(std::holds_alternative<Message>(outcome)) << "computed instead of refusing";
    const Message& shown = std::get<Message>(outcome);
    EXPECT_EQ(shown.prompt, c.expected.prompt);
    EXPECT_EQ(shown.icon, c.expected.icon);
    EXPECT_EQ(shown.title, c.expected.title);
    // Comparing as std::optional also proves that firstFailedTest finds a failure and does not
    // return an empty result.
    EXPECT_EQ(firstFailedTest(readTexts(c.fields.texts())), std::optional<Message>(c.expected));
}

// The first group makes each step fail while the other fields stay valid. The second group breaks
// several steps at once, to pin the order: every first-station step comes before any
// second-station step, and the range steps come before the missing-value steps.
INSTANTIATE_TEST_SUITE_P(
    Tests, CalculateRefusal,
    testing::Values(
        // Each of the sixteen steps on its own.
        RefusalCase{Fields().set(1, "90"), firstRange, "1: latitude degrees 90"},
        RefusalCase{Fields().set(1, "-1"), firstRange, "1: negative latitude degrees"},
        RefusalCase{Fields().set(1, "1e999"), firstRange, "1: latitude beyond the double range"},
        RefusalCase{Fields().set(2, "60"), firstRange, "2: latitude minutes 60"},
        RefusalCase{Fields().set(2, "-1"), firstRange, "2: negative latitude minutes"},
        RefusalCase{Fields().set(3, "60"), firstRange, "3: latitude seconds 60"},
        RefusalCase{Fields().set(3, "-0.5"), firstRange, "3: negative latitude seconds"},
        RefusalCase{Fields().set(4, "104"), firstRange, "4: positive longitude degrees"},
        RefusalCase{Fields().set(4, "-180"), firstRange, "4: longitude degrees -180"},
        RefusalCase{Fields().set(5, "60"), firstRange, "5: longitude minutes 60"},
        RefusalCase{Fields().set(5, "-8"), firstRange, "5: negative longitude minutes"},
        RefusalCase{Fields().set(6, "60"), firstRange, "6: longitude seconds 60"},
        RefusalCase{Fields().set(6, "-1e999"), firstRange, "6: longitude seconds -1e999"},
        RefusalCase{Fields().set(7, "95"), secondRange, "7: latitude degrees 95"},
        RefusalCase{Fields().set(8, "60"), secondRange, "8: latitude minutes 60"},
        RefusalCase{Fields().set(9, "-1"), secondRange, "9: negative latitude seconds"},
        RefusalCase{Fields().set(10, "5"), secondRange, "10: positive longitude degrees"},
        RefusalCase{Fields().set(10, "-180"), secondRange, "10: longitude degrees -180"},
        RefusalCase{Fields().set(11, "-1"), secondRange, "11: negative longitude minutes"},
        RefusalCase{Fields().set(12, "60"), secondRange, "12: longitude seconds 60"},
        RefusalCase{Fields().set(1, "0").set(2, "0").set(3, "0"), firstLatitudeMissing, "13: latitude 0 0 0"},
        RefusalCase{Fields().set(4, "0").set(5, "0").set(6, "0"), firstLongitudeMissing, "14: longitude 0 0 0"},
        RefusalCase{Fields().set(4, "-0").set(5, "").set(6, "abc"), firstLongitudeMissing,
                    "14: -0, empty and letters read as 0 0 0"},
        RefusalCase{Fields().set(7, "0").set(8, "0").set(9, "0"), secondLatitudeMissing, "15: latitude 0 0 0"},
        RefusalCase{Fields().set(10, "0").set(11, "0").set(12, "0"), secondLongitudeMissing, "16: longitude 0 0 0"},
        RefusalCase{Fields().set(10, "").set(11, "abc").set(12, "00"), secondLongitudeMissing,
                    "16: empty and letters count as zero"},
        // Order: first station before second, range before missing values.
        RefusalCase{untouched(), firstLatitudeMissing, "untouched window: the range tests pass, step 13 holds"},
        RefusalCase{untouched().set(7, "95"), secondRange, "first station untouched, second latitude 95: step 7"},
        RefusalCase{Fields().set(12, "60").set(1, "90"), firstRange, "first station reported first"},
        RefusalCase{Fields().set(1, "0").set(2, "0").set(3, "0").set(11, "60"), secondRange,
                    "a range problem before a missing value"},
        RefusalCase{untouched().set(1, "20").set(10, "5"), secondRange, "second-station range before step 14"}));

// Returns the results of an accepted press. A refusal records a failure with its prompt and gives
// default Results, so the test keeps running and its later checks fail too.
Results accepted(const Fields& fields, const Ellipsoid& ellipsoid = wgs84Grs80, char decimalMark = '.') {
    const auto outcome = calcular(fields.texts(), ellipsoid, decimalMark);
    if (const auto* message = std::get_if<Message>(&outcome)) {
        ADD_FAILURE() << "refused: " << message->prompt;
        return {};
    }
    return std::get<Results>(outcome);
}

// Reference: tools/reference/tirasol_reference.py distance 19.433333333333334 -99.13333333333334
//            20.666666666666668 -103.33333333333333 [clarke]
TEST(Calculate, TypicalPair) {
    // With the default fields and wgs84Grs80, text13 has nine decimals and text14 four.
    const Results wgs = accepted(Fields());
    EXPECT_EQ(wgs.text13, "458.960637798");
    EXPECT_EQ(wgs.text14, "288.0717");
    EXPECT_TRUE(wgs.value.hasAzimuth);

    // The ellipsoid changes only the distance: 458.960637798 becomes 458.952480713, while the
    // azimuth stays 288.0717.
    const Results clarke = accepted(Fields(), clarke1866);
    EXPECT_EQ(clarke.text13, "458.952480713");
    EXPECT_EQ(clarke.text14, "288.0717") << "the ellipsoid changes only the distance";
}

// Only the mark changes. The digits are the same as with '.', with a comma in both texts.
TEST(Calculate, DecimalCommaLocale) {
    const Results r = accepted(Fields(), wgs84Grs80, ',');
    EXPECT_EQ(r.text13, "458,960637798");
    EXPECT_EQ(r.text14, "288,0717");
}

// Both stations lie at 20° N, one degree of longitude apart.
TEST(Calculate, EqualLatitudesLeaveTheAzimuthEmpty) {
    // 20° N, 100° W to 20° N, 101° W. Reference: distance 20 -100 20 -101.
    const Fields f = Fields().set(1, "20").set(2, "0").set(4, "-100").set(5, "0").set(7, "20").set(8, "0").set(
        10, "-101").set(11, "0");
    const Results r = accepted(f);
    EXPECT_EQ(r.text13, "104.33693028");
    // Equal latitudes leave text14 empty and hasAzimuth false; the distance is still written.
    EXPECT_EQ(r.text14, "");
    EXPECT_FALSE(r.value.hasAzimuth);
}

// Each of these values lies just inside a limit that the refusal cases cross, such as 89 against
// 90 or -179 against -180, so none of them may be refused.
TEST(Calculate, BoundaryValuesAccepted) {
    const struct {
        Fields fields;
        const char* why;
    } cases[] = {
        {Fields().set(1, "89"), "latitude degrees 89"},
        {Fields().set(2, "59.99").set(3, "59.99"), "minutes and seconds 59.99"},
        {Fields().set(4, "-179"), "longitude degrees -179"},
        {Fields().set(4, "0").set(5, "30").set(6, "0"), "0° 30' passes, meaning -0.5°"},
        {Fields().set(10, "0").set(11, "0").set(12, "1"), "one second west of Greenwich"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Results r = accepted(c.fields);
        EXPECT_FALSE(r.text13.empty());
        // Only digits and '.' may appear, so the text carries no sign, no exponent, no comma and
        // no "inf" or "nan".
        EXPECT_EQ(r.text13.find_first_not_of("0123456789."), std::string::npos) << r.text13;
    }
}

// A longitude whose minutes and seconds add up to its degrees is typed, and
// is computed with: "not entered" means all three numbers zero.
TEST(Calculate, LongitudesWhoseNumbersSumToZeroAreComputed) {
    // Here the degrees, minutes and seconds sum to zero, for example -100 + 45 + 55. The press
    // must still compute, because "missing" means all three numbers are zero, not that their sum
    // is.
    const struct {
        Fields fields;
        const char* text13;
        const char* text14;
        const char* why;
    } cases[] = {
        // Reference: distance 19.433333333333334 -100.76527777777778 20.666666666666668 -103.33333333333333.
        {Fields().set(4, "-100").set(5, "45").set(6, "55"), "300.825937317", "297.5141",
         "first station -100 45 55"},
        // Reference: distance 19.433333333333334 -99.13333333333334 20.666666666666668 -86.51555555555555.
        {Fields().set(10, "-86").set(11, "30").set(12, "56"), "1322.846135948", "81.9128",
         "second station -86 30 56"},
        // Reference: distance 19.433333333333334 -107.86555555555556 20.666666666666668 -103.33333333333333.
        {Fields().set(4, "-107").set(5, "51").set(6, "56"), "492.139288763", "73.0756",
         "first station -107 51 56"},
        // Reference: distance 19.433333333333334 -99.13333333333334 20.666666666666668 -104.99583333333334.
        {Fields().set(10, "-104").set(11, "59").set(12, "45"), "626.583588707", "283.618",
         "second station -104 59 45"},
    };
    // Each case checks both texts exactly against its reference. For example, -100 45 55 is read
    // as -(100 + 45/60 + 55/3600) = -100.7652….
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Results r = accepted(c.fields);
        EXPECT_EQ(r.text13, c.text13);
        EXPECT_EQ(r.text14, c.text14);
    }
}

// Zero degrees carry no sign, yet 0° 30' is read as -0.5°, west of Greenwich. The result is a long
// distance, 10493.3…, instead of a point near the meridian.
TEST(Calculate, ZeroDegreesThirtyMinutesIsWestOfGreenwich) {
    // 0° 30' read as -0.5°: from 19° 26' N, 0.5° W to Guadalajara, north-west.
    // Reference: distance 19.433333333333334 -0.5 20.666666666666668 -103.33333333333333.
    const Results r = accepted(Fields().set(4, "0").set(5, "30").set(6, "0"));
    // The azimuth 293.7793 points north-west, toward a second station that lies north and far west
    // of the first.
    EXPECT_EQ(r.text13, "10493.316672893");
    EXPECT_EQ(r.text14, "293.7793");
}

}  // namespace
}  // namespace tirasol::calculate

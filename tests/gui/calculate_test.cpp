// The distance and azimuth window through its real widgets: its sixteen
// refusals and their order, its results against an independent spherical
// calculation and GeographicLib, the emptied azimuth, "Reset", the ellipsoid
// choice, the way back to the menu that keeps everything, and the keys that
// must do nothing.
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

constexpr WindowId self = WindowId::calculate;

const char* const stationFields[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",
                                     "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};

ShownMessage warning(const char* prompt) { return {"calculate", prompt, MessageIcon::Warning, "Error de Datos"}; }
ShownMessage error(const char* prompt) { return {"calculate", prompt, MessageIcon::Error, "Error de Cálculo"}; }

const ShownMessage firstRange = warning(
    "El programa requiere datos válidos para la Longitud y Latitud para la primera estación. Por favor corrija el "
    "error e intente de nuevo");
const ShownMessage secondRange = warning(
    "El programa requiere datos válidos para la Longitud y Latitud para la segunda estación. Por favor corrija el "
    "error e intente de nuevo");
const ShownMessage firstLatitudeMissing = error(
    "El programa requiere de la introducción de los valores de la Latitud para la primera estación para ejecutar el "
    "cálculo. Por favor intente de nuevo");
const ShownMessage firstLongitudeMissing = error(
    "El programa requiere de la introducción de los valores de la Longitud para la primera estación para ejecutar "
    "el cálculo. Por favor intente de nuevo");
const ShownMessage secondLatitudeMissing = error(
    "El programa requiere de la introducción de los valores de la Latitud para la segunda estación para ejecutar el "
    "cálculo. Por favor intente de nuevo");
const ShownMessage secondLongitudeMissing = error(
    "El programa requiere de la introducción de los valores de la Longitud para la segunda estación para ejecutar "
    "el cálculo. Por favor intente de nuevo");

void expectMessage(const ShownMessage& shown, const ShownMessage& expected) {
    EXPECT_EQ(shown.window, expected.window);
    EXPECT_EQ(shown.prompt, expected.prompt);
    EXPECT_EQ(shown.icon, expected.icon);
    EXPECT_EQ(shown.title, expected.title);
}

// Text1..Text12.
using Stations = std::array<const char*, 12>;
// Mexico City (19° 26′ N, 99° 08′ W) to Guadalajara (20° 40′ N, 103° 20′ W).
constexpr Stations mexicoToGuadalajara{"19", "26", "0", "-99", "8", "0", "20", "40", "0", "-103", "20", "0"};
constexpr Stations untouched{"00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00"};

// Mexico City to Guadalajara with one field (counted from 1) changed.
Stations withField(int field, const char* text, Stations stations = mexicoToGuadalajara) {
    stations[static_cast<std::size_t>(field - 1)] = text;
    return stations;
}

// The model the window states, written independently from the textbook
// formulas with the full value of pi: a sphere of the Gaussian mean radius
// √(M·N) at the stations' mean latitude, the haversine central angle, and
// the initial great-circle bearing.
struct Spherical {
    double km;
    double azimuth;
};

Spherical sphericalModel(double lat1, double lon1, double lat2, double lon2, double a, double e2) {
    constexpr double rad = std::numbers::pi / 180;
    const double s = std::pow(std::sin((lat1 + lat2) / 2 * rad), 2);
    const double m = a * (1 - e2) / std::pow(1 - e2 * s, 1.5);
    const double n = a / std::sqrt(1 - e2 * s);
    const double radius = std::sqrt(m * n);
    const double f1 = lat1 * rad, f2 = lat2 * rad, dl = (lon2 - lon1) * rad;
    const double h = std::pow(std::sin((f2 - f1) / 2), 2) + std::cos(f1) * std::cos(f2) * std::pow(std::sin(dl / 2), 2);
    const double angle = 2 * std::asin(std::sqrt(h));
    const double bearing = std::atan2(std::sin(dl) * std::cos(f2),
                                      std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl));
    return {radius * angle / 1000, std::fmod(bearing / rad + 360, 360)};
}

class CalculateWindow : public ProgramTest {
protected:
    // As the menu's "Distancia /Azimuth" does it.
    void open() {
        registry->hideWindow(WindowId::Form1);
        registry->showWindow(self);
    }

    QLineEdit* field(const char* name) const { return control<QLineEdit>(self, name); }
    QRadioButton* option(const char* name) const { return control<QRadioButton>(self, name); }

    void enter(const Stations& stations) {
        for (std::size_t i = 0; i < stations.size(); ++i) typeInto(field(stationFields[i]), stations[i]);
    }

    double shownKm() const { return field("Text13")->text().toDouble(); }
    double shownAzimuth() const { return field("Text14")->text().toDouble(); }

    std::map<std::string, QString> state() const {
        std::map<std::string, QString> texts;
        for (const char* name : stationFields) texts[name] = field(name)->text();
        texts["Text13"] = field("Text13")->text();
        texts["Text14"] = field("Text14")->text();
        texts["ellipsoid"] = option("Option1")->isChecked() ? "Option1" : "Option2";
        return texts;
    }
};

TEST_F(CalculateWindow, OpensAtItsPlaceWithInitialTextsAndWgs84) {
    open();
    ProgramWindow* w = window(self);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Cálculo de Distancias"));
    EXPECT_EQ(w->geometry(), QRect(1035 / 15, 1920 / 15, 9780 / 15, 5310 / 15));
    EXPECT_FALSE(w->windowIcon().isNull());
    for (const char* name : stationFields) EXPECT_EQ(field(name)->text(), "00") << name;
    EXPECT_EQ(field("Text13")->text(), "0.0000");
    EXPECT_EQ(field("Text14")->text(), "0.0000");
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_FALSE(option("Option2")->isChecked());
    EXPECT_EQ(option("Option1")->text(), "WGS84 / GRS80");
    EXPECT_EQ(option("Option2")->text(), "Clarke 1866");
    EXPECT_EQ(w->focusWidget(), control<QPushButton>(self, "Command1"));
}

TEST_F(CalculateWindow, TabVisitsCalcularTheStationsTheButtonsAndTheResults) {
    open();
    ProgramWindow* w = window(self);
    const std::vector<QString> expected{"Command1", "Text1",    "Text2",    "Text3",    "Text4",  "Text5",
                                        "Text6",    "Text7",    "Text8",    "Text9",    "Text10", "Text11",
                                        "Text12",   "Command3", "Command2", "Command4", "Text14", "Text13"};
    control<QPushButton>(self, "Command1")->setFocus();
    std::vector<QString> visited{w->focusWidget()->objectName()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        visited.push_back(w->focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
    // Then the ellipsoid group, and round again to "Calcular".
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(w->focusWidget()->objectName().startsWith("Option"));
}

TEST_F(CalculateWindow, ButtonsAndOptionsInFrontOfTheResultsFrameTakeTheMouse) {
    open();
    ProgramWindow* w = window(self);
    for (const char* name : {"Command1", "Command3", "Option1", "Option2", "Command2", "Command4"}) {
        QWidget* control = w->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        const QPoint centre = control->mapTo(w, control->rect().center());
        EXPECT_EQ(w->childAt(centre), control) << name << " is covered";
    }
    QTest::mouseClick(option("Option2"), Qt::LeftButton);
    EXPECT_TRUE(option("Option2")->isChecked());
    EXPECT_FALSE(option("Option1")->isChecked());
}

struct RefusalCase {
    Stations stations;
    ShownMessage expected;
    const char* why;
};

TEST_F(CalculateWindow, RefusesInTheOrderOfItsTestsAndChangesNothing) {
    const RefusalCase cases[] = {
        // Each field reaches the test of its own station.
        {withField(1, "90"), firstRange, "Text1: latitude 90"},
        {withField(2, "60"), firstRange, "Text2: minutes 60"},
        {withField(3, "-1"), firstRange, "Text3: negative seconds"},
        {withField(4, "104"), firstRange, "Text4: positive longitude"},
        {withField(4, "-180"), firstRange, "Text4: longitude -180"},
        {withField(5, "60"), firstRange, "Text5: minutes 60"},
        {withField(6, "-0.5"), firstRange, "Text6: negative seconds"},
        {withField(7, "95"), secondRange, "Text7: latitude 95"},
        {withField(8, "-1"), secondRange, "Text8: negative minutes"},
        {withField(9, "60"), secondRange, "Text9: seconds 60"},
        {withField(10, "5"), secondRange, "Text10: positive longitude"},
        {withField(11, "60"), secondRange, "Text11: minutes 60"},
        {withField(12, "-3"), secondRange, "Text12: negative seconds"},
        {withField(1, "0", withField(2, "", withField(3, "abc"))), firstLatitudeMissing,
         "Text1-3: zero, empty and letters all count as 0"},
        {withField(4, "-0", withField(5, "", withField(6, "0"))), firstLongitudeMissing,
         "Text4-6: -0, empty and 0 all count as 0"},
        {withField(7, "0", withField(8, "0", withField(9, "0"))), secondLatitudeMissing, "Text7-9: 0 0 0"},
        {withField(10, "00", withField(11, "00", withField(12, "00"))), secondLongitudeMissing,
         "Text10-12: left at 00"},
        // Order: the first station before the second, ranges before missing
        // values.
        {untouched, firstLatitudeMissing, "untouched window"},
        {withField(7, "95", untouched), secondRange, "first station untouched, second latitude 95"},
        {withField(1, "90", withField(7, "95")), firstRange, "both stations out of range"},
        {withField(4, "0", withField(12, "60")), secondRange, "missing first longitude, second seconds 60"},
    };
    open();
    // Results of an earlier pair stand in the result fields; a refusal keeps
    // them, and the Clarke choice too.
    enter(mexicoToGuadalajara);
    click(self, "Command1");
    ASSERT_TRUE(messages.shown.empty());
    QTest::mouseClick(option("Option2"), Qt::LeftButton);

    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.why);
        messages.shown.clear();
        enter(c.stations);
        const auto before = state();

        click(self, "Command1");

        ASSERT_EQ(messages.shown.size(), 1u);
        expectMessage(messages.shown[0], c.expected);
        EXPECT_EQ(state(), before);
    }
}

// A longitude whose minutes and seconds add up to its degrees was typed:
// only three zeros count as not entered. The texts are those of
// tools/reference/tirasol_reference.py distance, WGS84.
TEST_F(CalculateWindow, LongitudesWhoseNumbersSumToZeroAreComputed) {
    const struct {
        Stations stations;
        const char* km;
        const char* azimuth;
        const char* why;
    } cases[] = {
        {withField(4, "-100", withField(5, "45", withField(6, "55"))), "300.825937317", "297.5141",
         "first station -100 45 55"},
        {withField(10, "-86", withField(11, "30", withField(12, "56"))), "1322.846135948", "81.9128",
         "second station -86 30 56"},
        {withField(4, "-107", withField(5, "51", withField(6, "56"))), "492.139288763", "73.0756",
         "first station -107 51 56"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        enter(c.stations);

        click(self, "Command1");

        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(field("Text13")->text(), c.km);
        EXPECT_EQ(field("Text14")->text(), c.azimuth);
    }
}

struct ResultCase {
    Stations stations;
    double lat1, lon1, lat2, lon2;  // the same stations in decimal degrees
    double geodesicKm, geodesicAzimuth;
    const char* why;
};

TEST_F(CalculateWindow, DistanceAndAzimuthAgreeWithAnIndependentCalculation) {
    // The geodesic values are from GeographicLib, for a rough check of the
    // spherical model (it errs by up to some 0.5 % in distance):
    //   echo 19.433333333 -99.133333333 20.666666667 -103.333333333 | GeodSolve -i -f
    //   echo 32.5 -117 16.75 -93.1 | GeodSolve -i -f
    const ResultCase cases[] = {
        {mexicoToGuadalajara, 19 + 26 / 60.0, -(99 + 8 / 60.0), 20 + 40 / 60.0, -(103 + 20 / 60.0), 460.081820,
         360 - 72.02479778, "Mexico City to Guadalajara, north-west"},
        {{"32", "30", "0", "-117", "0", "0", "16", "45", "0", "-93", "6", "0"}, 32.5, -117, 16.75, -93.1, 2970.644053,
         120.21848443, "Tijuana to Tuxtla, south-east over 3000 km"},
        // Minutes and seconds move a longitude west whatever its degrees.
        {{"10", "0", "30", "0", "30", "0", "11", "15", "15.5", "-1", "0", "0"}, 10 + 30 / 3600.0, -0.5,
         11 + 15 / 60.0 + 15.5 / 3600, -1, 0, 0, "longitude 0 30 0 is -0.5 degrees"},
    };
    open();
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.why);
        messages.shown.clear();
        enter(c.stations);

        click(self, "Command1");

        ASSERT_TRUE(messages.shown.empty());
        const Spherical expected = sphericalModel(c.lat1, c.lon1, c.lat2, c.lon2, 6378137, 0.00669438);
        // The window's pi of 3.14159265 and its rounding of the metres and of
        // the azimuth's fourth decimal stay far inside these bounds.
        EXPECT_NEAR(shownKm(), expected.km, 0.001);
        EXPECT_NEAR(shownAzimuth(), expected.azimuth, 0.0002);
        if (c.geodesicKm > 0) {
            EXPECT_NEAR(shownKm(), c.geodesicKm, c.geodesicKm * 0.005);
            EXPECT_NEAR(shownAzimuth(), c.geodesicAzimuth, 0.2);
        }
    }
}

TEST_F(CalculateWindow, TheEllipsoidChangesOnlyTheDistance) {
    open();
    enter(mexicoToGuadalajara);
    click(self, "Command1");
    const QString wgs84Km = field("Text13")->text();
    const QString azimuth = field("Text14")->text();

    QTest::mouseClick(option("Option2"), Qt::LeftButton);
    click(self, "Command1");

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(field("Text13")->text(), wgs84Km);
    EXPECT_EQ(field("Text14")->text(), azimuth);
    const Spherical clarke = sphericalModel(19 + 26 / 60.0, -(99 + 8 / 60.0), 20 + 40 / 60.0, -(103 + 20 / 60.0),
                                            6378206.4, 0.00676866);
    EXPECT_NEAR(shownKm(), clarke.km, 0.001);
}

TEST_F(CalculateWindow, StationsWithoutAnAzimuthEmptyTheAzimuthField) {
    open();
    enter(mexicoToGuadalajara);
    click(self, "Command1");
    ASSERT_FALSE(field("Text14")->text().isEmpty());

    struct Case {
        Stations stations;
        double lat1, lon1, lat2, lon2;
        const char* why;
    };
    const Case cases[] = {
        {{"25", "30", "0", "-100", "15", "0", "25", "30", "0", "-110", "45", "0"}, 25.5, -100.25, 25.5, -110.75,
         "equal latitudes"},
        {{"19", "26", "0", "-99", "8", "0", "25", "0", "0", "-99", "8", "0"}, 19 + 26 / 60.0, -(99 + 8 / 60.0), 25,
         -(99 + 8 / 60.0), "equal longitudes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // An azimuth from an earlier pair must not stand beside the new
        // distance as if it were this pair's.
        enter(mexicoToGuadalajara);
        click(self, "Command1");
        enter(c.stations);

        click(self, "Command1");

        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(field("Text14")->text(), "");
        EXPECT_NEAR(shownKm(), sphericalModel(c.lat1, c.lon1, c.lat2, c.lon2, 6378137, 0.00669438).km, 0.001);
    }
}

TEST_F(CalculateWindow, ResultsUseTheLocaleDecimalMark) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open();
    // Input reads the full stop only, whatever the locale.
    enter({"19.5", "0", "0", "-99.25", "0", "0", "20.75", "0", "0", "-103.5", "0", "0"});
    click(self, "Command1");
    const QString km = field("Text13")->text();
    const QString azimuth = field("Text14")->text();
    QLocale::setDefault(previous);

    ASSERT_TRUE(messages.shown.empty());
    EXPECT_TRUE(km.contains(',')) << km.toStdString();
    EXPECT_FALSE(km.contains('.')) << km.toStdString();
    EXPECT_TRUE(azimuth.contains(',')) << azimuth.toStdString();
    const double expected = sphericalModel(19.5, -99.25, 20.75, -103.5, 6378137, 0.00669438).km;
    EXPECT_NEAR(QString(km).replace(',', '.').toDouble(), expected, 0.001);
}

TEST_F(CalculateWindow, ResetClearsTheFieldsAndKeepsTheEllipsoid) {
    open();
    QTest::mouseClick(option("Option2"), Qt::LeftButton);
    enter(mexicoToGuadalajara);
    click(self, "Command1");
    ASSERT_NE(field("Text13")->text(), "0.0000");

    click(self, "Command4");

    for (const char* name : stationFields) EXPECT_EQ(field(name)->text(), "00") << name;
    EXPECT_EQ(field("Text13")->text(), "0.00000");
    EXPECT_EQ(field("Text14")->text(), "0.00000");
    EXPECT_TRUE(option("Option2")->isChecked());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalculateWindow, InformationShowsItsMessageAndChangesNothing) {
    open();
    enter(mexicoToGuadalajara);
    const auto before = state();

    click(self, "Command2");

    ASSERT_EQ(messages.shown.size(), 1u);
    expectMessage(messages.shown[0],
                  {"calculate", "El cálculo de la distancia sólo se verifica para Latitud N y Longitud W",
                   MessageIcon::Information, "Ayuda: cálculo de distancias"});
    EXPECT_EQ(state(), before);
}

TEST_F(CalculateWindow, BackToTheMenuKeepsEntriesResultsAndEllipsoid) {
    for (const bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame's close control" : "\"Regresar\"");
        open();
        QTest::mouseClick(option(byFrame ? "Option1" : "Option2"), Qt::LeftButton);
        enter(byFrame ? withField(3, "12.5") : mexicoToGuadalajara);
        click(self, "Command1");
        ASSERT_TRUE(messages.shown.empty());
        const ProgramWindow* before = window(self);
        const auto texts = state();

        if (byFrame) {
            window(self)->close();
            settle();
        } else {
            click(self, "Command3");
        }

        ASSERT_EQ(window(self), before) << "hidden, not destroyed";
        EXPECT_FALSE(window(self)->isVisible());
        ASSERT_NE(window(WindowId::Form1), nullptr);
        EXPECT_TRUE(window(WindowId::Form1)->isVisible());

        open();
        EXPECT_EQ(window(self), before);
        EXPECT_TRUE(window(self)->isVisible());
        EXPECT_EQ(state(), texts);
    }
}

// The window opens with the focus on "Calcular": Enter there computes. Enter,
// keypad Enter and Space on a focused button press it, as a click does; no
// button becomes the default for all that.
TEST_F(CalculateWindow, EnterOrSpaceOnAFocusedButtonPressesIt) {
    open();
    // Set, not typed, so that the focus stays where the window put it.
    for (std::size_t i = 0; i < mexicoToGuadalajara.size(); ++i) {
        field(stationFields[i])->setText(mexicoToGuadalajara[i]);
    }
    ProgramWindow* w = window(self);
    ASSERT_EQ(w->focusWidget(), control<QPushButton>(self, "Command1"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(field("Text13")->text(), "458.960637798");
    EXPECT_TRUE(messages.shown.empty());

    enum class Effect { Computes, ShowsInformation, Resets, ReturnsToMenu };
    const struct {
        const char* button;
        Effect effect;
    } buttons[] = {
        {"Command1", Effect::Computes},
        {"Command2", Effect::ShowsInformation},
        {"Command4", Effect::Resets},
        {"Command3", Effect::ReturnsToMenu},
    };
    for (const auto& c : buttons) {
        for (const ButtonKey& key : buttonKeys) {
            SCOPED_TRACE(std::string(key.name) + " on " + c.button);
            open();
            click(self, "Command4");
            enter(mexicoToGuadalajara);
            messages.shown.clear();

            pressKeyOnButton(self, c.button, key.key, key.modifiers);

            switch (c.effect) {
                case Effect::Computes:
                    EXPECT_EQ(field("Text13")->text(), "458.960637798");
                    EXPECT_TRUE(messages.shown.empty());
                    break;
                case Effect::ShowsInformation:
                    ASSERT_EQ(messages.shown.size(), 1u);
                    EXPECT_EQ(messages.shown[0].title, "Ayuda: cálculo de distancias");
                    break;
                case Effect::Resets:
                    EXPECT_EQ(field("Text1")->text(), "00");
                    EXPECT_TRUE(messages.shown.empty());
                    break;
                case Effect::ReturnsToMenu:
                    EXPECT_FALSE(window(self)->isVisible());
                    EXPECT_TRUE(window(WindowId::Form1)->isVisible());
                    break;
            }
            expectNoDefaultButton(self);
        }
    }
}

TEST_F(CalculateWindow, EnterAndEscapePressNothing) {
    open();
    // Stations "Calcular" would accept, and results "Reset" would change.
    enter(mexicoToGuadalajara);
    const auto before = state();

    pressEnterAndEscape(self, {"Text1", "Text6", "Text12", "Text13"});

    ASSERT_NE(window(self), nullptr);
    EXPECT_TRUE(window(self)->isVisible());
    EXPECT_FALSE(window(WindowId::Form1)->isVisible());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(messages.shown.empty());
    expectNoDefaultButton(self);
}

}  // namespace
}  // namespace tirasol::testing

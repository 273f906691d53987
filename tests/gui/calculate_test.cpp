// The distance and azimuth window through its real widgets: its sixteen
// refusals and their order, its results against an independent spherical
// calculation and GeographicLib, the emptied azimuth, "Reset", the ellipsoid
// choice, the way back to the menu that keeps everything, and the keys that
// must do nothing.
#include <QJsonArray>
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

#include "tests/gui/cases.h"
#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

constexpr WindowId self = WindowId::calculate;

const char* const stationFields[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",
                                     "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};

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
    void enter(const TypedCase& c) {
        for (const auto& [name, text] : c.typed) typeInto(field(name.c_str()), text);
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

// The refusals and results of tests/cases/calculate.json, which the page's
// tests type into the browser too.
const CaseTable cases = loadCases("calculate");

TEST_F(CalculateWindow, RefusesInTheOrderOfItsTestsAndChangesNothing) {
    open();
    // Results of an earlier pair stand in the result fields; a refusal keeps
    // them, and the Clarke choice too.
    enter(mexicoToGuadalajara);
    click(self, "Command1");
    ASSERT_TRUE(messages.shown.empty());
    QTest::mouseClick(option("Option2"), Qt::LeftButton);

    for (const TypedCase& c : cases.refusals) {
        SCOPED_TRACE(c.why);
        messages.shown.clear();
        enter(c);
        const auto before = state();

        click(self, "Command1");

        ASSERT_EQ(messages.shown.size(), 1u);
        expectMessage(messages.shown[0], c.message);
        EXPECT_EQ(state(), before);
    }
}

// Each result's texts, and where the row gives the stations in decimal
// degrees, agreement with an independent spherical calculation (and with
// GeographicLib's geodesic, roughly). Among the rows: longitudes whose
// minutes and seconds add up to their degrees (only three zeros count as not
// entered), and stations without an azimuth, whose field is emptied so that
// an azimuth from an earlier pair cannot stand beside the new distance.
TEST_F(CalculateWindow, ResultsOfTheCasesTable) {
    open();
    for (const TypedCase& c : cases.results) {
        SCOPED_TRACE(c.why);
        messages.shown.clear();
        enter(mexicoToGuadalajara);
        click(self, "Command1");
        QTest::mouseClick(option(c.option.toLatin1().constData()), Qt::LeftButton);
        enter(c);

        click(self, "Command1");

        ASSERT_TRUE(messages.shown.empty());
        for (const auto& [name, text] : c.shown) EXPECT_EQ(field(name.c_str())->text(), text) << name;

        const QJsonArray degrees = c.row.value(QLatin1String("decimalDegrees")).toArray();
        if (degrees.isEmpty()) continue;
        const bool clarke = c.option == QLatin1String("Option2");
        const Spherical expected = sphericalModel(degrees[0].toDouble(), degrees[1].toDouble(), degrees[2].toDouble(),
                                                  degrees[3].toDouble(), clarke ? 6378206.4 : 6378137,
                                                  clarke ? 0.00676866 : 0.00669438);
        // The window's pi of 3.14159265 and its rounding of the metres and of
        // the azimuth's fourth decimal stay far inside these bounds.
        EXPECT_NEAR(shownKm(), expected.km, 0.001);
        if (!field("Text14")->text().isEmpty()) {
            EXPECT_NEAR(shownAzimuth(), expected.azimuth, 0.0002);
        }
        const QJsonObject geodesic = c.row.value(QLatin1String("geodesic")).toObject();
        if (!geodesic.isEmpty()) {
            const double km = geodesic.value(QLatin1String("km")).toDouble();
            EXPECT_NEAR(shownKm(), km, km * 0.005);
            EXPECT_NEAR(shownAzimuth(), geodesic.value(QLatin1String("azimuth")).toDouble(), 0.2);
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

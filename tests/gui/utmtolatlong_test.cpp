// The UTM-to-geographic window through its real widgets: its four refusals,
// its results against PROJ, "Reset", the help buttons, the way back to the
// menu, and the keys that must do nothing.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "tests/gui/cases.h"
#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

constexpr WindowId self = WindowId::utmtolatlong;

const char* const allFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Text9"};
const char* const outputFields[] = {"Text1", "Text2", "Text3", "Text7", "Text8", "Text9"};

const ShownMessage noEasting{"utmtolatlong", "Por favor teclee las coordenadas Este en metros", MessageIcon::Warning,
                             "Error de Datos"};

void expectMessage(const ShownMessage& shown, const ShownMessage& expected) {
    EXPECT_EQ(shown.window, expected.window);
    EXPECT_EQ(shown.prompt, expected.prompt);
    EXPECT_EQ(shown.icon, expected.icon);
    EXPECT_EQ(shown.title, expected.title);
}

class UtmToLatLongWindow : public ProgramTest {
protected:
    // As the menu's "UTM ===> Lat / Long" does it.
    void open() {
        registry->hideWindow(WindowId::Form1);
        registry->showWindow(self);
    }

    QLineEdit* field(const char* name) const { return control<QLineEdit>(self, name); }
    QComboBox* zones() const { return control<QComboBox>(self, "Combo1"); }

    // Types easting and northing and picks a zone by its item text; an empty
    // zone picks none.
    void enter(const QString& easting, const QString& northing, const QString& zone) {
        typeInto(field("Text4"), easting);
        typeInto(field("Text5"), northing);
        zones()->setCurrentIndex(zone.isEmpty() ? -1 : zones()->findText(zone));
    }
    // A row of the cases table.
    void enter(const TypedCase& c) {
        for (const auto& [name, text] : c.typed) typeInto(field(name.c_str()), text);
        zones()->setCurrentIndex(c.zone->isEmpty() ? -1 : zones()->findText(*c.zone));
    }

    std::map<std::string, QString> fieldTexts() const {
        std::map<std::string, QString> texts;
        for (const char* name : allFields) texts[name] = field(name)->text();
        texts["Combo1"] = zones()->currentText();
        return texts;
    }
};

TEST_F(UtmToLatLongWindow, OpensWithItsTitleInitialTextsAndNoZonePicked) {
    open();
    ProgramWindow* w = window(self);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Conversión de UTM a Lat/Long"));
    EXPECT_EQ(w->size(), QSize(9345 / 15, 4500 / 15));
    EXPECT_FALSE(w->windowIcon().isNull());
    for (const char* name : outputFields) EXPECT_EQ(field(name)->text(), "00") << name;
    EXPECT_EQ(field("Text4")->text(), "0.0000");
    EXPECT_EQ(field("Text5")->text(), "0.0000");

    ASSERT_EQ(zones()->count(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(zones()->itemText(i), QString("   %1").arg(10 + i)) << "three blanks";
    EXPECT_EQ(zones()->currentIndex(), -1);
    EXPECT_TRUE(zones()->currentText().isEmpty());
    EXPECT_FALSE(zones()->isEditable());

    EXPECT_EQ(w->focusWidget(), field("Text1"));
}

TEST_F(UtmToLatLongWindow, TabVisitsTheFieldsThenTheButtons) {
    open();
    ProgramWindow* w = window(self);
    const std::vector<QString> expected{"Text1",    "Text2",    "Text3",    "Text7",    "Text8",
                                        "Text9",    "Text4",    "Text5",    "Combo1",   "Command5",
                                        "Command3", "Command4", "Command2", "Command1", "Text1"};
    field("Text1")->setFocus();
    std::vector<QString> visited{w->focusWidget()->objectName()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        visited.push_back(w->focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(UtmToLatLongWindow, ButtonsInFrontOfTheirBackdropTakeTheMouse) {
    open();
    ProgramWindow* w = window(self);
    for (const char* name : {"Command2", "Command5", "Command3", "Command4"}) {
        QWidget* button = control<QPushButton>(self, name);
        EXPECT_EQ(w->childAt(button->geometry().center()), button) << name << " is covered";
    }
}

// The refusals and results of tests/cases/utmtolatlong.json, which the
// page's tests type into the browser too.
const CaseTable cases = loadCases("utmtolatlong");

TEST_F(UtmToLatLongWindow, RefusesInTheOrderOfItsTestsAndChangesNothing) {
    open();
    for (const TypedCase& c : cases.refusals) {
        SCOPED_TRACE(c.why);
        messages.shown.clear();
        // Earlier results stand in the output fields; a refusal keeps them.
        for (const char* name : outputFields) field(name)->setText("77");
        enter(c);
        const auto before = fieldTexts();

        click(self, "Command2");

        ASSERT_EQ(messages.shown.size(), 1u);
        expectMessage(messages.shown[0], c.message);
        EXPECT_EQ(fieldTexts(), before);
    }
}

TEST_F(UtmToLatLongWindow, ShowsDegreesMinutesAndSecondsAgreeingWithProj) {
    open();
    for (const TypedCase& c : cases.results) {
        SCOPED_TRACE(c.why);
        messages.shown.clear();
        enter(c);

        click(self, "Command2");

        EXPECT_TRUE(messages.shown.empty());
        for (const auto& [name, text] : c.shown) EXPECT_EQ(field(name.c_str())->text(), text) << name;
        // The inputs stay as typed.
        for (const auto& [name, text] : c.typed) EXPECT_EQ(field(name.c_str())->text(), text) << name;
        EXPECT_EQ(zones()->currentText(), *c.zone);
    }
}

TEST_F(UtmToLatLongWindow, ResetRestoresTheTextsButKeepsTheZone) {
    open();
    enter("612345.67", "2123456.78", "   14");
    click(self, "Command2");
    ASSERT_EQ(field("Text1")->text(), "19");

    click(self, "Command5");

    for (const char* name : outputFields) EXPECT_EQ(field(name)->text(), "00") << name;
    EXPECT_EQ(field("Text4")->text(), "0.0000");
    EXPECT_EQ(field("Text5")->text(), "0.0000");
    EXPECT_EQ(zones()->currentText(), "   14");

    // With the zone still picked, the missing easting is named, not "no data".
    click(self, "Command2");
    ASSERT_EQ(messages.shown.size(), 1u);
    expectMessage(messages.shown[0], noEasting);
}

TEST_F(UtmToLatLongWindow, HelpButtonsShowTheirMessageAndTheZoneMap) {
    open();
    enter("612345.67", "2123456.78", "   14");
    const auto before = fieldTexts();

    click(self, "Command3");
    ASSERT_EQ(messages.shown.size(), 1u);
    expectMessage(messages.shown[0],
                  {"utmtolatlong",
                   "Introduzca las coordenadas UTM en los campos apropiados, seleccione una zona UTM y haga click en "
                   "el botón Calcular",
                   MessageIcon::Information, "Ayuda UTM a Lat/Long"});

    click(self, "Command1");
    ASSERT_NE(window(WindowId::utmzone), nullptr);
    EXPECT_TRUE(window(WindowId::utmzone)->isVisible());
    // The zone map opens beside this window, which stays as it was.
    ASSERT_NE(window(self), nullptr);
    EXPECT_TRUE(window(self)->isVisible());
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(UtmToLatLongWindow, BackToTheMenuDiscardsTheWindowAndReopensFresh) {
    for (const bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame's close control" : "\"Menú Princ.\"");
        open();
        enter("612345.67", "2123456.78", "   14");
        click(self, "Command2");
        ASSERT_EQ(field("Text1")->text(), "19");

        if (byFrame) {
            window(self)->close();
            settle();
        } else {
            click(self, "Command4");
        }

        EXPECT_EQ(window(self), nullptr);
        ASSERT_NE(window(WindowId::Form1), nullptr);
        EXPECT_TRUE(window(WindowId::Form1)->isVisible());

        open();
        for (const char* name : outputFields) EXPECT_EQ(field(name)->text(), "00") << name;
        EXPECT_EQ(field("Text4")->text(), "0.0000");
        EXPECT_EQ(field("Text5")->text(), "0.0000");
        EXPECT_EQ(zones()->count(), 9);
        EXPECT_EQ(zones()->currentIndex(), -1);
        registry->unloadWindow(self);
        settle();
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Enter, keypad Enter and Space on a focused button press it, as a click
// does; no button becomes the default for all that.
TEST_F(UtmToLatLongWindow, EnterOrSpaceOnAFocusedButtonPressesIt) {
    enum class Effect { Computes, Resets, ShowsHelp, OpensZoneMap, ReturnsToMenu };
    const struct {
        const char* button;
        Effect effect;
    } buttons[] = {
        {"Command2", Effect::Computes},
        {"Command5", Effect::Resets},
        {"Command3", Effect::ShowsHelp},
        {"Command1", Effect::OpensZoneMap},
        {"Command4", Effect::ReturnsToMenu},
    };
    for (const auto& c : buttons) {
        for (const ButtonKey& key : buttonKeys) {
            SCOPED_TRACE(std::string(key.name) + " on " + c.button);
            open();
            enter("612345.67", "2123456.78", "   14");
            messages.shown.clear();

            pressKeyOnButton(self, c.button, key.key, key.modifiers);

            switch (c.effect) {
                case Effect::Computes:
                    EXPECT_EQ(field("Text1")->text(), "19");
                    EXPECT_TRUE(messages.shown.empty());
                    break;
                case Effect::Resets:
                    EXPECT_EQ(field("Text4")->text(), "0.0000");
                    EXPECT_TRUE(messages.shown.empty());
                    break;
                case Effect::ShowsHelp:
                    ASSERT_EQ(messages.shown.size(), 1u);
                    EXPECT_EQ(messages.shown[0].title, "Ayuda UTM a Lat/Long");
                    break;
                case Effect::OpensZoneMap:
                    ASSERT_NE(window(WindowId::utmzone), nullptr);
                    EXPECT_TRUE(window(WindowId::utmzone)->isVisible());
                    registry->unloadWindow(WindowId::utmzone);
                    break;
                case Effect::ReturnsToMenu:
                    EXPECT_EQ(window(self), nullptr);
                    EXPECT_TRUE(window(WindowId::Form1)->isVisible());
                    break;
            }
            if (window(self)) {
                expectNoDefaultButton(self);
                registry->unloadWindow(self);
            }
            settle();
        }
    }
}

TEST_F(UtmToLatLongWindow, EnterAndEscapePressNothing) {
    open();
    // Inputs that "Calcular" would accept, and output texts that "Reset"
    // would change: any button pressed by a key would show.
    enter("612345.67", "2123456.78", "   14");
    for (const char* name : outputFields) field(name)->setText("77");
    const auto before = fieldTexts();

    pressEnterAndEscape(self, {"Text4", "Text5", "Text1", "Text9"});

    ASSERT_NE(window(self), nullptr);
    EXPECT_TRUE(window(self)->isVisible());
    EXPECT_FALSE(window(WindowId::Form1)->isVisible());
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_TRUE(messages.shown.empty());
    expectNoDefaultButton(self);
}

}  // namespace
}  // namespace tirasol::testing

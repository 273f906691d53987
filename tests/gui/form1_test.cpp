// The main menu through its real widgets: what the program shows at start,
// where each button leads, its help message and the end of the program.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

// Every window but the menu. Their slots must stay empty at start and after the help.
constexpr WindowId otherWindows[] = {WindowId::latlongtoutm, WindowId::utmtolatlong, WindowId::calculate,
                                     WindowId::utmzone, WindowId::frmAbout};

using MenuTest = ProgramTest;

TEST_F(MenuTest, StartsAloneWithTheFocusOnTheFirstConversion) {
    ProgramWindow* menu = window(WindowId::Form1);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    for (const WindowId id : otherWindows) EXPECT_EQ(window(id), nullptr) << static_cast<int>(id);
    // The focus starts on Command1, which is also where the Tab cycle below begins and ends.
    EXPECT_EQ(menu->focusWidget(), control<QPushButton>(WindowId::Form1, "Command1"));
    EXPECT_EQ(control<QPushButton>(WindowId::Form1, "Command1")->text(), "Lat / Long ===> UTM");
}

TEST_F(MenuTest, IsPlacedAtItsScreenPositionInYellowWithAWhiteFrame) {
    ProgramWindow* menu = window(WindowId::Form1);
    EXPECT_TRUE(menu->windowTitle().startsWith("Tirasol ver 2.03  ("));
    // 3525, 2115, 7095 × 4110 twips.
    EXPECT_EQ(menu->geometry(), QRect(235, 141, 473, 274));
    EXPECT_FALSE(menu->windowIcon().isNull());
    EXPECT_EQ(menu->palette().color(QPalette::Window), QColor(255, 255, 192));
    auto* frame = control<QGroupBox>(WindowId::Form1, "Frame1");
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    // The buttons below the frame stand on the window's yellow.
    EXPECT_EQ(control<QPushButton>(WindowId::Form1, "Command6")->palette().color(QPalette::Window),
              QColor(255, 255, 192));
    auto* globe = control<QLabel>(WindowId::Form1, "Image1");
    EXPECT_FALSE(globe->pixmap().isNull());
    EXPECT_TRUE(globe->hasScaledContents());
}

TEST_F(MenuTest, TabVisitsTheSixButtonsInOrder) {
    ProgramWindow* menu = window(WindowId::Form1);
    // The walk starts from Command1 and, after the sixth Tab, lands back on it. So no other widget
    // sits between these six buttons in the focus chain.
    const char* order[] = {"Command2", "Command3", "Command4", "Command5", "Command6", "Command1"};
    for (const char* name : order) {
        QTest::keyClick(menu->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(menu->focusWidget(), control<QPushButton>(WindowId::Form1, name)) << name;
    }
}

// No default or cancel button: Enter presses only the button that has the
// focus, as a focused button does on any dialog, and Esc does nothing.
TEST_F(MenuTest, EnterPressesTheFocusedButtonAndEscNothing) {
    ProgramWindow* menu = window(WindowId::Form1);
    // Command5 shows a message and stays on the menu, so a press is visible without the menu going
    // away.
    control<QPushButton>(WindowId::Form1, "Command5")->setFocus();
    QTest::keyClick(menu->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(messages.shown.empty());

    // Exactly one message proves that Return reached the focused button and that the earlier Esc
    // did nothing.
    QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Tirasol 2.0 Help");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(endRequests, 0);
}

// A menu button and the window it must bring up.
struct Destination {
    const char* button;
    WindowId opens;
};

class MenuButtonTest : public ProgramTest, public ::testing::WithParamInterface<Destination> {};

TEST_P(MenuButtonTest, HidesTheMenuAndShowsItsWindow) {
    // The menu is hidden, not destroyed: its slot stays filled while it is invisible.
    click(WindowId::Form1, GetParam().button);
    ASSERT_NE(window(WindowId::Form1), nullptr);
    EXPECT_FALSE(window(WindowId::Form1)->isVisible());
    ASSERT_NE(window(GetParam().opens), nullptr);
    EXPECT_TRUE(window(GetParam().opens)->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(endRequests, 0);
}

// Each case is named by its button, for example
// Menu/MenuButtonTest.HidesTheMenuAndShowsItsWindow/Command1.
INSTANTIATE_TEST_SUITE_P(Menu, MenuButtonTest,
                         ::testing::Values(Destination{"Command1", WindowId::latlongtoutm},
                                           Destination{"Command2", WindowId::utmtolatlong},
                                           Destination{"Command3", WindowId::calculate},
                                           Destination{"Command4", WindowId::frmAbout}),
                         [](const auto& row) { return std::string(row.param.button); });

TEST_F(MenuTest, AyudaShowsItsHelpAndLeavesTheMenuAsItWas) {
    click(WindowId::Form1, "Command5");
    ASSERT_EQ(messages.shown.size(), 1u);
    // The window is the objectName of the widget the box was shown over.
    EXPECT_EQ(messages.shown[0].window, "Form1");
    EXPECT_EQ(messages.shown[0].prompt,
              "Seleccione una de las opciones que aparecen en esta pantalla haciendo 'click' en el botón apropiado");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].title, "Tirasol 2.0 Help");
    EXPECT_TRUE(window(WindowId::Form1)->isVisible());
    // The help creates no window.
    for (const WindowId id : otherWindows) EXPECT_EQ(window(id), nullptr);
}

TEST_F(MenuTest, SalirEndsTheProgram) {
    click(WindowId::Form1, "Command6");
    // endRequests counts calls of the registry's end callback, so the test process goes on
    // running.
    EXPECT_EQ(endRequests, 1);
}

TEST_F(MenuTest, ClosingTheMenuFrameEndsTheProgram) {
    // Closing the frame goes through the window's close event and ends the program just as Salir
    // does.
    window(WindowId::Form1)->close();
    EXPECT_EQ(endRequests, 1);
}

// Not a ProgramTest: real QtMessageBoxes and a registry of its own, so the box is a real modal
// dialog.
TEST(MenuRealMessageBox, AyudaOpensAModalBoxThatOkCloses) {
    QtMessageBoxes boxes;
    int ends = 0;
    {
        // The inner scope destroys the registry and its windows before ends is checked, so tearing
        // them down must not count as an end.
        WindowRegistry registry(boxes, createProgramWindow, [&ends] { ++ends; });
        registry.showWindow(WindowId::Form1);
        auto* ayuda = registry.window(WindowId::Form1)->findChild<QPushButton*>("Command5");
        ASSERT_NE(ayuda, nullptr);

        // This returns only once the box's own event loop has ended.
        const SeenBox seen = answerMessageBox(ayuda);

        EXPECT_EQ(seen.text,
                  "Seleccione una de las opciones que aparecen en esta pantalla haciendo 'click' en el botón apropiado");
        EXPECT_EQ(seen.title, "Tirasol 2.0 Help");
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.buttons, 1);
        // After OK, no modal widget is left open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(registry.window(WindowId::Form1)->isVisible());
    }
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace tirasol::testing

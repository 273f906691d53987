// The About window through its real widgets: its design, its way back to the
// menu, and "Info Sistema" over an in-memory registry.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/fake_system_services.h"
#include "tests/gui/gui_test_support.h"
#include "windows/frmAbout/window.h"

namespace tirasol::testing {
namespace {

// The prompt that Info Sistema shows when it cannot find the tool to start.
constexpr const char* unavailable = "System Information Is Unavailable At This Time";

class AboutTest : public ProgramTest {
protected:
    // The base constructor has already shown the menu. The fake services are set after the window
    // exists, so every press in these tests goes to them.
    AboutTest() {
        registry->showWindow(WindowId::frmAbout);
        about()->setSystemServices(system);
    }

    // The cast relies on the registry building a frmAbout::Window for this id.
    [[nodiscard]] frmAbout::Window* about() const {
        return static_cast<frmAbout::Window*>(window(WindowId::frmAbout));
    }
    [[nodiscard]] QString text(const char* name) const { return control<QLabel>(WindowId::frmAbout, name)->text(); }

    // OK, Esc and close schedule the window's deletion, so deferred deletions are run before its
    // slot is checked.
    void expectBackOnTheMenu() {
        settle();
        EXPECT_EQ(window(WindowId::frmAbout), nullptr);
        ASSERT_NE(window(WindowId::Form1), nullptr);
        EXPECT_TRUE(window(WindowId::Form1)->isVisible());
    }

    // Its registry is empty unless a test fills keys.
    FakeSystemServices system;
};

TEST_F(AboutTest, HasItsDesign) {
    frmAbout::Window* w = about();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Acerca de Tirasol ver 2.03"));
    // At 15 twips to the pixel this is 217, 157, 464 × 297.
    EXPECT_EQ(w->geometry(), QRect(3255 / 15, 2355 / 15, 6960 / 15, 4455 / 15));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowIcon().isNull());

    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption& c : {
             Caption{"Label1", "Tirasol 2.03"},
             Caption{"Label4", "Programa para la Transformación de Coordenadas Geográficas, Versión 2.03"},
             Caption{"Label5", "Otoño, 2002"},
             Caption{"lblDisclaimer", "Nota:"},
             Caption{"Label2", "Las coordenadas calculadas por este programa son válidas para el Datum horizontal "
                               "denominado NAD27 considerando el elipsoide de Clarke 1866."},
         }) {
        EXPECT_EQ(text(c.name), QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_TRUE(text("lblDescription").startsWith("Este programa fue desarrollado con fines educativos solamente. "));
    // Only their presence is checked, not their wording.
    for (const char* name : {"Label7", "Label3", "Label6"}) EXPECT_FALSE(text(name).isEmpty()) << name;

    auto* cmdOK = control<QPushButton>(WindowId::frmAbout, "cmdOK");
    auto* cmdSysInfo = control<QPushButton>(WindowId::frmAbout, "cmdSysInfo");
    EXPECT_EQ(cmdOK->text(), "OK");
    EXPECT_EQ(cmdSysInfo->text(), "Info  &Sistema ");
    // OK is the default button, so Enter presses it unless another button holds the focus (see
    // EnterOnInfoSistemaPressesItNotOk).
    EXPECT_TRUE(cmdOK->isDefault());
    EXPECT_FALSE(cmdSysInfo->isDefault());
    EXPECT_EQ(w->focusWidget(), cmdOK);
    // Tab goes from OK to Info Sistema.
    EXPECT_EQ(cmdOK->nextInFocusChain(), cmdSysInfo);

    const QPixmap emblem = control<QLabel>(WindowId::frmAbout, "Image1")->pixmap();
    EXPECT_EQ(emblem.size(), QSize(150, 121));
    const QWidget* line = control<QWidget>(WindowId::frmAbout, "Line1");
    // A one-pixel-high grey widget serves as the separating line.
    EXPECT_EQ(line->geometry(), QRect(8, 216, 448, 1));
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(128, 128, 128));
}

TEST_F(AboutTest, HidesTheMenuWhenItOpens) {
    ASSERT_NE(window(WindowId::Form1), nullptr);
    EXPECT_FALSE(window(WindowId::Form1)->isVisible());
    EXPECT_TRUE(about()->isVisible());
}

TEST_F(AboutTest, OkReturnsToTheMenu) {
    click(WindowId::frmAbout, "cmdOK");
    expectBackOnTheMenu();
}

TEST_F(AboutTest, EscReturnsToTheMenu) {
    QTest::keyClick(about(), Qt::Key_Escape);
    expectBackOnTheMenu();
}

TEST_F(AboutTest, EnterOnOkReturnsToTheMenu) {
    QTest::keyClick(control<QPushButton>(WindowId::frmAbout, "cmdOK"), Qt::Key_Return);
    expectBackOnTheMenu();
}

TEST_F(AboutTest, TheFramesCloseControlReturnsToTheMenu) {
    about()->close();
    expectBackOnTheMenu();
}

// The QPointer turns null once the window is deleted. Opening again builds a new window, so
// nothing carries over between visits.
TEST_F(AboutTest, EachVisitStartsAfresh) {
    const QPointer<QWidget> first = about();
    click(WindowId::frmAbout, "cmdOK");
    EXPECT_TRUE(first.isNull());
    registry->showWindow(WindowId::frmAbout);
    EXPECT_NE(about(), nullptr);
    EXPECT_FALSE(window(WindowId::Form1)->isVisible());
}

TEST_F(AboutTest, InfoSistemaStartsTheToolAndStaysOpen) {
    // The fake registry maps a key path to value names and their values. Here it is filled with
    // the tool's path.
    system.keys["SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"]["PATH"] = stringValue("C:\\Tools\\msinfo32.exe");
    click(WindowId::frmAbout, "cmdSysInfo");
    // started records each path the window asked to run.
    EXPECT_EQ(system.started, std::vector<std::string>{"C:\\Tools\\msinfo32.exe"});
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_NE(about(), nullptr);
    EXPECT_TRUE(about()->isVisible());
    EXPECT_FALSE(window(WindowId::Form1)->isVisible());
}

// The fake registry is left empty, so the lookup fails. Two presses show that each one gives its
// own message and that the window keeps its state.
TEST_F(AboutTest, WithoutARegistryInfoSistemaSaysSoAndTheWindowStaysAsItWas) {
    const QString before = text("lblDescription");
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        click(WindowId::frmAbout, "cmdSysInfo");
        // One more recorded message for each press.
        ASSERT_EQ(messages.shown.size(), static_cast<std::size_t>(press));
        const ShownMessage& shown = messages.shown.back();
        EXPECT_EQ(shown.window, "frmAbout");
        EXPECT_EQ(shown.prompt, unavailable);
        EXPECT_EQ(shown.icon, MessageIcon::None);
        EXPECT_EQ(shown.title, "");  // the boxes put the application's title there
        ASSERT_NE(about(), nullptr);
        EXPECT_TRUE(about()->isVisible());
        EXPECT_EQ(text("lblDescription"), before);
    }
    EXPECT_TRUE(system.started.empty());
    // Every registry opening that was attempted asked for the same access mask.
    for (const auto& opening : system.openings) EXPECT_EQ(opening.desiredAccess, 0x20019u);
}

// The focused button takes Enter, not the default OK.
TEST_F(AboutTest, EnterOnInfoSistemaPressesItNotOk) {
    auto* cmdSysInfo = control<QPushButton>(WindowId::frmAbout, "cmdSysInfo");
    cmdSysInfo->setFocus();
    QTest::keyClick(cmdSysInfo, Qt::Key_Return);
    // keyClick does not settle as click does, so a deletion the press scheduled is run here.
    settle();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, unavailable);
    EXPECT_NE(about(), nullptr);
}

// Qt answers an access key with an animated click, whose release comes from a
// timer; the press itself shows that Alt+S reaches the button.
TEST_F(AboutTest, AltSPressesInfoSistema) {
    auto* cmdSysInfo = control<QPushButton>(WindowId::frmAbout, "cmdSysInfo");
    auto* cmdOK = control<QPushButton>(WindowId::frmAbout, "cmdOK");
    // Access keys reach only the active window, so the test activates it itself.
    QApplication::setActiveWindow(about());
    QTest::keyClick(about(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(cmdSysInfo->isDown());
    EXPECT_FALSE(cmdOK->isDown());
    EXPECT_NE(about(), nullptr);
}

// The machine's own services: on a system without a registry the button
// shows its message.
#ifndef _WIN32
TEST_F(ProgramTest, OnThisSystemInfoSistemaShowsItsMessage) {
    // No setSystemServices call: the window uses its own services, and off Windows those have no
    // registry.
    registry->showWindow(WindowId::frmAbout);
    click(WindowId::frmAbout, "cmdSysInfo");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, unavailable);
    EXPECT_NE(window(WindowId::frmAbout), nullptr);
}
#endif

}  // namespace
}  // namespace tirasol::testing

// The program's navigation as a whole: which windows exist and show after
// each press, the one zone map shared by both conversion windows, the end of
// the program, and the rule that some window is always on the screen.
#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

// These tests press buttons with click() and follow which windows exist through window(), which
// gives nullptr for a destroyed window. visible() treats such a window as hidden. endRequests
// counts how often the program was asked to end. The zone map is followed through both conversion
// windows to show that one map serves both. anyVisible() scans only the six windows listed here,
// so a new window has to be added to this list.
constexpr WindowId allWindows[] = {WindowId::Form1,   WindowId::latlongtoutm, WindowId::utmtolatlong,
                                   WindowId::calculate, WindowId::utmzone,      WindowId::frmAbout};

class NavigationTest : public ProgramTest {
protected:
    // The null check keeps isVisible from being called on a destroyed window.
    [[nodiscard]] bool visible(WindowId id) const { return window(id) && window(id)->isVisible(); }
    [[nodiscard]] bool anyVisible() const {
        for (const WindowId id : allWindows) {
            if (visible(id)) return true;
        }
        return false;
    }
};

TEST_F(NavigationTest, TheMenuHidesForTheConversionAndComesBackAfterMenuPrinc) {
    ProgramWindow* menu = window(WindowId::Form1);
    click(WindowId::Form1, "Command1");
    // The menu is hidden, not destroyed: the same pointer comes back after "Command4".
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(visible(WindowId::latlongtoutm));

    click(WindowId::latlongtoutm, "Command4");
    EXPECT_EQ(window(WindowId::latlongtoutm), nullptr);
    EXPECT_EQ(window(WindowId::Form1), menu);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(NavigationTest, OneZoneMapOutlivesItsWindowAndServesBothConversions) {
    click(WindowId::Form1, "Command1");
    // "Command2" opens the zone map, and the conversion window stays visible beside it.
    click(WindowId::latlongtoutm, "Command2");
    ProgramWindow* map = window(WindowId::utmzone);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(visible(WindowId::latlongtoutm));

    // A second press brings the same map forward.
    click(WindowId::latlongtoutm, "Command2");
    EXPECT_EQ(window(WindowId::utmzone), map);
    // The map has no parent, so leaving the conversion window does not take it down.
    EXPECT_EQ(map->parent(), nullptr);

    click(WindowId::latlongtoutm, "Command4");
    EXPECT_EQ(window(WindowId::utmzone), map);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(visible(WindowId::Form1));

    click(WindowId::Form1, "Command2");
    click(WindowId::utmtolatlong, "Command1");  // its "Ayuda para zona UTM"
    EXPECT_EQ(window(WindowId::utmzone), map);
    EXPECT_TRUE(map->isVisible());

    // Its "OK" shows and hides nothing else.
    click(WindowId::utmzone, "Command1");
    // The map's "OK" destroys it.
    EXPECT_EQ(window(WindowId::utmzone), nullptr);
    EXPECT_TRUE(visible(WindowId::utmtolatlong));
    // The menu stays hidden because the other conversion window took its place.
    EXPECT_FALSE(visible(WindowId::Form1));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NavigationTest, SalirEndsTheProgramWithTheMapOpenAndTheDistanceWindowHidden) {
    // "Command3" on the menu opens the distance window; its "Regresar" hides it but keeps it.
    click(WindowId::Form1, "Command3");
    ASSERT_NE(window(WindowId::calculate), nullptr);
    click(WindowId::calculate, "Command3");  // "Regresar" hides it
    ASSERT_NE(window(WindowId::calculate), nullptr);
    click(WindowId::Form1, "Command1");
    click(WindowId::latlongtoutm, "Command2");
    click(WindowId::latlongtoutm, "Command4");
    ASSERT_TRUE(visible(WindowId::utmzone));

    // "Salir" asks for the end exactly once, with the map open and the distance window hidden.
    click(WindowId::Form1, "Command6");
    EXPECT_EQ(endRequests, 1);
}

// Each frame's close control, and the windows that remain on the screen.
TEST_F(NavigationTest, ClosingFramesNeverLeavesTheProgramWithoutAWindow) {
    click(WindowId::Form1, "Command1");
    click(WindowId::latlongtoutm, "Command2");

    // Closing the map leaves the conversion window that opened it.
    window(WindowId::utmzone)->close();
    settle();
    EXPECT_EQ(window(WindowId::utmzone), nullptr);
    EXPECT_TRUE(visible(WindowId::latlongtoutm));

    window(WindowId::latlongtoutm)->close();
    settle();
    EXPECT_EQ(window(WindowId::latlongtoutm), nullptr);
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_TRUE(anyVisible());
    EXPECT_EQ(endRequests, 0);

    // Closing the menu's frame ends the program; the count is checked without settling first.
    window(WindowId::Form1)->close();
    EXPECT_EQ(endRequests, 1);
}

TEST_F(NavigationTest, SomeWindowIsAlwaysShown) {
    struct Press {
        WindowId window;
        const char* button;
    };
    const Press walk[] = {
        {WindowId::Form1, "Command1"},        {WindowId::latlongtoutm, "Command2"},
        {WindowId::utmzone, "Command1"},      {WindowId::latlongtoutm, "Command2"},
        {WindowId::latlongtoutm, "Command4"}, {WindowId::utmzone, "Command1"},
        {WindowId::Form1, "Command1"},        {WindowId::latlongtoutm, "Command3"},
        {WindowId::latlongtoutm, "Command4"}, {WindowId::Form1, "Command5"},
    };
    for (const Press& press : walk) {
        click(press.window, press.button);
        // The check runs after each press, and the button's name identifies the step that failed.
        EXPECT_TRUE(anyVisible()) << "after " << press.button;
    }
    EXPECT_TRUE(visible(WindowId::Form1));
    // After the walk, neither the conversion window nor the map remains.
    EXPECT_EQ(window(WindowId::latlongtoutm), nullptr);
    EXPECT_EQ(window(WindowId::utmzone), nullptr);
    EXPECT_EQ(endRequests, 0);
}

}  // namespace
}  // namespace tirasol::testing

// The zone map window through its real widgets: its look, its "OK" and its
// frame's close control, which touch no other window.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

// The map as the user reaches it: from the geographic-to-UTM window.
class ZoneMapTest : public ProgramTest {
protected:
    ZoneMapTest() {
        click(WindowId::Form1, "Command1");
        click(WindowId::latlongtoutm, "Command2");
    }
    [[nodiscard]] ProgramWindow* map() const { return window(WindowId::utmzone); }

    // The map went and nothing else moved: the conversion window is still
    // open beside the hidden menu.
    void expectOnlyTheMapGone() const {
        EXPECT_EQ(map(), nullptr);
        ASSERT_NE(window(WindowId::latlongtoutm), nullptr);
        EXPECT_TRUE(window(WindowId::latlongtoutm)->isVisible());
        EXPECT_FALSE(window(WindowId::Form1)->isVisible());
        EXPECT_EQ(endRequests, 0);
        EXPECT_TRUE(messages.shown.empty());
    }
};

TEST_F(ZoneMapTest, ShowsTheMapAtItsNaturalSizeWithTheFocusOnOk) {
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->isVisible());
    EXPECT_EQ(map()->windowTitle(), "Zonas UTM ");
    EXPECT_EQ(map()->size(), QSize(515, 425));  // 7725 × 6375 twips
    EXPECT_FALSE(map()->windowIcon().isNull());

    auto* picture = control<QLabel>(WindowId::utmzone, "Image1");
    EXPECT_EQ(picture->pixmap().size(), QSize(400, 293));
    EXPECT_EQ(picture->size(), QSize(400, 293));
    EXPECT_FALSE(picture->hasScaledContents());
    // The map is the window's content: a screen reader says what it shows.
    EXPECT_TRUE(picture->accessibleName().startsWith(QString::fromUtf8("Mapa de la República Mexicana")));

    auto* frame = control<QGroupBox>(WindowId::utmzone, "Frame1");
    EXPECT_EQ(frame->title(), "Zonas UTM para la República Mexicana");
    EXPECT_TRUE(frame->font().bold());
    EXPECT_DOUBLE_EQ(frame->font().pointSizeF(), 9.75);
    EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(0, 0, 192));

    auto* ok = control<QPushButton>(WindowId::utmzone, "Command1");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(map()->focusWidget(), ok);
}

TEST_F(ZoneMapTest, OkClosesOnlyTheMap) {
    click(WindowId::utmzone, "Command1");
    expectOnlyTheMapGone();
}

TEST_F(ZoneMapTest, ClosingTheFrameDoesWhatOkDoes) {
    map()->close();
    settle();
    expectOnlyTheMapGone();
}

// "OK" is no cancel button: Esc leaves the map open.
TEST_F(ZoneMapTest, EscLeavesTheMapOpen) {
    QTest::keyClick(map()->focusWidget(), Qt::Key_Escape);
    settle();
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->isVisible());
}

TEST_F(ZoneMapTest, OpensAgainAfterOk) {
    click(WindowId::utmzone, "Command1");
    click(WindowId::latlongtoutm, "Command2");
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->isVisible());
}

}  // namespace
}  // namespace tirasol::testing

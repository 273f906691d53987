// The built-in pictures against the PNG files they are made from: the same
// size and the same pixels as Qt's own reading of the file, for every picture
// the windows name.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>

#include <gtest/gtest.h>

#include "tests/gui/gui_test_support.h"
#include "windows/common/pictures.h"

namespace tirasol::testing {
namespace {

QImage pngAsPixmapImage(const QString& name) {
    QImageReader reader(QStringLiteral(TIRASOL_SOURCE_DIR "/") + name, "png");
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

TEST(Pictures, HaveThePixelsOfTheirPngFiles) {
    ASSERT_EQ(pictures.size(), 8u);
    for (const PictureData& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QImage expected = pngAsPixmapImage(QString::fromLatin1(picture.name));
        ASSERT_FALSE(expected.isNull());
        const QImage built = readPicture(QString::fromLatin1(picture.name)).toImage();
        EXPECT_EQ(built.size(), expected.size());
        EXPECT_EQ(built.format(), expected.format());
        EXPECT_TRUE(built == expected) << "pixels differ";
    }
}

TEST(Pictures, AnUnknownNameGivesNoPicture) {
    EXPECT_TRUE(readPicture(QStringLiteral("assets/missing.png")).isNull());
    EXPECT_TRUE(readPicture(QStringLiteral(":/assets/arrow.png")).isNull());
}

using PicturesInWindows = ProgramTest;

// Each window that shows a picture or an icon finds it among the built-in ones.
TEST_F(PicturesInWindows, EveryWindowShowsItsPictureAndIcon) {
    const struct {
        WindowId id;
        const char* picture;
        QSize size;
    } windows[] = {
        {WindowId::Form1, "Image1", {401, 485}},       {WindowId::latlongtoutm, "Picture1", {32, 32}},
        {WindowId::utmtolatlong, "Picture1", {32, 32}}, {WindowId::utmzone, "Image1", {400, 293}},
        {WindowId::frmAbout, "Image1", {150, 121}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(static_cast<int>(w.id));
        registry->showWindow(w.id);
        const auto* label = control<QLabel>(w.id, w.picture);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pixmap().size(), w.size);
    }
    registry->showWindow(WindowId::calculate);
    for (const WindowId id : {WindowId::Form1, WindowId::calculate}) {
        const QIcon icon = window(id)->windowIcon();
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}})) << static_cast<int>(id);
    }
}

}  // namespace
}  // namespace tirasol::testing

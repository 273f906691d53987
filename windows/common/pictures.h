// The program's pictures, built into it as tables of pixels by
// tools/picture_pack from the PNG files under assets/ (see CMakeLists.txt).
#pragma once

#include <QPixmap>
#include <QString>

#include <span>

namespace tirasol {

struct PictureData {
    const char* name;  // the PNG file it comes from: "assets/globe-16.png"
    int width;
    int height;
    bool opaque;  // RGB32 pixels; otherwise ARGB32 premultiplied
    // The pixels row by row, four bytes each as QRgb words of this machine,
    // aligned for them.
    const char* pixels;
};

// Every picture, in the order the build lists them.
extern const std::span<const PictureData> pictures;

// The picture of that name as a pixmap over the built-in pixels (nothing is
// decoded or copied); a null pixmap for a name the build does not list.
[[nodiscard]] QPixmap readPicture(const QString& name);

}  // namespace tirasol

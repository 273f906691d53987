#include "windows/common/pictures.h"

#include <QImage>

namespace tirasol {

QPixmap readPicture(const QString& name) {
    for (const PictureData& picture : pictures) {
        if (name != QLatin1String(picture.name)) continue;
        // A read-only image over the pixels in the program file: no buffer to
        // allocate and fill, which costs more than the rest of a window.
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                           qsizetype{picture.width} * 4,
                           picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        return QPixmap::fromImage(image);
    }
    return {};
}

}  // namespace tirasol

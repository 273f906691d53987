#include "windows/common/message_boxes.h"

#include <QMessageBox>
#include <QString>

#include "windows/common/qt_text.h"

namespace tirasol {
namespace {

[[nodiscard]] QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::show(QWidget* over, const Message& message) {
    const QString title = message.title.empty() ? fromUtf8(applicationTitle) : fromUtf8(message.title);
    QMessageBox box(boxIcon(message.icon), title, fromUtf8(message.prompt), QMessageBox::Ok, over);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace tirasol

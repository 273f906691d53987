#include "windows/common/message_boxes.h"

#include <QMessageBox>
#include <QString>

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

[[nodiscard]] QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtMessageBoxes::show(QWidget* over, const Message& message) {
    const QString title = message.title.empty() ? QString::fromLatin1(applicationTitle) : fromUtf8(message.title);
    QMessageBox box(boxIcon(message.icon), title, fromUtf8(message.prompt), QMessageBox::Ok, over);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace tirasol

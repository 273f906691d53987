#include "windows/common/program_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "windows/common/builder.h"
#include "windows/common/pictures.h"

namespace tirasol {

ProgramWindow::ProgramWindow(Navigation& navigation, MessageBoxes& messages, const WindowDesign& design,
                             std::span<const ControlRow> controls)
    : QDialog(nullptr), navigation_(navigation), messages_(messages) {
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromUtf8(design.title));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= design.fixedDialogFrame ? Qt::MSWindowsFixedSizeDialogHint : Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setModal(false);
    setFont(designFont(*design.font));
    if (design.icon) {
        QIcon icon;
        for (const int size : {16, 32}) {
            icon.addPixmap(readPicture(QString::fromLatin1(design.icon) + QStringLiteral("-%1.png").arg(size)));
        }
        setWindowIcon(icon);
    }

    const QSize client(twipsToPixels(design.client.width), twipsToPixels(design.client.height));
    QPoint topLeft(twipsToPixels(design.client.left), twipsToPixels(design.client.top));
    if (design.centred) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), client);
        topLeft = available.center() - QPoint(client.width() / 2, client.height() / 2);
    }
    setGeometry(QRect(topLeft, client));
    if (design.fixedDialogFrame) setFixedSize(client);

    controls_ = buildControls(this, controls, *design.font);

    if (design.background) {
        // Only the window's own background: the controls inherit it unless
        // their row gives one.
        QPalette coloured = palette();
        coloured.setColor(QPalette::Window, QColor(design.background->red, design.background->green,
                                                   design.background->blue));
        setPalette(coloured);
        setAutoFillBackground(true);
    }
    if (design.enterOnlyOnFocusedButton) {
        // No default button: a dialog would otherwise make the first button
        // in the focus order answer Enter typed in a field. Enter on a
        // focused button still presses it (keyPressEvent).
        for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    }
    if (design.defaultButton) control<QPushButton>(design.defaultButton)->setDefault(true);
    if (design.cancelButton) cancelButton_ = control<QPushButton>(design.cancelButton);
    if (const char* first = firstFocus(controls)) control(first)->setFocus();
}

QWidget* ProgramWindow::control(const char* name) const { return controls_.value(QString::fromLatin1(name)); }

void ProgramWindow::reject() {
    // A dialog closes itself on Esc; these windows only do what their cancel
    // button does, and nothing when they have none.
    if (cancelButton_) cancelButton_->click();
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button. A button that may become the default
    // does that itself; the windows without a default button switch that off,
    // so that Enter typed in a field presses nothing, and Enter on one of
    // their buttons arrives here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    // The registry hides or destroys windows; the frame's close control runs
    // the window's own return action instead of hiding it behind its back.
    event->ignore();
    frameClosed();
}

}  // namespace tirasol

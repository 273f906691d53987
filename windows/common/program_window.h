// What every window of the program has in common: a modeless dialog (so that
// a default button answers Enter), a client area in twips placed centred or at
// a stored screen position, its icon, the navigation and the message boxes.
#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <span>

#include "windows/common/layout.h"
#include "windows/common/message_boxes.h"
#include "windows/common/navigation.h"

class QPushButton;

namespace tirasol {

struct WindowDesign {
    const char* title;       // UTF-8
    TwipRect client;         // left and top: the client area's place on the screen; ignored when centred
    bool centred = false;    // placed in the centre of the screen when shown
    const char* icon = nullptr;  // picture name of the icon's sizes, without "-16.png": "assets/globe"
    const FontSpec* font = &msSansSerif;
    bool fixedDialogFrame = false;  // no resizing, no minimise or maximise
};

class ProgramWindow : public QDialog {
public:
    ProgramWindow(Navigation& navigation, MessageBoxes& messages, const WindowDesign& design,
                  std::span<const ControlSpec> controls);

    [[nodiscard]] QWidget* control(const char* name) const;

    // The load handler, run by the registry once the window exists and before
    // it is first shown.
    virtual void load() {}

protected:
    template <typename Widget>
    [[nodiscard]] Widget* control(const char* name) const {
        return static_cast<Widget*>(control(name));
    }

    void say(const Message& message) { messages_.show(this, message); }
    [[nodiscard]] MessageBoxes& messageBoxes() { return messages_; }
    Navigation& navigation() { return navigation_; }

    // Esc presses the cancel button, if the window has one.
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }

    // What closing the window through its frame does.
    virtual void frameClosed() = 0;

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Navigation& navigation_;
    MessageBoxes& messages_;
    QHash<QString, QWidget*> controls_;
    QPushButton* cancelButton_ = nullptr;
};

// The icon of every window but the distance window.
inline constexpr const char* globeIcon = "assets/globe";

}  // namespace tirasol

// What every window of the program has in common: a modeless dialog (so that
// a default button answers Enter) built from its design and its table of
// controls (forms/), a client area in twips placed centred or at a stored
// screen position, its icon, the navigation and the message boxes.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPushButton>
#include <QString>
#include <span>

#include "forms/common/layout.h"
#include "windows/common/message_boxes.h"
#include "windows/common/navigation.h"

namespace tirasol {

class ProgramWindow : public QDialog {
public:
    ProgramWindow(Navigation& navigation, MessageBoxes& messages, const WindowDesign& design,
                  std::span<const ControlRow> controls);

    [[nodiscard]] QWidget* control(const char* name) const;

    // The load handler, run by the registry once the window exists and before
    // it is first shown.
    virtual void load() {}

protected:
    template <typename Widget>
    [[nodiscard]] Widget* control(const char* name) const {
        return static_cast<Widget*>(control(name));
    }

    // Runs `handler` when the button of that name is pressed.
    template <typename Window>
    void onClicked(const char* button, void (Window::*handler)()) {
        connect(control<QPushButton>(button), &QPushButton::clicked, static_cast<Window*>(this), handler);
    }

    void say(const Message& message) { messages_.show(this, message); }
    [[nodiscard]] MessageBoxes& messageBoxes() { return messages_; }
    Navigation& navigation() { return navigation_; }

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

}  // namespace tirasol

// Support for the window tests: the real program's registry and windows, a
// message interface that records instead of showing, and typing helpers.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/window_registry.h"
#include "windows/common/message_boxes.h"

namespace tirasol::testing {

struct ShownMessage {
    std::string window;  // objectName of the window it was shown over
    std::string prompt;
    MessageIcon icon = MessageIcon::None;
    std::string title;
};

class RecordingMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* over, const Message& message) override;
    std::vector<ShownMessage> shown;
};

// The program as it starts, with every message recorded and the end of the
// program recorded instead of carried out.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    // The window in its slot, or nullptr.
    [[nodiscard]] ProgramWindow* window(WindowId id) const { return registry->window(id); }
    // A control of an existing window, by name; fails the test when missing.
    template <typename Widget>
    [[nodiscard]] Widget* control(WindowId id, const char* name) const {
        ProgramWindow* w = window(id);
        EXPECT_NE(w, nullptr);
        auto* c = w ? w->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Clicks a button by name with the mouse, then lets unloaded windows go.
    void click(WindowId id, const char* name);
    // Processes pending deletions, as the event loop would after a handler.
    static void settle();
    // Presses Return, keypad Enter and Esc in each named field, then Esc on
    // the window itself: what a window without default or cancel button must
    // ignore.
    void pressEnterAndEscape(WindowId id, std::initializer_list<const char*> fields);
    void expectNoDefaultButton(WindowId id) const;
    // Gives a button the focus and presses a key there, as a keyboard user
    // does, then lets unloaded windows go.
    void pressKeyOnButton(WindowId id, const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers);

    RecordingMessageBoxes messages;
    int endRequests = 0;
    std::unique_ptr<WindowRegistry> registry;
};

// The keys that press a focused button: Return, keypad Enter and Space.
struct ButtonKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
inline constexpr ButtonKey buttonKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                                           {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
                                           {Qt::Key_Space, Qt::NoModifier, "Space"}};

// What a real modal message box showed before its OK was pressed.
struct SeenBox {
    QString text, title, okText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Clicks `opener` with the mouse and, once the real modal message box that
// this opens is up, notes what it shows and presses its OK.
SeenBox answerMessageBox(QWidget* opener);

// Replaces a field's text as a user would: select all, type. Non-ASCII
// characters are sent one by one (QTest::keyClicks aborts on them).
void typeInto(QLineEdit* field, const QString& text);

}  // namespace tirasol::testing

// QString as text in test messages.
void PrintTo(const QString& text, std::ostream* out);

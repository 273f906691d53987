/*
 * Runs the real window registry under test: ProgramTest builds it over a message sink that records
 * and over a counter that stands in for ending the program, then shows the menu. The helpers drive
 * widgets with QTest and then call settle, which runs deferred deletions so that closed windows
 * leave their slots before the next check. answerMessageBox meets a real modal box from a timer,
 * since the click does not return while the box is up. typeInto replaces a field's text with key
 * events. main runs the tests under a QApplication set up as the program is.
 */
#include "tests/gui/gui_test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/qt_translation.h"

namespace tirasol::testing {

void RecordingMessageBoxes::show(QWidget* over, const Message& message) {
    // A box shown over no widget is recorded with an empty window name.
    shown.push_back({over ? over->objectName().toStdString() : std::string(), std::string(message.prompt), message.icon,
                     std::string(message.title)});
}

// messages and endRequests are declared before registry, so they exist when it is built and
// outlive it.
ProgramTest::ProgramTest()
    : registry(std::make_unique<WindowRegistry>(messages, createProgramWindow, [this] { ++endRequests; })) {
    registry->showWindow(WindowId::Form1);
}

ProgramTest::~ProgramTest() {
    // The registry is destroyed first, and its windows' deferred deletions then run before the
    // fixture is gone.
    registry.reset();
    settle();
}

void ProgramTest::click(WindowId id, const char* name) {
    auto* button = control<QPushButton>(id, name);
    // A missing button has already failed the test in control; the click is skipped and the
    // deletions still run.
    if (button) QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

void ProgramTest::pressEnterAndEscape(WindowId id, std::initializer_list<const char*> fields) {
    for (const char* name : fields) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // The field is looked up before each key, since a key may close the window. The loop
            // stops once it is gone.
            auto* field = control<QLineEdit>(id, name);
            if (!field) return;
            field->setFocus();
            QTest::keyClick(field, key);
            settle();
        }
    }
    // Esc goes to the window itself as well, even when no field is named.
    if (ProgramWindow* w = window(id)) QTest::keyClick(w, Qt::Key_Escape);
    settle();
}

void ProgramTest::expectNoDefaultButton(WindowId id) const {
    ProgramWindow* w = window(id);
    ASSERT_NE(w, nullptr);
    for (QPushButton* button : w->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
}

void ProgramTest::pressKeyOnButton(WindowId id, const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    auto* button = control<QPushButton>(id, name);
    if (!button) return;
    button->setFocus();
    // setFocus may not take effect, for example on a hidden window; the key is sent only once the
    // button really holds the focus.
    ASSERT_EQ(window(id)->focusWidget(), button) << name;
    QTest::keyClick(window(id)->focusWidget(), key, modifiers);
    settle();
}

// Only DeferredDelete events are delivered; every other posted event stays queued.
void ProgramTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

SeenBox answerMessageBox(QWidget* opener) {
    // The box runs its own event loop inside the click; a timer started
    // before it finds the box there.
    SeenBox seen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Until the box is up, each 10 ms tick finds no modal box and waits for the next.
        if (!box) return;
        // Stopped first so that no later tick runs while the box closes.
        closer.stop();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen = {box->text(), box->windowTitle(), ok ? ok->text() : QString(), box->icon(),
                static_cast<int>(box->buttons().size())};
        if (ok) ok->click();
    });
    closer.start();
    // mouseClick returns only after the box's own loop has ended, so seen is filled by then.
    QTest::mouseClick(opener, Qt::LeftButton);
    return seen;
}

void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    // Delete removes the selected text, so an empty text leaves the field empty.
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(field, QString(ch));
        } else {
            // Text outside ASCII is sent as a key event with no key code, carrying only its
            // character.
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

}  // namespace tirasol::testing

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Window tests never want a real display.
int main(int argc, char** argv) {
    // Set only when empty, so a platform chosen in the environment still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program does at its start.
    tirasol::installSpanishQtTexts(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

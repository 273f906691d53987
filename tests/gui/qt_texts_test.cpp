// Qt's own texts in Spanish whatever the system's locale (these tests run in
// an English one): a text field's context menu and a message box's button.
// Every other window test checks the texts the windows set themselves, with
// the same translation installed.
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

// An action's text as the menu shows it: no access-key mark, no shortcut.
QStringList shownTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0).remove('&');
    }
    return texts;
}

class QtTextsTest : public ProgramTest {
protected:
    QtTextsTest() { click(WindowId::Form1, "Command1"); }
};

TEST_F(QtTextsTest, TheTestsRunInAnEnglishLocale) {
    EXPECT_EQ(QLocale::system().language(), QLocale::English);
}

TEST_F(QtTextsTest, ContextMenuOfAnInputFieldIsSpanish) {
    auto* field = control<QLineEdit>(WindowId::latlongtoutm, "Text1");
    ASSERT_NE(field, nullptr);
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    EXPECT_EQ(shownTexts(*menu),
              (QStringList{"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar", "Seleccionar todo"}));
}

TEST_F(QtTextsTest, ContextMenuOfAReadOnlyResultIsSpanish) {
    auto* field = control<QLineEdit>(WindowId::latlongtoutm, "Text4");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isReadOnly());
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    EXPECT_EQ(shownTexts(*menu), (QStringList{"Copiar", "Seleccionar todo"}));
}

// The real message box: its one button is Qt's, the prompt and title are the
// window's own.
TEST(QtTextsRealMessageBox, ButtonIsSpanishAndTheWindowsTextsUntouched) {
    QtMessageBoxes boxes;
    WindowRegistry registry(boxes, createProgramWindow, [] {});
    registry.showWindow(WindowId::Form1);
    auto* ayuda = registry.window(WindowId::Form1)->findChild<QPushButton*>("Command5");
    ASSERT_NE(ayuda, nullptr);

    SeenBox seen = answerMessageBox(ayuda);

    EXPECT_EQ(seen.okText.remove('&'), "Aceptar");
    EXPECT_EQ(seen.title, "Tirasol 2.0 Help");
}

}  // namespace
}  // namespace tirasol::testing

// The geographic-to-UTM window through its real widgets: its starting state,
// "Calcular" end to end, each refusal with every field left as it was, the
// keyboard, "Reset", the return to the menu and the note's two lines.
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <array>

#include "tests/gui/cases.h"
#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

// Each test here opens the conversion window by pressing the menu's "Command1" in the fixture's
// constructor. It then types texts with typeInto, picks a zone in the combo box and presses the
// window's own "Command1", reading back Text4, Text5 and what messages.shown recorded. Refusal
// rows come from the cases table loaded once at namespace scope and run as parameterised tests,
// while result rows run one after another inside a single test. state() snapshots every field and
// the zone so that a refusal can be shown to leave them as they were. The last test builds its own
// registry with real message boxes instead of the fixture's recorder. The i-th text given to
// type() goes into angleFields[i], so the order here decides which angle each text fills.
constexpr const char* angleFields[] = {"Text1", "Text2", "Text3", "Text7", "Text8", "Text9"};
// The six angle fields are followed by the two read-only results, so a state() snapshot covers
// earlier results as well as inputs.
constexpr const char* allFields[] = {"Text1", "Text2", "Text3", "Text7", "Text8", "Text9", "Text4", "Text5"};

using Angles = std::array<const char*, 6>;  // Text1, 2, 3, 7, 8, 9

// The window as the user reaches it: from the menu.
class LatLongToUtmTest : public ProgramTest {
protected:
    // Every TEST_F of this fixture begins with the window already open and the focus where it
    // opens, as a user reaching it from the menu would find it.
    LatLongToUtmTest() { click(WindowId::Form1, "Command1"); }

    // This yields nullptr once the window has been closed or left through the menu button, so it
    // is called afresh each time rather than kept.
    [[nodiscard]] ProgramWindow* conversion() const { return window(WindowId::latlongtoutm); }
    [[nodiscard]] QLineEdit* field(const char* name) const { return control<QLineEdit>(WindowId::latlongtoutm, name); }
    [[nodiscard]] QComboBox* zoneList() const { return control<QComboBox>(WindowId::latlongtoutm, "Combo1"); }

    // The zone is not touched here; pick() sets it separately.
    void type(const Angles& angles) {
        for (std::size_t i = 0; i < angles.size(); ++i) typeInto(field(angleFields[i]), QString::fromUtf8(angles[i]));
    }
    // findText gives -1 for a text that matches no item, which leaves no zone chosen. The items
    // carry two leading spaces, as in "  13".
    void pick(const char* zone) { zoneList()->setCurrentIndex(zoneList()->findText(QString::fromLatin1(zone))); }
    // A row of the cases table: its texts, and its zone (none when empty).
    void typeCase(const TypedCase& c) {
        // Only the fields a row names are typed. When rows run in a loop, a field a row doesn't
        // name keeps what the previous row left.
        for (const auto& [name, text] : c.typed) typeInto(field(name.c_str()), text);
        // An empty zone text clears the selection with index -1; any other text must match an item
        // exactly.
        zoneList()->setCurrentIndex(c.zone->isEmpty() ? -1 : zoneList()->findText(*c.zone));
    }
    // This is the window's own "Command1", not the menu button of the same name pressed in the
    // constructor.
    void calcular() { click(WindowId::latlongtoutm, "Command1"); }

    // Every text field and the zone list, to compare before and after.
    [[nodiscard]] QStringList state() const {
        QStringList texts;
        for (const char* name : allFields) texts << field(name)->text();
        // Both the index and the text are kept, so a cleared selection (-1, "") differs from any
        // picked zone even when all eight texts match.
        texts << QString::number(zoneList()->currentIndex()) << zoneList()->currentText();
        return texts;
    }

    void expectStartingTexts() const {
        // The field's name is streamed with the failure so the differing field can be told apart.
        for (const char* name : angleFields) EXPECT_EQ(field(name)->text(), "00") << name;
        EXPECT_EQ(field("Text4")->text(), "0.0000");
        EXPECT_EQ(field("Text5")->text(), "0.0000");
    }
};

// The longitude is typed as -104, negative for West as the window's note asks. With zone "  13"
// these give 533772.13 east and 2709470.75 north in the tests below.
constexpr Angles typical{"24", "30", "0", "-104", "40", "0"};

TEST_F(LatLongToUtmTest, OpensWithTheStartingTextsAndNoZone) {
    ASSERT_NE(conversion(), nullptr);
    EXPECT_EQ(conversion()->windowTitle(), "Conversión: de Latitud/Longitud a UTM");
    EXPECT_EQ(conversion()->size(), QSize(626, 283));  // 9390 × 4245 twips
    expectStartingTexts();
    EXPECT_TRUE(field("Text4")->isReadOnly());
    EXPECT_TRUE(field("Text5")->isReadOnly());

    QStringList items;
    for (int i = 0; i < zoneList()->count(); ++i) items << zoneList()->itemText(i);
    EXPECT_EQ(items, QStringList({"  10", "  11", "  12", "  13", "  14", "  15", "  16", "  17", "  18"}));
    // No zone is chosen until the user picks one.
    EXPECT_EQ(zoneList()->currentIndex(), -1);
    EXPECT_EQ(zoneList()->currentText(), "");
    EXPECT_FALSE(zoneList()->isEditable());

    // The Tab test below starts from this field.
    EXPECT_EQ(conversion()->focusWidget(), field("Text1"));
}

TEST_F(LatLongToUtmTest, FieldsHaveNamesAListenerUnderstands) {
    const std::pair<const char*, const char*> names[] = {
        {"Text1", "Latitud, grados"},    {"Text2", "Latitud, minutos"}, {"Text3", "Latitud, segundos"},
        {"Text7", "Longitud, grados"},   {"Text8", "Longitud, minutos"}, {"Text9", "Longitud, segundos"},
        {"Text4", "Este (metros)"},      {"Text5", "Norte (metros)"},   {"Combo1", "Zona UTM"},
    };
    for (const auto& [control, name] : names) {
        QWidget* widget = conversion()->findChild<QWidget*>(control);
        ASSERT_NE(widget, nullptr) << control;
        // The accessible name only has to begin with the Spanish label, and the description must
        // be the control's object name.
        EXPECT_TRUE(widget->accessibleName().startsWith(QString::fromUtf8(name))) << control;
        EXPECT_EQ(widget->accessibleDescription(), control);
    }
}

// Starting from Text1, the fourteen presses go round every control and come back to Text1.
TEST_F(LatLongToUtmTest, TabFollowsTheFieldsThenTheButtons) {
    const char* order[] = {"Text2",    "Text3",    "Text7",    "Text8",    "Text9",    "Text4",   "Text5",
                           "Combo1",   "Command5", "Command3", "Command4", "Command1", "Command2", "Text1"};
    for (const char* name : order) {
        // Each press goes to whatever widget holds the focus now, so one wrong step shifts every
        // later expectation.
        QTest::keyClick(conversion()->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(conversion()->focusWidget()->objectName(), name);
    }
}

TEST_F(LatLongToUtmTest, CalcularWritesEastingThenNorthing) {
    type(typical);
    pick("  13");
    calcular();
    // An empty message list means the inputs were accepted.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(field("Text4")->text(), "533772.13");
    EXPECT_EQ(field("Text5")->text(), "2709470.75");
}

TEST_F(LatLongToUtmTest, ResultsOnTheOriginMeridianDropTrailingZeros) {
    // On zone 13's central meridian, -105°, the easting is exactly the UTM false easting, and the
    // text shows "500000" with no decimals.
    type({"24", "30", "0", "-105", "0", "0"});
    pick("  13");
    calcular();
    EXPECT_EQ(field("Text4")->text(), "500000");
}

TEST_F(LatLongToUtmTest, ResultsUseTheLocalesDecimalMark) {
    // The current default is kept so it can be restored right after the press, and the Spanish
    // default affects only this conversion.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    type(typical);
    pick("  13");
    calcular();
    QLocale::setDefault(previous);
    EXPECT_EQ(field("Text4")->text(), "533772,13");
    EXPECT_EQ(field("Text5")->text(), "2709470,75");
}

TEST_F(LatLongToUtmTest, EnterPressesCalcular) {
    type(typical);
    pick("  13");
    typeInto(field("Text9"), "0");
    // Return is meant to act through the default button, so that role is checked before the key is
    // sent.
    EXPECT_TRUE(control<QPushButton>(WindowId::latlongtoutm, "Command1")->isDefault());
    QTest::keyClick(field("Text9"), Qt::Key_Return);
    EXPECT_EQ(field("Text4")->text(), "533772.13");
    EXPECT_TRUE(messages.shown.empty());
}

// The frame of the other two work windows: title, system menu, close and
// minimise controls and a border that resizes; no maximise control.
TEST_F(LatLongToUtmTest, HasTheFrameOfTheOtherWorkWindowsWithoutMaximise) {
    // The other two work windows are opened straight through the registry, only so that their
    // flags can be compared.
    registry->showWindow(WindowId::utmtolatlong);
    registry->showWindow(WindowId::calculate);
    for (const WindowId id : {WindowId::latlongtoutm, WindowId::utmtolatlong, WindowId::calculate}) {
        ProgramWindow* w = window(id);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        EXPECT_NE(w->minimumSize(), w->maximumSize()) << "a fixed size";
        // Each window's flags must equal the distance window's exactly, so an extra hint on any of
        // the three also fails.
        EXPECT_EQ(flags, window(WindowId::calculate)->windowFlags());
    }
}

// The refusals and results of tests/cases/latlongtoutm.json, which the
// page's tests type into the browser too.
const CaseTable cases = loadCases("latlongtoutm");

// Runs once per refusal row, and each row starts from the menu like the fixture's other tests.
class LatLongToUtmRefusalTest : public LatLongToUtmTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(LatLongToUtmRefusalTest, ShowsItsMessageAndChangesNoField) {
    // Earlier results stay in view after a refusal.
    type(typical);
    pick("  13");
    calcular();
    // The row stops here if the typical conversion failed, since the later check that its result
    // stayed would then mean nothing.
    ASSERT_EQ(field("Text4")->text(), "533772.13");

    const TypedCase& refusal = GetParam();
    typeCase(refusal);
    // The snapshot is taken after the refusal's texts are typed, so only what Calcular itself
    // changes is compared.
    const QStringList before = state();
    calcular();

    // Exactly one message is allowed; its window, prompt, icon and title come from the row.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].window, refusal.message.window);
    EXPECT_EQ(messages.shown[0].prompt, refusal.message.prompt);
    EXPECT_EQ(messages.shown[0].icon, refusal.message.icon);
    EXPECT_EQ(messages.shown[0].title, refusal.message.title);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(field("Text4")->text(), "533772.13");
    EXPECT_TRUE(conversion()->isVisible());
}

// Each row's why becomes the test name through testName; googletest needs these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LatLongToUtmRefusalTest, ::testing::ValuesIn(cases.refusals),
                         [](const auto& row) { return testName(row.param.why); });

// Among them, longitudes whose minutes and seconds add up to their degrees:
// only three zeros count as not entered. The texts are those of
// tools/reference/tirasol_reference.py forward.
TEST_F(LatLongToUtmTest, ResultsOfTheCasesTable) {
    // All rows run in sequence in the same window, with no reset between them.
    for (const TypedCase& c : cases.results) {
        SCOPED_TRACE(c.why);
        typeCase(c);
        calcular();
        EXPECT_TRUE(messages.shown.empty());
        // Only the fields listed in the row's shown texts are compared.
        for (const auto& [name, text] : c.shown) EXPECT_EQ(field(name.c_str())->text(), text) << name;
    }
}

TEST_F(LatLongToUtmTest, CalcularOnAFreshWindowAsksForTheLatitude) {
    // Return in Text1 with every field still at "00" triggers Calcular. The all-zero latitude is
    // taken as not entered, and the starting texts stay.
    QTest::keyClick(field("Text1"), Qt::Key_Return);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error de Datos");
    EXPECT_EQ(messages.shown[0].prompt,
              "Error en la entrada de Datos. Por favor teclee los valores de la latitud para proceder al cálculo");
    expectStartingTexts();
}

TEST_F(LatLongToUtmTest, ResetRestoresTheTextsButKeepsTheZone) {
    type(typical);
    pick("  13");
    calcular();
    // "Command5" is the window's Reset.
    click(WindowId::latlongtoutm, "Command5");
    expectStartingTexts();
    EXPECT_EQ(zoneList()->currentText(), "  13");

    // The zone is still chosen, yet the texts back at "00" bring the same latitude message as a
    // fresh window.
    calcular();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt,
              "Error en la entrada de Datos. Por favor teclee los valores de la latitud para proceder al cálculo");
}

TEST_F(LatLongToUtmTest, AyudaShowsItsHelp) {
    // "Command3" is Ayuda; its help box changes no field.
    click(WindowId::latlongtoutm, "Command3");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt,
              "Para transformar las coordenadas de Latitud /Longitud a UTM solo teclee las coordenadas geográficas en "
              "los campos correspondientes y seleccione una zona UTM, posteriormente haga 'click' en el botón calcular");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.shown[0].title, "Conversión de Lat/Long a UTM");
    expectStartingTexts();
}

TEST_F(LatLongToUtmTest, ReopeningAfterMenuPrincStartsAfresh) {
    type(typical);
    pick("  13");
    calcular();
    // "Command4" returns to the menu and destroys the window rather than hiding it.
    click(WindowId::latlongtoutm, "Command4");
    EXPECT_EQ(conversion(), nullptr);
    EXPECT_TRUE(window(WindowId::Form1)->isVisible());

    // The window opened again is a new one, so the typed texts, the results and the zone are gone.
    click(WindowId::Form1, "Command1");
    ASSERT_NE(conversion(), nullptr);
    expectStartingTexts();
    EXPECT_EQ(zoneList()->count(), 9);
    EXPECT_EQ(zoneList()->currentText(), "");
}

TEST_F(LatLongToUtmTest, ClosingTheFrameReturnsToTheMenu) {
    // settle() lets queued events run before the registry is asked for the window.
    conversion()->close();
    settle();
    EXPECT_EQ(conversion(), nullptr);
    EXPECT_TRUE(window(WindowId::Form1)->isVisible());
    // Closing this window must not end the program.
    EXPECT_EQ(endRequests, 0);
}

// The note's blank run must fall at the end of its first line, with the font
// and width the label really has, so that the second line begins with
// "como negativo.".
TEST_F(LatLongToUtmTest, NoteBreaksIntoTwoLinesBeforeComoNegativo) {
    auto* note = control<QLabel>(WindowId::latlongtoutm, "Label9");
    // A run of thirteen spaces separates the two sentences; the wrap checked below depends on it.
    EXPECT_EQ(note->text(), "Nota: La longitud para el Oeste (W) debe introducirse" + QString(13, ' ') +
                                "como negativo. e.g.  104° W = -104");
    ASSERT_TRUE(note->wordWrap());
    // The layout below uses this width, so a change to the label's geometry fails here before the
    // break check.
    ASSERT_EQ(note->contentsRect().width(), 257);

    // QTextLayout with the label's own font and word wrap mirrors how the label breaks its text.
    QTextLayout layout(note->text(), note->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the full contents width, and textStart and textLength then slice that
        // line's characters out of the note.
        line.setLineWidth(note->contentsRect().width());
        lines << note->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();

    // On failure the lines are joined with "|" so the actual breaks show.
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].startsWith("Nota: La longitud para el Oeste (W) debe introducirse"));
    EXPECT_TRUE(lines[1].startsWith("como negativo.")) << lines[1].toStdString();
    // Both lines fit the label's height as drawn.
    EXPECT_LE(note->heightForWidth(257), note->height());
    // A height above one line spacing means the label's height holds at least two lines.
    EXPECT_GT(note->heightForWidth(257), QFontMetrics(note->font()).lineSpacing());
}

// A real message box over the window: modal, the error icon, OK only, and
// after OK the fields as they were.
TEST(LatLongToUtmRealMessageBox, RefusalShowsAModalErrorBox) {
    // Real QMessageBox boxes replace the recorder, the end callback does nothing, and the window
    // is opened directly without the menu.
    QtMessageBoxes boxes;
    WindowRegistry registry(boxes, createProgramWindow, [] {});
    registry.showWindow(WindowId::latlongtoutm);
    ProgramWindow* conversion = registry.window(WindowId::latlongtoutm);
    auto* text1 = conversion->findChild<QLineEdit*>("Text1");
    typeInto(text1, "95");

    // seen holds the text, title and icon of the box raised by pressing Calcular.
    const SeenBox seen = answerMessageBox(conversion->findChild<QPushButton*>("Command1"));

    EXPECT_EQ(seen.text, "Entrada de datos errónea. Verifique por favor el valor de la Latitud ");
    // The trailing spaces in both strings are part of the expected texts.
    EXPECT_EQ(seen.title, "Error de Datos ");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(text1->text(), "95");
    EXPECT_EQ(conversion->findChild<QLineEdit*>("Text4")->text(), "0.0000");
}

}  // namespace
}  // namespace tirasol::testing

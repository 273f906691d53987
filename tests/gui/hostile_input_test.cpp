// Hostile text in every field a user can type into, window by window: each
// text goes into one field while every other field holds an accepted case,
// then "Calcular" and "Reset" are pressed. Whatever the text, the program
// must go on running, show at most one message per press, never show "inf"
// or "nan", leave every field as it was when it refuses, write only finite
// numbers when it accepts, and come back to its starting texts on "Reset".
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

// ---------------------------------------------------------------------------
// The windows with fields, from their layout tables.

struct Entry {
    const char* field;
    const char* text;
};

struct WorkWindow {
    const char* name;  // objectName, also the test-name prefix
    WindowId id;
    const char* menuButton;  // the main-menu button that opens it
    const char* calcular;
    const char* reset;
    std::vector<Entry> accepted;    // an accepted case, typed before the hostile text
    const char* zoneList;           // nullptr: no zone list
    const char* zone;               // the item picked for the accepted case
    std::vector<const char*> results;
    std::vector<Entry> afterReset;  // what "Reset" writes; the zone and ellipsoid stay
};

const WorkWindow geoToUtm{
    "latlongtoutm",
    WindowId::latlongtoutm,
    "Command1",
    "Command1",
    "Command5",
    {{"Text1", "24"}, {"Text2", "30"}, {"Text3", "0"}, {"Text7", "-104"}, {"Text8", "40"}, {"Text9", "0"}},
    "Combo1",
    "  13",
    {"Text4", "Text5"},
    {{"Text1", "00"}, {"Text2", "00"}, {"Text3", "00"}, {"Text7", "00"}, {"Text8", "00"}, {"Text9", "00"},
     {"Text4", "0.0000"}, {"Text5", "0.0000"}},
};

// The same point back from its grid coordinates.
const WorkWindow utmToGeo{
    "utmtolatlong",
    WindowId::utmtolatlong,
    "Command2",
    "Command2",
    "Command5",
    {{"Text4", "533772.13"}, {"Text5", "2709470.75"}},
    "Combo1",
    "   13",
    {"Text1", "Text2", "Text3", "Text7", "Text8", "Text9"},
    {{"Text1", "00"}, {"Text2", "00"}, {"Text3", "00"}, {"Text7", "00"}, {"Text8", "00"}, {"Text9", "00"},
     {"Text4", "0.0000"}, {"Text5", "0.0000"}},
};

// Mexico City to Guadalajara: no single hostile field makes the latitudes or
// longitudes equal, so an accepted press always writes an azimuth too.
const WorkWindow distance{
    "calculate",
    WindowId::calculate,
    "Command3",
    "Command1",
    "Command4",
    {{"Text1", "19"}, {"Text2", "26"}, {"Text3", "0"}, {"Text4", "-99"}, {"Text5", "8"}, {"Text6", "0"},
     {"Text7", "20"}, {"Text8", "40"}, {"Text9", "0"}, {"Text10", "-103"}, {"Text11", "20"}, {"Text12", "0"}},
    nullptr,
    nullptr,
    {"Text13", "Text14"},
    {{"Text1", "00"}, {"Text2", "00"}, {"Text3", "00"}, {"Text4", "00"}, {"Text5", "00"}, {"Text6", "00"},
     {"Text7", "00"}, {"Text8", "00"}, {"Text9", "00"}, {"Text10", "00"}, {"Text11", "00"}, {"Text12", "00"},
     {"Text13", "0.00000"}, {"Text14", "0.00000"}},
};

const WorkWindow* const workWindows[] = {&geoToUtm, &utmToGeo, &distance};

void PrintTo(const WorkWindow* window, std::ostream* out) { *out << window->name; }

enum class Kind {
    Field,     // a text field
    ZoneList,  // a drop-down list that allows no typing: the text goes in as key presses
};

struct Target {
    const WorkWindow* window;
    const char* control;
    Kind kind;
    bool read;  // "Calcular" reads it; the result fields of utmtolatlong are only written
};

// Every control of the three windows that takes typed text. The read-only
// result fields (Este/Norte of latlongtoutm, distance and azimuth) take none;
// EveryEditableFieldIsCovered checks that nothing else does.
const Target targets[] = {
    {&geoToUtm, "Text1", Kind::Field, true},     {&geoToUtm, "Text2", Kind::Field, true},
    {&geoToUtm, "Text3", Kind::Field, true},     {&geoToUtm, "Text7", Kind::Field, true},
    {&geoToUtm, "Text8", Kind::Field, true},     {&geoToUtm, "Text9", Kind::Field, true},
    {&geoToUtm, "Combo1", Kind::ZoneList, true},

    {&utmToGeo, "Text4", Kind::Field, true},     {&utmToGeo, "Text5", Kind::Field, true},
    {&utmToGeo, "Combo1", Kind::ZoneList, true}, {&utmToGeo, "Text1", Kind::Field, false},
    {&utmToGeo, "Text2", Kind::Field, false},    {&utmToGeo, "Text3", Kind::Field, false},
    {&utmToGeo, "Text7", Kind::Field, false},    {&utmToGeo, "Text8", Kind::Field, false},
    {&utmToGeo, "Text9", Kind::Field, false},

    {&distance, "Text1", Kind::Field, true},     {&distance, "Text2", Kind::Field, true},
    {&distance, "Text3", Kind::Field, true},     {&distance, "Text4", Kind::Field, true},
    {&distance, "Text5", Kind::Field, true},     {&distance, "Text6", Kind::Field, true},
    {&distance, "Text7", Kind::Field, true},     {&distance, "Text8", Kind::Field, true},
    {&distance, "Text9", Kind::Field, true},     {&distance, "Text10", Kind::Field, true},
    {&distance, "Text11", Kind::Field, true},    {&distance, "Text12", Kind::Field, true},
};

// ---------------------------------------------------------------------------
// The hostile texts.

constexpr int longLength = 100'000;

struct Hostile {
    const char* name;
    QString text;
    bool beyondDoubleRange;  // a window that reads it must refuse it
    bool pasted;             // too long to type key by key into a text field: pasted there
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }
void PrintTo(const Target& target, std::ostream* out) { *out << target.window->name << '.' << target.control; }

const Hostile hostileTexts[] = {
    {"Empty", QString(), false, false},
    {"OnlyBlanks", QStringLiteral("   "), false, false},
    {"Overflow", QStringLiteral("1e999"), true, false},
    {"NegativeOverflow", QStringLiteral("-1e999"), true, false},
    {"Underflow", QStringLiteral("1e-999"), false, false},
    {"HundredThousandNines", QString(longLength, QLatin1Char('9')), true, true},
    {"HundredThousandLetters", QString(longLength, QLatin1Char('a')), false, true},
    {"AccentedLetters", QString::fromUtf8("ñáéíóú"), false, false},
    {"Omega", QString::fromUtf8("Ω"), false, false},
    {"Chinese", QString::fromUtf8("中文"), false, false},
    {"ArabicIndicDigit", QString::fromUtf8("٣"), false, false},
    {"NegativeZero", QStringLiteral("-0"), false, false},
    {"LoneFullStop", QStringLiteral("."), false, false},
    {"TwoSigns", QStringLiteral("+-3"), false, false},
};

// ---------------------------------------------------------------------------
// What a window shows.

// Every text of the window's fields and labels, the zone selection and the
// ellipsoid choice, by control name.
QStringList snapshot(const QWidget* window) {
    QStringList state;
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        state << field->objectName() + "=" + field->text();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        state << label->objectName() + "=" + label->text();
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        state << list->objectName() + "#" + QString::number(list->currentIndex()) + "=" + list->currentText();
    }
    for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
        state << option->objectName() + (option->isChecked() ? "=on" : "=off");
    }
    return state;
}

// "inf", "-inf", "Infinity", "1.#INF", "nan", "NaN" as words of their own,
// so that Spanish words such as "Información" do not count.
bool showsInfOrNan(const QString& text) {
    static const QRegularExpression word(QStringLiteral(R"((?<![[:alpha:]])(inf|infinity|nan)(?![[:alpha:]]))"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

void expectNoInfOrNan(const QWidget* window) {
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(showsInfOrNan(field->text())) << field->objectName().toStdString() << ": "
                                                   << field->text().left(80).toStdString();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        EXPECT_FALSE(showsInfOrNan(label->text())) << label->objectName().toStdString();
    }
}

// A plain finite decimal: sign, digits, at most one decimal mark (the full
// stop or the user's locale mark) followed by digits; no exponent, no grouping.
bool isFiniteNumberText(const QString& text) {
    const QString mark = QRegularExpression::escape(QLocale().decimalPoint());
    const QRegularExpression plain(QStringLiteral(R"(^-?[0-9]+(?:(?:\.|%1)[0-9]+)?$)").arg(mark));
    if (!plain.match(text).hasMatch()) return false;
    QString dotted = text;
    dotted.replace(QLocale().decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double value = dotted.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Key presses into a control that is not a text field, as typeInto sends
// them: characters outside ASCII one by one (QTest::keyClicks aborts on them).
void pressKeys(QWidget* control, const QString& text) {
    control->setFocus();
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(control, QString(ch));
        } else {
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

// Replaces a field's text the way a user pastes it: select all, Ctrl+V.
// Typing 100 000 characters key by key costs minutes, since the field lays
// out its whole text again after each one.
void pasteInto(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
}

// ---------------------------------------------------------------------------

// latlongtoutm_Text8_HundredThousandNines
std::string caseName(const ::testing::TestParamInfo<std::tuple<Target, Hostile>>& row) {
    const Target& target = std::get<0>(row.param);
    return std::string(target.window->name) + "_" + target.control + "_" + std::get<1>(row.param).name;
}

class HostileInputTest : public ProgramTest, public ::testing::WithParamInterface<std::tuple<Target, Hostile>> {
protected:
    const Target& target() const { return std::get<0>(GetParam()); }
    const WorkWindow& work() const { return *target().window; }
    const Hostile& hostile() const { return std::get<1>(GetParam()); }

    ProgramWindow* self() const { return window(work().id); }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(work().id, name); }

    // Opens the window from the menu and types the accepted case.
    void openWithAcceptedCase() {
        click(WindowId::Form1, work().menuButton);
        ASSERT_NE(self(), nullptr);
        ASSERT_TRUE(self()->isVisible());
        for (const Entry& entry : work().accepted) typeInto(field(entry.field), QString::fromUtf8(entry.text));
        if (work().zoneList) {
            auto* list = control<QComboBox>(work().id, work().zoneList);
            list->setCurrentIndex(list->findText(QString::fromLatin1(work().zone)));
            ASSERT_EQ(list->currentText(), QString::fromLatin1(work().zone));
        }
    }

    void enterHostileText() {
        if (target().kind == Kind::ZoneList) {
            enterIntoZoneList();
            return;
        }
        QLineEdit* edit = field(target().control);
        ASSERT_NE(edit, nullptr);
        if (hostile().pasted) {
            pasteInto(edit, hostile().text);
        } else {
            typeInto(edit, hostile().text);
        }
        // A field with a length limit would cut a paste; ours have none.
        EXPECT_EQ(edit->text(), hostile().text.left(edit->maxLength()));
    }

    // The list allows no typing: keys can only move the selection to one of
    // its items (a blank opens it, a letter searches the items' beginnings).
    void enterIntoZoneList() {
        auto* list = control<QComboBox>(work().id, target().control);
        ASSERT_NE(list, nullptr);
        const QStringList items = [list] {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
            return texts;
        }();
        pressKeys(list, hostile().text);
        // Closed as a user would before pressing a button: with Esc.
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->count(), 9);
        EXPECT_TRUE(items.contains(list->currentText())) << list->currentText().toStdString();
    }
};

TEST_P(HostileInputTest, CalcularThenResetKeepTheWindowSound) {
    openWithAcceptedCase();
    enterHostileText();
    if (HasFatalFailure()) return;

    // "Calcular": one message and nothing changed, or finite results.
    const QStringList before = snapshot(self());
    const std::size_t messagesBefore = messages.shown.size();
    click(work().id, work().calcular);
    ASSERT_NE(self(), nullptr);
    EXPECT_TRUE(self()->isVisible());
    EXPECT_EQ(endRequests, 0);
    const std::size_t shown = messages.shown.size() - messagesBefore;
    EXPECT_LE(shown, 1u);
    expectNoInfOrNan(self());

    const QStringList afterCalcular = snapshot(self());
    if (shown > 0) {
        EXPECT_EQ(messages.shown.back().window, work().name);
        EXPECT_EQ(afterCalcular, before);
    } else {
        // An accepted press writes its results: a press that reached no
        // handler would leave the window as it was.
        EXPECT_NE(afterCalcular, before);
        for (const char* name : work().results) {
            const QString text = field(name)->text();
            EXPECT_TRUE(isFiniteNumberText(text)) << name << ": " << text.left(80).toStdString();
        }
    }
    if (target().kind == Kind::Field && target().read && hostile().beyondDoubleRange) {
        EXPECT_EQ(shown, 1u) << "a number beyond the double range must be refused";
    }
    if (target().kind == Kind::ZoneList || !target().read) {
        EXPECT_EQ(shown, 0u) << "keys cannot put a text into the zone list, and a field the window never reads "
                                "cannot make it refuse";
    }

    // "Reset": the starting texts; the zone and the ellipsoid stay.
    const std::size_t messagesBeforeReset = messages.shown.size();
    click(work().id, work().reset);
    ASSERT_NE(self(), nullptr);
    EXPECT_EQ(messages.shown.size(), messagesBeforeReset);
    for (const Entry& entry : work().afterReset) {
        EXPECT_EQ(field(entry.field)->text(), QString::fromUtf8(entry.text)) << entry.field;
    }
    QStringList expected = afterCalcular;
    for (const Entry& entry : work().afterReset) {
        const QString prefix = QString::fromLatin1(entry.field) + "=";
        for (QString& line : expected) {
            if (line.startsWith(prefix)) line = prefix + QString::fromUtf8(entry.text);
        }
    }
    EXPECT_EQ(snapshot(self()), expected);
    expectNoInfOrNan(self());
    EXPECT_EQ(endRequests, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryField, HostileInputTest,
                         ::testing::Combine(::testing::ValuesIn(targets), ::testing::ValuesIn(hostileTexts)),
                         caseName);

// The table above must name every control a user can type into: a field
// added to a window without a row here would escape the hostile texts.
class CoverageTest : public ProgramTest, public ::testing::WithParamInterface<const WorkWindow*> {};

TEST_P(CoverageTest, EveryEditableFieldIsCovered) {
    const WorkWindow& work = *GetParam();
    click(WindowId::Form1, work.menuButton);
    ProgramWindow* w = window(work.id);
    ASSERT_NE(w, nullptr);

    QStringList listed;
    for (const Target& target : targets) {
        if (target.window == &work) listed << QString::fromLatin1(target.control);
    }
    QStringList editable;
    for (const QLineEdit* field : w->findChildren<QLineEdit*>()) {
        if (!field->isReadOnly()) editable << field->objectName();
    }
    for (const QComboBox* list : w->findChildren<QComboBox*>()) editable << list->objectName();
    listed.sort();
    editable.sort();
    EXPECT_EQ(listed, editable);
}

INSTANTIATE_TEST_SUITE_P(Windows, CoverageTest, ::testing::ValuesIn(workWindows),
                         [](const auto& row) { return std::string(row.param->name); });

// The menu, the zone map and the About window have no text fields at all.
class WindowsWithoutFieldsTest : public ProgramTest {};

TEST_F(WindowsWithoutFieldsTest, HaveNoFieldOrList) {
    click(WindowId::Form1, "Command1");
    click(WindowId::latlongtoutm, "Command2");  // the zone map
    click(WindowId::latlongtoutm, "Command4");  // back to the menu
    click(WindowId::Form1, "Command4");         // the About window
    for (const WindowId id : {WindowId::Form1, WindowId::utmzone, WindowId::frmAbout}) {
        ProgramWindow* w = window(id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->findChildren<QLineEdit*>().isEmpty()) << w->objectName().toStdString();
        EXPECT_TRUE(w->findChildren<QComboBox*>().isEmpty()) << w->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tirasol::testing

// Hostile text in every field a user can type into, window by window: each
// text goes into one field while every other field holds an accepted case,
// then "Calcular" and "Reset" are pressed. Whatever the text, the program
// must go on running, show at most one message per press, never show "inf"
// or "nan", leave every field as it was when it refuses, write only finite
// numbers when it accepts, and come back to its starting texts on "Reset".
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tests/gui/cases.h"
#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {
namespace {

// ---------------------------------------------------------------------------
// The windows, their accepted cases and the hostile texts, from
// tests/cases/hostile.json, which the page's tests use too.

const QJsonObject table = loadCaseFile("hostile");

QString jsonText(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }
std::string jsonName(const QJsonObject& object, const char* key) { return jsonText(object, key).toStdString(); }

struct WorkWindow {
    std::string name;  // objectName, also the test-name prefix
    WindowId id;
    std::string menuButton;  // the main-menu button that opens it
    std::string calcular;
    std::string reset;
    ControlTexts accepted;  // an accepted case, typed before the hostile text
    std::string zoneList;   // empty: no zone list
    QString zone;           // the item picked for the accepted case
    std::vector<std::string> results;
    ControlTexts afterReset;  // what "Reset" writes; the zone and ellipsoid stay
};

WindowId windowNamed(const std::string& name) {
    if (name == "latlongtoutm") return WindowId::latlongtoutm;
    if (name == "utmtolatlong") return WindowId::utmtolatlong;
    if (name == "calculate") return WindowId::calculate;
    throw std::runtime_error("no work window " + name);
}

std::vector<WorkWindow> loadWorkWindows() {
    std::vector<WorkWindow> windows;
    for (const QJsonValue value : table.value(QLatin1String("windows")).toArray()) {
        const QJsonObject w = value.toObject();
        std::vector<std::string> results;
        for (const QJsonValue name : w.value(QLatin1String("results")).toArray()) {
            results.push_back(name.toString().toStdString());
        }
        windows.push_back({jsonName(w, "window"), windowNamed(jsonName(w, "window")), jsonName(w, "menuButton"),
                           jsonName(w, "calcular"), jsonName(w, "reset"),
                           controlTexts(w.value(QLatin1String("accepted")).toObject()), jsonName(w, "zoneList"),
                           jsonText(w, "zone"), results, controlTexts(w.value(QLatin1String("afterReset")).toObject())});
    }
    return windows;
}

const std::vector<WorkWindow> workWindows = loadWorkWindows();

std::vector<const WorkWindow*> workWindowList() {
    std::vector<const WorkWindow*> list;
    for (const WorkWindow& w : workWindows) list.push_back(&w);
    return list;
}

void PrintTo(const WorkWindow* window, std::ostream* out) { *out << window->name; }

enum class Kind {
    Field,     // a text field
    ZoneList,  // a drop-down list that allows no typing: the text goes in as key presses
};

struct Target {
    const WorkWindow* window;
    std::string control;
    Kind kind;
    bool read;  // "Calcular" reads it; the result fields of utmtolatlong are only written
};

// Every control of the three windows that takes typed text. The read-only
// result fields (Este/Norte of latlongtoutm, distance and azimuth) take none;
// EveryEditableFieldIsCovered checks that nothing else does.
std::vector<Target> loadTargets() {
    std::vector<Target> targets;
    const QJsonArray windows = table.value(QLatin1String("windows")).toArray();
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const WorkWindow& work = workWindows[static_cast<std::size_t>(i)];
        for (const QJsonValue value : windows[i].toObject().value(QLatin1String("targets")).toArray()) {
            const QJsonObject t = value.toObject();
            const std::string control = jsonName(t, "control");
            targets.push_back({&work, control, control == work.zoneList ? Kind::ZoneList : Kind::Field,
                               t.value(QLatin1String("read")).toBool(true)});
        }
    }
    return targets;
}

const std::vector<Target> targets = loadTargets();

struct Hostile {
    std::string name;
    QString text;
    bool beyondDoubleRange;  // a window that reads it must refuse it
    bool pasted;             // too long to type key by key into a text field: pasted there
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }
void PrintTo(const Target& target, std::ostream* out) { *out << target.window->name << '.' << target.control; }

std::vector<Hostile> loadHostileTexts() {
    std::vector<Hostile> texts;
    for (const QJsonValue value : table.value(QLatin1String("texts")).toArray()) {
        const QJsonObject h = value.toObject();
        const QString text = h.contains(QLatin1String("repeat"))
                                 ? jsonText(h, "repeat").repeated(h.value(QLatin1String("times")).toInt())
                                 : jsonText(h, "text");
        texts.push_back({jsonName(h, "name"), text, h.value(QLatin1String("beyondDoubleRange")).toBool(),
                         h.value(QLatin1String("pasted")).toBool()});
    }
    return texts;
}

const std::vector<Hostile> hostileTexts = loadHostileTexts();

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
    return target.window->name + "_" + target.control + "_" + std::get<1>(row.param).name;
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
        click(WindowId::Form1, work().menuButton.c_str());
        ASSERT_NE(self(), nullptr);
        ASSERT_TRUE(self()->isVisible());
        for (const auto& [name, text] : work().accepted) typeInto(field(name.c_str()), text);
        if (!work().zoneList.empty()) {
            auto* list = control<QComboBox>(work().id, work().zoneList.c_str());
            list->setCurrentIndex(list->findText(work().zone));
            ASSERT_EQ(list->currentText(), work().zone);
        }
    }

    void enterHostileText() {
        if (target().kind == Kind::ZoneList) {
            enterIntoZoneList();
            return;
        }
        QLineEdit* edit = field(target().control.c_str());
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
        auto* list = control<QComboBox>(work().id, target().control.c_str());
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
    click(work().id, work().calcular.c_str());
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
        for (const std::string& name : work().results) {
            const QString text = field(name.c_str())->text();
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
    click(work().id, work().reset.c_str());
    ASSERT_NE(self(), nullptr);
    EXPECT_EQ(messages.shown.size(), messagesBeforeReset);
    for (const auto& [name, text] : work().afterReset) EXPECT_EQ(field(name.c_str())->text(), text) << name;
    QStringList expected = afterCalcular;
    for (const auto& [name, text] : work().afterReset) {
        const QString prefix = QString::fromStdString(name) + "=";
        for (QString& line : expected) {
            if (line.startsWith(prefix)) line = prefix + text;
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
    click(WindowId::Form1, work.menuButton.c_str());
    ProgramWindow* w = window(work.id);
    ASSERT_NE(w, nullptr);

    QStringList listed;
    for (const Target& target : targets) {
        if (target.window == &work) listed << QString::fromStdString(target.control);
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

INSTANTIATE_TEST_SUITE_P(Windows, CoverageTest, ::testing::ValuesIn(workWindowList()),
                         [](const auto& row) { return row.param->name; });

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

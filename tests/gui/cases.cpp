/*
 * Loads a window's case table from TIRASOL_CASES_DIR as JSON and turns its "refusals" and
 * "results" arrays into TypedCase rows. A row names its message, and the name is looked up in the
 * file's "messages" object to build a ShownMessage with the file's window name. An unreadable
 * file, a document that is not an object, or an unknown message or icon name throws
 * std::runtime_error, so a broken table fails when loaded. testName and PrintTo give each row its
 * name in parameterized tests.
 */
#include "tests/gui/cases.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cctype>
#include <ostream>
#include <stdexcept>

namespace tirasol::testing {

QJsonObject loadCaseFile(const std::string& name) {
    // The directory macro is a string literal joined at compile time, so the name "utmtolatlong"
    // reads "<dir>/utmtolatlong.json".
    const QString path = QStringLiteral(TIRASOL_CASES_DIR "/%1.json").arg(QString::fromStdString(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // The check is on the document, not the error, so a valid top-level array is refused too.
    if (!document.isObject()) throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    return document.object();
}

ControlTexts controlTexts(const QJsonObject& object) {
    // In the order of the names (QJsonObject sorts them): every field is
    // typed before a button is pressed, so the order changes nothing.
    ControlTexts texts;
    for (auto it = object.begin(); it != object.end(); ++it) texts.emplace_back(it.key().toStdString(), it->toString());
    return texts;
}

namespace {

// Only these three names map to icons; any other text, including the empty text a missing "icon"
// field reads as, throws.
MessageIcon iconNamed(const QString& name) {
    if (name == QLatin1String("error")) return MessageIcon::Error;
    if (name == QLatin1String("warning")) return MessageIcon::Warning;
    if (name == QLatin1String("information")) return MessageIcon::Information;
    throw std::runtime_error("unknown icon " + name.toStdString());
}

std::vector<TypedCase> rows(const QJsonObject& file, const char* key) {
    const std::string window = file.value(QLatin1String("window")).toString().toStdString();
    const QJsonObject messages = file.value(QLatin1String("messages")).toObject();
    std::vector<TypedCase> cases;
    // A key that is missing or not an array reads as an empty array, which gives no cases and no
    // error.
    for (const QJsonValue value : file.value(QLatin1String(key)).toArray()) {
        const QJsonObject row = value.toObject();
        TypedCase c;
        c.why = row.value(QLatin1String("why")).toString().toStdString();
        c.typed = controlTexts(row.value(QLatin1String("typed")).toObject());
        // A "zone" field holding an empty string is kept as a set but empty zone, which is not the
        // same as no "zone" at all.
        if (row.contains(QLatin1String("zone"))) c.zone = row.value(QLatin1String("zone")).toString();
        c.option = row.value(QLatin1String("option")).toString();
        if (row.contains(QLatin1String("message"))) {
            const QString name = row.value(QLatin1String("message")).toString();
            // The name is checked first so that a misspelt name throws instead of yielding an
            // empty message object.
            if (!messages.contains(name)) throw std::runtime_error("unknown message " + name.toStdString());
            const QJsonObject message = messages.value(name).toObject();
            c.message = {window, message.value(QLatin1String("prompt")).toString().toStdString(),
                         iconNamed(message.value(QLatin1String("icon")).toString()),
                         message.value(QLatin1String("title")).toString().toStdString()};
        }
        c.shown = controlTexts(row.value(QLatin1String("shown")).toObject());
        // The whole row is kept so a window's tests can read fields this loader does not know.
        c.row = row;
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace

CaseTable loadCases(const std::string& window) {
    const QJsonObject file = loadCaseFile(window);
    // The file is parsed once and both arrays are read from the same object.
    return {rows(file, "refusals"), rows(file, "results")};
}

// gtest prints a case by its why instead of dumping the struct's bytes.
void PrintTo(const TypedCase& row, std::ostream* out) { *out << row.why; }

std::string testName(const std::string& why) {
    std::string name;
    for (const char ch : why) {
        // The cast keeps a negative char from reaching isalnum. For example, "Zona 0, norte" gives
        // "Zona0norte", so two whys that differ only in spaces or punctuation give the same test
        // name.
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    }
    return name;
}

}  // namespace tirasol::testing

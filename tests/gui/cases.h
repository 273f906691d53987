// The tables of cases kept as data in tests/cases/, one file per work window:
// the desktop tests type them into the real widgets, and the page's tests
// type the same files into the browser, so both hold the program to one list.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/gui/gui_test_support.h"

namespace tirasol::testing {

using ControlTexts = std::vector<std::pair<std::string, QString>>;  // control name, text

struct TypedCase {
    std::string why;
    ControlTexts typed;
    std::optional<QString> zone;  // the zone list's item to pick; empty: none picked
    QString option;               // the option button to click first, or empty
    ShownMessage message;         // a refusal's message
    ControlTexts shown;           // a result's texts
    QJsonObject row;              // the whole row, for a window's own checks
};

struct CaseTable {
    std::vector<TypedCase> refusals;
    std::vector<TypedCase> results;
};

// tests/cases/<name>.json, whole.
QJsonObject loadCaseFile(const std::string& name);

// The refusals and results of a work window's file, its messages resolved.
CaseTable loadCases(const std::string& window);

ControlTexts controlTexts(const QJsonObject& object);

void PrintTo(const TypedCase& row, std::ostream* out);

// A case's name as a test name: its letters and digits.
std::string testName(const std::string& why);

}  // namespace tirasol::testing

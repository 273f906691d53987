// The About window's lookup of the system-information tool, over an
// in-memory registry: which value is read, how its text is trimmed and
// typed, which path is started, and when the one message is shown instead.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/frmAbout/system_info.h"
#include "tests/fake_system_services.h"

namespace tirasol::frmAbout {
namespace {

using testing::FakeSystemServices;
using testing::RegistryValue;
using testing::stringValue;

constexpr std::uint32_t regExpandSz = 2;
constexpr std::uint32_t regBinary = 3;

// Every opening asks for read access only and every key is closed again.
void expectReadOnlyAndClosed(const FakeSystemServices& system) {
    for (const auto& opening : system.openings) {
        EXPECT_EQ(opening.root, platform::hkeyLocalMachine) << opening.subKey;
        EXPECT_EQ(opening.options, 0u) << opening.subKey;
        EXPECT_EQ(opening.desiredAccess, 0x20019u) << opening.subKey;
    }
    EXPECT_TRUE(system.openKeys.empty());
}

struct ValueCase {
    const char* why;
    RegistryValue stored;
    std::string expected;
};

// A failing case is named by its reason, not by its bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.why; }

class GetKeyValueRead : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueRead, GivesTheTrimmedText) {
    const ValueCase& c = GetParam();
    SCOPED_TRACE(c.why);
    FakeSystemServices system;
    system.keys["SOFTWARE\\Test"]["Value"] = c.stored;

    std::string text = "before";
    EXPECT_TRUE(GetKeyValue(system, platform::hkeyLocalMachine, "SOFTWARE\\Test", "Value", text));
    EXPECT_EQ(text, c.expected);
    ASSERT_EQ(system.openings.size(), 1u);
    EXPECT_EQ(system.openings[0].subKey, "SOFTWARE\\Test");
    expectReadOnlyAndClosed(system);
}

const std::string fullBuffer(1023, 'x');

INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueRead,
    ::testing::Values(
        ValueCase{"string with its terminating zero", stringValue("C:\\Tools\\msinfo32.exe"), "C:\\Tools\\msinfo32.exe"},
        ValueCase{"string stored without the zero keeps every character", {platform::regSz, "C:\\Tools"}, "C:\\Tools"},
        ValueCase{"only the last zero is dropped", {platform::regSz, std::string("C:\\A\0\0", 5)},
                  std::string("C:\\A\0", 4)},
        ValueCase{"a lone zero is the empty text", {platform::regSz, std::string(1, '\0')}, ""},
        ValueCase{"1024 bytes fill the buffer exactly", stringValue(fullBuffer), fullBuffer},
        ValueCase{"double word 5: its zero high byte is trimmed, the rest read backwards",
                  {platform::regDword, std::string("\x05\0\0\0", 4)}, "&h005"},
        ValueCase{"double word 0x12345678, no zero byte to trim", {platform::regDword, "\x78\x56\x34\x12"},
                  "&h12345678"},
        ValueCase{"double word 0x00AB00CD, each code without leading zeros",
                  {platform::regDword, std::string("\xCD\0\xAB\0", 4)}, "&hAB0CD"},
        ValueCase{"binary value: found, the text stays as it came", {regBinary, "\x01\x02"}, "before"},
        ValueCase{"expandable string: found, the text stays as it came",
                  {regExpandSz, std::string("%SystemRoot%\0", 13)}, "before"}),
    [](const ::testing::TestParamInfo<ValueCase>& row) { return "case" + std::to_string(row.index); });

TEST(GetKeyValue, UnreadableValuesEmptyTheTextAndCloseTheKey) {
    struct Case {
        const char* why;
        const char* key;
        const char* value;
    };
    FakeSystemServices system;
    system.keys["SOFTWARE\\Test"]["Long"] = stringValue(std::string(1024, 'x'));  // 1025 bytes with the zero
    system.keys["SOFTWARE\\Test"]["Present"] = stringValue("x");

    for (const Case& c : {Case{"missing key", "SOFTWARE\\Other", "Present"},
                          Case{"missing value", "SOFTWARE\\Test", "Absent"},
                          Case{"value longer than the 1024-byte buffer", "SOFTWARE\\Test", "Long"}}) {
        SCOPED_TRACE(c.why);
        std::string text = "before";
        EXPECT_FALSE(GetKeyValue(system, platform::hkeyLocalMachine, c.key, c.value, text));
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(system.openings.size(), 3u);
    expectReadOnlyAndClosed(system);
}

TEST(GetKeyValue, ValueWithNoDataIsAFaultAndTheKeyIsClosed) {
    FakeSystemServices system;
    system.keys["SOFTWARE\\Test"]["Empty"] = {platform::regSz, ""};
    std::string text;
    EXPECT_THROW((void)GetKeyValue(system, platform::hkeyLocalMachine, "SOFTWARE\\Test", "Empty", text),
                 RegistryValueFault);
    expectReadOnlyAndClosed(system);
}

// ---- StartSysInfo ----

const char* const pathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const folderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string toolPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string folder = "C:\\Shared\\MSInfo";
const std::string folderTool = "C:\\Shared\\MSInfo\\MSINFO32.EXE";

struct StartCase {
    const char* why;
    bool pathValue = false;          // "PATH" holds toolPath
    RegistryValue path{};            // ... or this, when set
    bool setPath = false;
    bool folderValue = false;        // "MSINFO" holds folder
    bool toolInFolder = false;       // folder\MSINFO32.EXE exists
    bool programsStart = true;
    std::vector<std::string> lookedUp{};
    std::vector<std::string> started{};
    bool message = false;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.why; }

class StartSysInfoCase : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSysInfoCase, StartsTheToolOrSaysItCannot) {
    const StartCase& c = GetParam();
    SCOPED_TRACE(c.why);
    FakeSystemServices system;
    if (c.pathValue) system.keys[pathKey]["PATH"] = stringValue(toolPath);
    if (c.setPath) system.keys[pathKey]["PATH"] = c.path;
    if (c.folderValue) system.keys[folderKey]["MSINFO"] = stringValue(folder);
    if (c.toolInFolder) system.files.insert(folderTool);
    system.programsStart = c.programsStart;

    const std::optional<Message> shown = StartSysInfo(system);

    if (c.message) {
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->prompt, "System Information Is Unavailable At This Time");
        EXPECT_EQ(shown->icon, MessageIcon::None);
        EXPECT_EQ(shown->title, "");  // the application's title
    } else {
        EXPECT_FALSE(shown.has_value());
    }
    EXPECT_EQ(system.lookedUp, c.lookedUp);
    EXPECT_EQ(system.started, c.started);
    expectReadOnlyAndClosed(system);
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, StartSysInfoCase,
    ::testing::Values(
        StartCase{.why = "PATH is started as it stands, without a file lookup and without the second key",
                  .pathValue = true, .started = {toolPath}},
        StartCase{.why = "PATH wins over a folder that holds the tool",
                  .pathValue = true, .folderValue = true, .toolInFolder = true, .started = {toolPath}},
        StartCase{.why = "no PATH: the folder's MSINFO32.EXE is looked up and started",
                  .folderValue = true, .toolInFolder = true, .lookedUp = {folderTool}, .started = {folderTool}},
        StartCase{.why = "no PATH and a folder without the tool: nothing started",
                  .folderValue = true, .lookedUp = {folderTool}, .message = true},
        StartCase{.why = "no registry at all", .message = true},
        StartCase{.why = "PATH of another type counts as found with empty text, and an empty path cannot start",
                  .path = {regBinary, "\x01"}, .setPath = true, .folderValue = true, .toolInFolder = true,
                  .started = {""}, .message = true},
        StartCase{.why = "PATH with no data is a fault: the folder is not tried",
                  .path = {platform::regSz, ""}, .setPath = true, .folderValue = true, .toolInFolder = true,
                  .message = true},
        StartCase{.why = "PATH of 1024 bytes or more is not read: the folder is tried",
                  .path = stringValue(std::string(1500, 'x')), .setPath = true, .folderValue = true,
                  .toolInFolder = true, .lookedUp = {folderTool}, .started = {folderTool}},
        StartCase{.why = "PATH too long and no folder", .path = stringValue(std::string(1500, 'x')),
                  .setPath = true, .message = true},
        StartCase{.why = "a PATH that cannot be started", .pathValue = true, .programsStart = false,
                  .started = {toolPath}, .message = true},
        StartCase{.why = "a folder tool that cannot be started", .folderValue = true, .toolInFolder = true,
                  .programsStart = false, .lookedUp = {folderTool}, .started = {folderTool}, .message = true}),
    [](const ::testing::TestParamInfo<StartCase>& row) { return "case" + std::to_string(row.index); });

TEST(StartSysInfo, ReadsTheTwoValuesByTheirNames) {
    FakeSystemServices system;
    (void)StartSysInfo(system);
    ASSERT_EQ(system.openings.size(), 2u);
    EXPECT_EQ(system.openings[0].subKey, pathKey);
    EXPECT_EQ(system.openings[1].subKey, folderKey);
}

}  // namespace
}  // namespace tirasol::frmAbout

// The About window's lookup of the system-information tool against the real
// registry, file system and program start of Windows (run under wine).
//
// Every group of tests (test suite) needs its own state of the two registry
// values the window reads, HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO "PATH"
// and HKLM\SOFTWARE\Microsoft\Shared Tools Location "MSINFO": tools/wine-test.sh
// prepares each state and then runs that group alone (--gtest_filter=Group.*).
// The script also places copies of wine_test_tool.exe at the paths below; a
// copy that is started leaves "<its path>.ran" holding its command line.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "forms/frmAbout/system_info.h"
#include "platform/system_services.h"

namespace tirasol::frmAbout {
namespace {

// Kept in step with tools/wine-test.sh.
const std::string toolPath = R"(C:\Program Files\Tirasol Test\sysinfo tool.exe)";
const std::string toolFolder = R"(C:\Tirasol Test\Shared Tools)";
const std::string folderTool = toolFolder + R"(\MSINFO32.EXE)";
// Holds a folder named MSINFO32.EXE and no such file.
const std::string folderWithoutTool = R"(C:\Tirasol Test\Folder Without Tool)";
// A text file with a program's name.
const std::string notAProgram = R"(C:\Tirasol Test\not a program.exe)";

// What a path of 1023 characters, the longest that fits the 1024-byte buffer
// with its terminating zero, is made of.
std::string longText(std::size_t length) {
    std::string text = R"(C:\Tirasol Test\)";
    text.resize(length, 'x');
    return text;
}

platform::SystemServices& windows() { return platform::systemServices(); }

// One value as RegQueryValueExA gives it into a 1024-byte buffer that is
// filled with '#' beforehand, so that bytes written beyond the reported size
// would show.
struct RawValue {
    long openStatus = -1;
    long queryStatus = -1;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    std::string bytes;   // the first `size` bytes, when they fit
    std::string beyond;  // what was written after them, up to the last byte that is not '#'
};

RawValue readRaw(const char* keyPath, const char* valueName) {
    RawValue raw;
    platform::RegKey key = 0;
    raw.openStatus = windows().regOpenKeyEx(platform::hkeyLocalMachine, keyPath, 0, platform::keyRead, key);
    if (raw.openStatus != platform::errorSuccess) return raw;
    std::array<char, 1024> buffer;
    buffer.fill('#');
    raw.size = static_cast<std::uint32_t>(buffer.size());
    raw.queryStatus = windows().regQueryValueEx(key, valueName, raw.type, buffer, raw.size);
    windows().regCloseKey(key);
    if (raw.queryStatus == platform::errorSuccess && raw.size <= buffer.size()) {
        raw.bytes.assign(buffer.data(), raw.size);
        const std::string_view rest(buffer.data() + raw.size, buffer.size() - raw.size);
        raw.beyond = rest.substr(0, rest.find_last_not_of('#') + 1);
    }
    return raw;
}

RawValue readPath() { return readRaw(msinfoKey, msinfoPathValue); }

std::string markerOf(const std::string& program) { return program + ".ran"; }

// The command line the started copy recorded. The wait is bounded, so that a
// program that never starts fails the test instead of hanging it; 20 s leaves
// room for a slow, loaded machine and is no measure of speed.
std::optional<std::string> waitForStart(const std::string& program) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::string marker = markerOf(program);
    do {
        std::ifstream file(marker, std::ios::binary);
        if (file) return std::string(std::istreambuf_iterator<char>(file), {});
        Sleep(50);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// StartSysInfo starts `program`, quoted as one name, and shows nothing.
void expectStarts(const std::string& program) {
    DeleteFileA(markerOf(program).c_str());
    const std::optional<Message> shown = StartSysInfo(windows());
    EXPECT_FALSE(shown.has_value()) << shown->prompt;
    const std::optional<std::string> commandLine = waitForStart(program);
    ASSERT_TRUE(commandLine.has_value()) << program << " did not start within 20 s";
    EXPECT_EQ(*commandLine, "\"" + program + "\"");
}

void expectMessage() {
    const std::optional<Message> shown = StartSysInfo(windows());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->prompt, sysInfoUnavailable.prompt);
    EXPECT_EQ(shown->icon, MessageIcon::None);
}

// KEY_READ with KEY_SET_VALUE, KEY_CREATE_SUB_KEY and KEY_CREATE_LINK: what
// a lookup that asks for more than reading would need.
constexpr REGSAM readAndWrite = 0x2003F;

std::string pathText(bool expectedRead, const std::string& before = "before") {
    std::string text = before;
    EXPECT_EQ(GetKeyValue(windows(), platform::hkeyLocalMachine, msinfoKey, msinfoPathValue, text), expectedRead);
    return text;
}

// ---- The services on their own (no registry) ----

TEST(WindowsServices, FindFileGivesTheNameOfAnOrdinaryFileOnly) {
    EXPECT_EQ(windows().findFile(folderTool), "MSINFO32.EXE");
    EXPECT_EQ(windows().findFile(folderWithoutTool + R"(\MSINFO32.EXE)"), "") << "a folder of that name";
    EXPECT_EQ(windows().findFile(toolFolder), "");
    EXPECT_EQ(windows().findFile(toolFolder + R"(\missing.exe)"), "");
    EXPECT_EQ(windows().findFile(""), "");
}

TEST(WindowsServices, StartProgramFailsForWhatCannotRun) {
    for (const std::string& path :
         {std::string(), toolFolder + R"(\missing.exe)", folderWithoutTool + R"(\MSINFO32.EXE)", notAProgram}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(windows().startProgram(path));
    }
}

// ---- One registry state per group ----

// PATH = toolPath (REG_SZ with its zero); no "Shared Tools Location" key.
TEST(PathValue, IsStartedAsItStands) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.type, platform::regSz);
    EXPECT_EQ(raw.size, toolPath.size() + 1);
    EXPECT_EQ(pathText(true), toolPath);
    EXPECT_EQ(readRaw(sharedToolsKey, sharedToolsMsinfoValue).openStatus, platform::errorFileNotFound);
    expectStarts(toolPath);
}

// Under the key's ordinary access list this test program, which wine runs as
// an administrator, may open it for writing: what ReadOnlyKey denies is the
// work of that key's own list.
TEST(PathValue, KeyOpensForWritingUnderItsOrdinaryAccessList) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, msinfoKey, 0, readAndWrite, &key), ERROR_SUCCESS);
    if (key != nullptr) RegCloseKey(key);
}

// The MSINFO key without a PATH value; MSINFO = toolFolder, which holds the tool.
TEST(MissingPathValue, TheFolderToolIsStarted) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.openStatus, platform::errorSuccess);
    EXPECT_EQ(raw.queryStatus, platform::errorFileNotFound);
    EXPECT_EQ(pathText(false), "");
    expectStarts(folderTool);
}

// No PATH; MSINFO = folderWithoutTool.
TEST(FolderWithoutTool, ShowsTheMessage) { expectMessage(); }

// Neither key.
TEST(MissingKeys, ShowTheMessage) {
    EXPECT_EQ(readPath().openStatus, platform::errorFileNotFound);
    EXPECT_EQ(readRaw(sharedToolsKey, sharedToolsMsinfoValue).openStatus, platform::errorFileNotFound);
    EXPECT_EQ(pathText(false), "");
    expectMessage();
}

// PATH = longText(1023): 1024 bytes with the zero, the whole buffer. No such
// program exists.
TEST(PathFillingTheBuffer, IsReadWholeAndItsStartFails) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.queryStatus, platform::errorSuccess);
    EXPECT_EQ(raw.size, 1024u);
    EXPECT_EQ(pathText(true), longText(1023));
    expectMessage();
}

// PATH = longText(1024): 1025 bytes with the zero; MSINFO = toolFolder.
TEST(PathLongerThanTheBuffer, IsNotReadAndTheFolderToolIsStarted) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.queryStatus, platform::errorMoreData);
    EXPECT_EQ(raw.size, 1025u) << "the size the value needs";
    EXPECT_EQ(pathText(false), "");
    expectStarts(folderTool);
}

// PATH = toolPath as REG_SZ without its terminating zero (RegSetValueExA).
TEST(PathWithoutItsZero, GivesEveryCharacterAndNothingMore) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.type, platform::regSz);
    EXPECT_EQ(raw.size, toolPath.size());
    EXPECT_EQ(raw.bytes, toolPath);
    // Where the buffer has room, RegQueryValueExA puts a zero after a string
    // stored without one, as Windows NT does, and writes nothing further.
    EXPECT_EQ(raw.beyond, std::string(1, '\0'));
    EXPECT_EQ(pathText(true), toolPath);
    expectStarts(toolPath);
}

// PATH = longText(1024) as REG_SZ without its zero; MSINFO = toolFolder.
// RegQueryValueExA wants room for the zero it puts after such a string, so
// 1024 bytes do not fit the 1024-byte buffer (Windows does the same): the
// value is not read and the folder is tried.
TEST(UnterminatedPathFillingTheBuffer, IsNotReadAndTheFolderToolIsStarted) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.queryStatus, platform::errorMoreData);
    EXPECT_EQ(raw.size, 1025u);
    EXPECT_EQ(pathText(false), "");
    expectStarts(folderTool);
}

// PATH = REG_DWORD 0x12345678; MSINFO = toolFolder, not looked at.
TEST(DoubleWordPath, IsFoundAsHexTextThatCannotStart) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.type, platform::regDword);
    EXPECT_EQ(raw.bytes, std::string("\x78\x56\x34\x12", 4));
    EXPECT_EQ(pathText(true), "&h12345678");
    expectMessage();
}

// PATH = REG_BINARY 01 02; MSINFO = toolFolder, not looked at.
TEST(BinaryPath, IsFoundWithTheTextUnchangedAndCannotStart) {
    EXPECT_EQ(readPath().type, 3u);
    EXPECT_EQ(pathText(true), "before");
    EXPECT_EQ(pathText(true, ""), "");
    expectMessage();
}

// PATH = REG_DWORD of no bytes (RegSetValueExA); MSINFO = toolFolder.
TEST(EmptyDoubleWordPath, IsAFaultThatEndsTheLookup) {
    const RawValue raw = readPath();
    EXPECT_EQ(raw.queryStatus, platform::errorSuccess);
    EXPECT_EQ(raw.type, platform::regDword);
    EXPECT_EQ(raw.size, 0u);
    std::string text;
    EXPECT_THROW((void)GetKeyValue(windows(), platform::hkeyLocalMachine, msinfoKey, msinfoPathValue, text),
                 RegistryValueFault);
    expectMessage();
}

// PATH = toolPath in a MSINFO key whose access list lets everyone read and
// nobody write.
TEST(ReadOnlyKey, IsReadWithReadAccess) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, msinfoKey, 0, readAndWrite, &key), ERROR_ACCESS_DENIED);
    if (key != nullptr) RegCloseKey(key);
    key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, msinfoKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    if (key != nullptr) RegCloseKey(key);

    EXPECT_EQ(pathText(true), toolPath);
    expectStarts(toolPath);
}

}  // namespace
}  // namespace tirasol::frmAbout

#include "forms/frmAbout/system_info.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace tirasol::frmAbout {
namespace {

// The key is opened for reading only: asking for more (write rights under
// HKEY_LOCAL_MACHINE) would fail for every user who may not write there,
// although one value is all that is read.
constexpr std::uint32_t desiredAccess = platform::keyRead;

constexpr std::size_t bufferSize = 1024;

// The text of a double word: the characters from the last to the first, each
// as its code in upper-case hex digits without leading zeros, behind "&h".
// The "&h" form is kept as it is, not turned into decimal digits: the text
// only ever serves as a program path or a folder.
[[nodiscard]] std::string doubleWordText(std::string_view characters) {
    std::string text = "&h";
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        std::array<char, 4> digits{};
        std::snprintf(digits.data(), digits.size(), "%X", static_cast<unsigned>(static_cast<unsigned char>(*it)));
        text += digits.data();
    }
    return text;
}

// Closes an open key whichever way the lookup leaves.
class OpenKey {
public:
    OpenKey(platform::SystemServices& system, platform::RegKey key) : system_(system), key_(key) {}
    ~OpenKey() { system_.regCloseKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    platform::SystemServices& system_;
    platform::RegKey key_;
};

}  // namespace

bool GetKeyValue(platform::SystemServices& system, platform::RegKey rootKey, const std::string& subKeyPath,
                 const std::string& valueName, std::string& valueText) {
    platform::RegKey key = 0;
    if (system.regOpenKeyEx(rootKey, subKeyPath, 0, desiredAccess, key) != platform::errorSuccess) {
        valueText.clear();
        return false;
    }
    const OpenKey open(system, key);

    std::array<char, bufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = bufferSize;
    if (system.regQueryValueEx(key, valueName, type, buffer, size) != platform::errorSuccess) {
        valueText.clear();
        return false;
    }
    if (size == 0 || size > buffer.size()) throw RegistryValueFault{};

    // A string is usually stored with its terminating zero, sometimes
    // without; only a zero in the last place is dropped.
    const std::size_t kept = buffer[size - 1] == '\0' ? size - 1 : size;
    const std::string_view characters(buffer.data(), kept);

    if (type == platform::regSz) {
        valueText = characters;
    } else if (type == platform::regDword) {
        valueText = doubleWordText(characters);
    }
    return true;
}

std::optional<Message> StartSysInfo(platform::SystemServices& system) {
    try {
        std::string path;
        if (!GetKeyValue(system, platform::hkeyLocalMachine, msinfoKey, msinfoPathValue, path)) {
            std::string folder;
            if (!GetKeyValue(system, platform::hkeyLocalMachine, sharedToolsKey, sharedToolsMsinfoValue, folder)) {
                return sysInfoUnavailable;
            }
            path = folder + msinfoFile;
            if (system.findFile(path).empty()) return sysInfoUnavailable;
        }
        // The "PATH" value is started as it stands, without a lookup: a path
        // that cannot be started is reported here.
        if (!system.startProgram(path)) return sysInfoUnavailable;
        return std::nullopt;
    } catch (const RegistryValueFault&) {
        return sysInfoUnavailable;
    }
}

}  // namespace tirasol::frmAbout

// The services through the system's own advapi32, kernel32 and their headers.
#ifdef _WIN32

#include <windows.h>

#include "platform/system_services.h"

namespace tirasol::platform {

// RegKey and HKEY must be the same size, so a handle survives the round trip through
// reinterpret_cast without losing bits.
static_assert(sizeof(HKEY) == sizeof(RegKey));
// The header's constants must equal the ones in <windows.h>, so callers can use the header's names
// and the values reach the system functions unchanged.
static_assert(KEY_READ == keyRead && REG_SZ == regSz && REG_DWORD == regDword);
static_assert(ERROR_SUCCESS == errorSuccess && ERROR_FILE_NOT_FOUND == errorFileNotFound &&
              ERROR_MORE_DATA == errorMoreData);

namespace {

// Turns a RegKey, either a predefined root such as hkeyLocalMachine or a handle stored by
// regOpenKeyEx, back into the HKEY it came from.
[[nodiscard]] HKEY toHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }

class WindowsServices final : public SystemServices {
public:
    long regOpenKeyEx(RegKey root, const std::string& subKey, std::uint32_t options, std::uint32_t desiredAccess,
                      RegKey& key) override {
        HKEY opened = nullptr;
        const LONG status = RegOpenKeyExA(toHkey(root), subKey.c_str(), options, desiredAccess, &opened);
        // The caller's key is written only on success, so after a failed open it keeps whatever it
        // held before.
        if (status == ERROR_SUCCESS) key = reinterpret_cast<RegKey>(opened);
        return status;
    }

    long regQueryValueEx(RegKey key, const std::string& valueName, std::uint32_t& type, std::span<char> data,
                         std::uint32_t& size) override {
        DWORD valueType = 0;
        // On entry bytes is the buffer's capacity; RegQueryValueExA overwrites it with the stored
        // size, or with the needed size when it returns ERROR_MORE_DATA.
        DWORD bytes = static_cast<DWORD>(data.size());
        const LONG status = RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &valueType,
                                             reinterpret_cast<BYTE*>(data.data()), &bytes);
        // Type and size are copied back whatever the status, so a caller must check the status
        // before trusting them.
        type = valueType;
        size = bytes;
        return status;
    }

    long regCloseKey(RegKey key) override { return RegCloseKey(toHkey(key)); }

    std::string findFile(const std::string& path) override {
        // Hidden and system files, folders and devices are not ordinary files.
        constexpr DWORD notOrdinary =
            FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;
        const DWORD attributes = GetFileAttributesA(path.c_str());
        // INVALID_FILE_ATTRIBUTES means nothing could be found at the path; any of the four
        // excluded attributes also gives empty text.
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & notOrdinary) != 0) return {};
        return fileNameOf(path);
    }

    bool startProgram(const std::string& path) override {
        if (path.empty()) return false;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        // The program is named on its own, so that a path with blanks
        // ("C:\Program Files\...") is not split into a program and arguments.
        std::string commandLine = "\"" + path + "\"";
        // The program is passed as the application name, so it is not looked up on the search
        // path; commandLine.data() supplies the writable buffer that the parameter's type
        // requires.
        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process)) {
            return false;
        }
        // Nothing waits on the started program, so both handles are closed at once; leaving them
        // open would keep them for the rest of the run.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

}  // namespace

// A function-local static is built on the first call, and every call returns that one instance.
SystemServices& systemServices() {
    static WindowsServices services;
    return services;
}

}  // namespace tirasol::platform

#endif

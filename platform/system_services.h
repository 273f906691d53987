// The operating system's services that the About window needs beyond the
// window system: a read of the Windows registry, a lookup for an ordinary
// file and the start of another program. One small interface, so that the
// window's lookup can be tested with an in-memory registry.
//
// The registry operations keep the names, status codes and types of their
// advapi32 counterparts (RegOpenKeyExA, RegQueryValueExA, RegCloseKey);
// texts are bytes in the system's ANSI code page.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tirasol::platform {

// A registry key handle, or one of the predefined roots.
using RegKey = std::uintptr_t;

// HKEY_LOCAL_MACHINE is the 32-bit value 0x80000002 widened with its sign, as
// <windows.h> defines it, so that the handle converts to an HKEY unchanged.
inline constexpr RegKey hkeyLocalMachine =
    static_cast<RegKey>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000002u)));

// Status codes.
inline constexpr long errorSuccess = 0;
inline constexpr long errorFileNotFound = 2;
inline constexpr long errorMoreData = 234;  // the value does not fit in the buffer

// Value types.
inline constexpr std::uint32_t regSz = 1;
inline constexpr std::uint32_t regDword = 4;

// Access rights.
inline constexpr std::uint32_t keyRead = 0x20019;  // READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Opens `subKey` under `root`; on errorSuccess `key` holds the handle.
    virtual long regOpenKeyEx(RegKey root, const std::string& subKey, std::uint32_t options,
                              std::uint32_t desiredAccess, RegKey& key) = 0;
    // Reads the value `valueName` of an open key into `data`. On errorSuccess
    // `type` is its type and `size` the number of bytes stored; a value larger
    // than `data` gives errorMoreData.
    virtual long regQueryValueEx(RegKey key, const std::string& valueName, std::uint32_t& type,
                                 std::span<char> data, std::uint32_t& size) = 0;
    virtual long regCloseKey(RegKey key) = 0;

    // The file's name (the last part of `path`) when an ordinary file exists
    // at `path`, else empty text.
    [[nodiscard]] virtual std::string findFile(const std::string& path) = 0;

    // Starts the program at `path` in a normal window that gets the focus and
    // returns at once, without waiting for it. False when it cannot be started.
    virtual bool startProgram(const std::string& path) = 0;
};

// The services of the machine the program runs on. On a system without a
// registry, every key is missing.
[[nodiscard]] SystemServices& systemServices();

// The last part of a path, after its last "\" or "/".
[[nodiscard]] std::string fileNameOf(const std::string& path);

}  // namespace tirasol::platform

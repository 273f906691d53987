// An in-memory registry, a file lookup over a set of paths and a program
// start that records instead of starting, with a record of every call.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/system_services.h"

namespace tirasol::testing {

struct RegistryValue {
    std::uint32_t type = platform::regSz;
    std::string bytes;  // exactly as stored, a terminating zero included or not
};

struct KeyOpening {
    platform::RegKey root = 0;
    std::string subKey;
    std::uint32_t options = 0;
    std::uint32_t desiredAccess = 0;
};

class FakeSystemServices final : public platform::SystemServices {
public:
    // Keys under HKEY_LOCAL_MACHINE, by path, each with its values by name.
    std::map<std::string, std::map<std::string, RegistryValue>> keys;
    std::set<std::string> files;            // paths of the ordinary files that exist
    bool programsStart = true;               // whether a non-empty path starts

    std::vector<KeyOpening> openings;
    std::vector<std::string> lookedUp;       // paths given to findFile
    std::vector<std::string> started;        // paths given to startProgram, started or not
    std::set<platform::RegKey> openKeys;     // handles not yet closed

    long regOpenKeyEx(platform::RegKey root, const std::string& subKey, std::uint32_t options,
                      std::uint32_t desiredAccess, platform::RegKey& key) override {
        openings.push_back({root, subKey, options, desiredAccess});
        const auto found = keys.find(subKey);
        if (root != platform::hkeyLocalMachine || found == keys.end()) return platform::errorFileNotFound;
        key = nextHandle_++;
        handles_[key] = subKey;
        openKeys.insert(key);
        return platform::errorSuccess;
    }

    // As RegQueryValueExA: a value that does not fit reports the size it needs.
    long regQueryValueEx(platform::RegKey key, const std::string& valueName, std::uint32_t& type,
                         std::span<char> data, std::uint32_t& size) override {
        const auto& values = keys.at(handles_.at(key));
        const auto found = values.find(valueName);
        if (found == values.end()) return platform::errorFileNotFound;
        const RegistryValue& value = found->second;
        type = value.type;
        size = static_cast<std::uint32_t>(value.bytes.size());
        if (value.bytes.size() > data.size()) return platform::errorMoreData;
        std::copy(value.bytes.begin(), value.bytes.end(), data.begin());
        return platform::errorSuccess;
    }

    long regCloseKey(platform::RegKey key) override {
        openKeys.erase(key);
        return platform::errorSuccess;
    }

    std::string findFile(const std::string& path) override {
        lookedUp.push_back(path);
        return files.contains(path) ? platform::fileNameOf(path) : std::string();
    }

    bool startProgram(const std::string& path) override {
        started.push_back(path);
        return programsStart && !path.empty();
    }

private:
    platform::RegKey nextHandle_ = 0x1000;
    std::map<platform::RegKey, std::string> handles_;
};

// A string value as Windows usually stores it, with its terminating zero.
inline RegistryValue stringValue(std::string text) {
    text.push_back('\0');
    return {platform::regSz, std::move(text)};
}

}  // namespace tirasol::testing

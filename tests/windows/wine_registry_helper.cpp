// Prepares what `reg add` cannot make, under HKEY_LOCAL_MACHINE:
//
//   wine_registry_helper raw <key> <value> <type> [<hex bytes>]
//       stores exactly the given bytes with RegSetValueExA: a string without
//       its terminating zero, a double word of no bytes at all.
//   wine_registry_helper read-only <key>
//       replaces the key's access list by one that lets everyone read and
//       nobody do anything else.
//
// The key is created if it is missing. Exit status 0 on success; on failure
// the Windows status is printed.
#include <windows.h>
#include <sddl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int fail(const char* what, LONG status) {
    std::fprintf(stderr, "wine_registry_helper: %s failed with status %ld\n", what, static_cast<long>(status));
    return 1;
}

bool parseHex(const std::string& hex, std::vector<BYTE>& bytes) {
    if (hex.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const unsigned long byte = std::strtoul(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        bytes.push_back(static_cast<BYTE>(byte));
    }
    return true;
}

int writeRaw(const char* keyPath, const char* valueName, const char* typeText, const char* hex) {
    std::vector<BYTE> bytes;
    if (!parseHex(hex, bytes)) {
        std::fprintf(stderr, "wine_registry_helper: bad hex bytes '%s'\n", hex);
        return 2;
    }
    HKEY key = nullptr;
    LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return fail("RegCreateKeyExA", status);
    const DWORD type = static_cast<DWORD>(std::strtoul(typeText, nullptr, 0));
    status = RegSetValueExA(key, valueName, 0, type, bytes.empty() ? nullptr : bytes.data(),
                            static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 0 : fail("RegSetValueExA", status);
}

int makeReadOnly(const char* keyPath) {
    HKEY key = nullptr;
    LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, nullptr, 0, WRITE_DAC, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return fail("RegCreateKeyExA", status);
    // A protected list (no entries inherited from the parent) with one entry:
    // Everyone (WD) may read the key (KR, that is KEY_READ).
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
        RegCloseKey(key);
        return fail("ConvertStringSecurityDescriptorToSecurityDescriptorA", static_cast<LONG>(GetLastError()));
    }
    status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 0 : fail("RegSetKeySecurity", status);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "raw" && (argc == 5 || argc == 6)) return writeRaw(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
    if (command == "read-only" && argc == 3) return makeReadOnly(argv[2]);
    std::fprintf(stderr,
                 "usage: wine_registry_helper raw <key> <value> <type> [<hex bytes>]\n"
                 "       wine_registry_helper read-only <key>\n");
    return 2;
}

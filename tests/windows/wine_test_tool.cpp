// Stands in for the system-information tool. When started, it writes its own
// command line into "<its own path>.ran", so that a test sees which copy was
// started and how. The text goes to a temporary file first and is then moved
// into place, so that a test that finds the file finds it whole.
#include <windows.h>

#include <cstring>
#include <string>

int main() {
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 1;
    const std::string marker = std::string(self, length) + ".ran";
    const std::string partial = marker + ".part";

    const HANDLE file =
        CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 2;
    const char* commandLine = GetCommandLineA();
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(std::strlen(commandLine));
    const bool complete = WriteFile(file, commandLine, size, &written, nullptr) && written == size;
    CloseHandle(file);
    if (!complete) return 3;
    return MoveFileExA(partial.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}

// The services on a system without a registry: every key is missing, so the
// About window's lookup fails and tells the user so. The file lookup and the
// program start are the system's own.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/system_services.h"

namespace tirasol::platform {
namespace {

class PosixServices final : public SystemServices {
public:
    long regOpenKeyEx(RegKey, const std::string&, std::uint32_t, std::uint32_t, RegKey&) override {
        return errorFileNotFound;
    }
    long regQueryValueEx(RegKey, const std::string&, std::uint32_t&, std::span<char>, std::uint32_t&) override {
        return errorFileNotFound;
    }
    long regCloseKey(RegKey) override { return errorSuccess; }

    std::string findFile(const std::string& path) override {
        std::error_code error;
        if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
        return fileNameOf(path);
    }

    bool startProgram(const std::string& path) override { return startDetached(path); }

private:
    // Starts the program in a grandchild that the intermediate child leaves
    // to init, so that no finished program lingers as a zombie of ours. A
    // pipe closed on exec tells whether the exec worked: it stays silent on
    // success and carries errno on failure. Between fork and exec only
    // async-signal-safe calls are made; the arguments are prepared before.
    static bool startDetached(const std::string& path) {
        if (path.empty()) return false;
        std::string program = path;
        std::vector<char*> arguments{program.data(), nullptr};
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;

        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            const pid_t grandchild = fork();
            if (grandchild == 0) {
                setsid();
                execv(program.c_str(), arguments.data());
                const int failure = errno;
                [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &failure, sizeof failure);
                _exit(127);
            }
            _exit(grandchild < 0 ? 1 : 0);
        }
        close(pipeEnds[1]);
        if (child < 0) {
            close(pipeEnds[0]);
            return false;
        }
        int childStatus = 0;
        while (waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
        }
        int execFailure = 0;
        ssize_t received = 0;
        do {
            received = read(pipeEnds[0], &execFailure, sizeof execFailure);
        } while (received < 0 && errno == EINTR);
        close(pipeEnds[0]);
        const bool forked = WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
        return forked && received == 0;
    }
};

}  // namespace

SystemServices& systemServices() {
    static PosixServices services;
    return services;
}

}  // namespace tirasol::platform

#endif

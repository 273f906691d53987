// This machine's own services: without a registry every key is missing; the
// file lookup and the program start are real.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system_services.h"

namespace tirasol::platform {
namespace {

namespace fs = std::filesystem;

TEST(FileNameOf, TakesThePartAfterTheLastSeparator) {
    EXPECT_EQ(fileNameOf("C:\\Shared\\MSInfo\\MSINFO32.EXE"), "MSINFO32.EXE");
    EXPECT_EQ(fileNameOf("/usr/bin/true"), "true");
    EXPECT_EQ(fileNameOf("MSINFO32.EXE"), "MSINFO32.EXE");
}

#ifndef _WIN32

TEST(PosixServices, HaveNoRegistryKeys) {
    RegKey key = 0;
    EXPECT_EQ(systemServices().regOpenKeyEx(hkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0, keyRead,
                                            key),
              errorFileNotFound);
}

class PosixFiles : public ::testing::Test {
protected:
    PosixFiles() {
        std::string pattern = (fs::temp_directory_path() / "tirasol-platform-XXXXXX").string();
        directory = mkdtemp(pattern.data());
        std::ofstream(directory / "MSINFO32.EXE") << "not a program\n";
        fs::create_directory(directory / "folder");
    }
    ~PosixFiles() override { fs::remove_all(directory); }
    fs::path directory;
};

TEST_F(PosixFiles, FindFileGivesTheNameOfAnOrdinaryFileOnly) {
    SystemServices& system = systemServices();
    EXPECT_EQ(system.findFile((directory / "MSINFO32.EXE").string()), "MSINFO32.EXE");
    EXPECT_EQ(system.findFile((directory / "folder").string()), "");
    EXPECT_EQ(system.findFile((directory / "missing").string()), "");
    EXPECT_EQ(system.findFile(""), "");
}

TEST_F(PosixFiles, StartProgramFailsForWhatCannotRun) {
    SystemServices& system = systemServices();
    for (const fs::path& path : {fs::path(), directory / "missing", directory / "folder", directory / "MSINFO32.EXE"}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(system.startProgram(path.string()));
    }
}

TEST(PosixServices, StartProgramStartsAndLeavesNoChildBehind) {
    const char* program = fs::exists("/bin/true") ? "/bin/true" : "/usr/bin/true";
    EXPECT_TRUE(systemServices().startProgram(program));
    // The program was handed to init: nothing of ours is left to reap, so no
    // finished program lingers as a zombie.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

#endif

}  // namespace
}  // namespace tirasol::platform

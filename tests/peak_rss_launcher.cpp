// Runs a program and writes its peak resident size in KiB to file descriptor
// 3, then ends as the program ended (same exit code, or the same signal).
//
// Linux counts in a child's ru_maxrss the peak of the process it was forked
// from, so a test that forks the program itself measures its own memory. This
// launcher is small and freshly started: what it reports is the program's own
// peak. It closes its standard streams after the start so that a pipe's end is
// seen as soon as the program itself lets go of it.
//
// An ignored SIGPIPE is set again before the program starts. On this machine
// that changes nothing; under qemu-user (the arm64 tests) the emulator keeps a
// signal it was started with ignored only in its own table, so without this
// the program would start with SIGPIPE at its default after all.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 126;
    ::fcntl(3, F_SETFD, FD_CLOEXEC);
    struct sigaction brokenPipe {};
    if (::sigaction(SIGPIPE, nullptr, &brokenPipe) == 0 && brokenPipe.sa_handler == SIG_IGN) {
        ::signal(SIGPIPE, SIG_IGN);
    }
    const pid_t pid = ::fork();
    if (pid < 0) return 126;
    if (pid == 0) {
        ::execv(argv[1], argv + 1);
        ::_exit(127);
    }
    ::close(0);
    ::close(1);
    ::close(2);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
    }
    ::dprintf(3, "%ld\n", usage.ru_maxrss);
    ::close(3);
    if (WIFSIGNALED(status)) {
        ::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}

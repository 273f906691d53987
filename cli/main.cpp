// tirasol-cli: the program's conversions for files of points, and exercises
// drawn for them. Streams each input to standard output, one output line per
// input line.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/check_sheets.h"
#include "cli/exercises.h"

namespace {

using tirasol::cli::Batch;

constexpr int exitConverted = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;
constexpr int exitInputOutput = 3;

// A stream written to a file descriptor in large blocks; a failed write (a
// full disk, a closed pipe) is remembered and reported once, so that no line
// is lost silently.
class DescriptorStream final : public tirasol::cli::Stream {
public:
    explicit DescriptorStream(int fd) : fd_(fd) { text_.reserve(2 * chunk); }

    void flush() override {
        std::string_view pending = text_;
        while (!pending.empty() && error_ == 0) {
            const ssize_t written = ::write(fd_, pending.data(), pending.size());
            if (written < 0) {
                if (errno != EINTR) {
                    error_ = errno;
                    failed_ = true;
                }
                continue;
            }
            pending.remove_prefix(static_cast<std::size_t>(written));
        }
        text_.clear();
    }

    [[nodiscard]] int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
};

// Reads one input through the run. False when it could not be opened or read
// (the reason is on the message stream); the run goes on with the next input.
bool readInput(Batch& batch, const std::string& name, bool named, DescriptorStream& out, DescriptorStream& messages) {
    const bool standardInput = name == "-";
    const std::string shownName = standardInput ? "(standard input)" : name;
    const int fd = standardInput ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        messages.text() += "tirasol-cli: cannot open " + shownName + ": " + std::strerror(errno) + '\n';
        return false;
    }
    batch.beginInput(named ? shownName : std::string());
    static char input[1 << 16];
    bool complete = true;
    for (;;) {
        const ssize_t got = ::read(fd, input, sizeof input);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int readError = errno;
            complete = false;
            batch.endInput(false);
            out.flush();
            messages.text() += "tirasol-cli: cannot read " + (named ? shownName : std::string("the input")) + ": " +
                               std::strerror(readError) + '\n';
            break;
        }
        batch.feed(std::string_view(input, static_cast<std::size_t>(got)));
        // After a failed write the reading stops mid-stream: what is left in
        // the run is part of a line, not a last line without its LF.
        if (out.failed()) {
            complete = false;
            break;
        }
    }
    if (complete) batch.endInput();
    if (!standardInput) ::close(fd);
    return complete || out.failed();
}

int run(const tirasol::cli::Options& options) {
    DescriptorStream out(STDOUT_FILENO);
    DescriptorStream messages(STDERR_FILENO);
    Batch batch(options, out, messages);
    const bool named = !options.inputs.empty();
    bool inputFailed = false;
    if (!named) {
        inputFailed = !readInput(batch, "-", false, out, messages);
    } else {
        for (const std::string& name : options.inputs) {
            if (!readInput(batch, name, true, out, messages)) inputFailed = true;
            if (out.failed()) break;
        }
    }
    if (!out.failed()) batch.finish();
    out.flush();
    if (out.failed()) {
        messages.text() += std::string("tirasol-cli: cannot write the output: ") + std::strerror(out.error()) + '\n';
        messages.flush();
        return exitInputOutput;
    }
    messages.flush();
    if (inputFailed) return exitInputOutput;
    return batch.anyRefused() ? exitRefused : exitConverted;
}

// Writes the exercises the options ask for; nothing is read.
int drawExercises(const tirasol::cli::Options& options) {
    DescriptorStream out(STDOUT_FILENO);
    tirasol::cli::writeExercises(options, out);
    out.flush();
    if (out.failed()) {
        std::fprintf(stderr, "tirasol-cli: cannot write the output: %s\n", std::strerror(out.error()));
        return exitInputOutput;
    }
    return exitConverted;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "check") {
        const tirasol::cli::CheckRun run = tirasol::cli::runCheck(argc, argv);
        std::fputs(run.out.c_str(), stdout);
        std::fputs(run.messages.c_str(), stderr);
        return std::fflush(stdout) == 0 ? run.status : exitInputOutput;
    }
    std::string problem;
    const auto parsed = tirasol::cli::parseArguments(argc, argv, problem);
    if (!parsed) {
        std::fprintf(stderr, "tirasol-cli: %s\n%s", problem.c_str(), tirasol::cli::tryHelp.data());
        return exitUsage;
    }
    switch (parsed->request) {
        case tirasol::cli::Request::Help:
            std::fputs(tirasol::cli::helpText().c_str(), stdout);
            return std::fflush(stdout) == 0 ? exitConverted : exitInputOutput;
        case tirasol::cli::Request::Version:
            std::fputs(tirasol::cli::versionText().c_str(), stdout);
            return std::fflush(stdout) == 0 ? exitConverted : exitInputOutput;
        case tirasol::cli::Request::Convert: break;
    }
    if (parsed->options.command == tirasol::cli::Command::Exercises) return drawExercises(parsed->options);
    return run(parsed->options);
}

// tirasol-cli: the program's three conversions for files of points.
// Streams standard input to standard output, one output line per input line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/line_fields.h"
#include "core/version.h"

namespace {

using tirasol::cli::LineFields;

constexpr int exitConverted = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;
constexpr int exitInputOutput = 3;

// Collects output and writes it in large blocks; a failed write (a full disk)
// is remembered and reported once, so that no line is lost silently.
class Output {
public:
    explicit Output(int fd) : fd_(fd) { buffer_.reserve(capacity); }

    std::string& buffer() { return buffer_; }

    void flushIfFull() {
        if (buffer_.size() >= capacity) flush();
    }

    void flush() {
        std::string_view pending = buffer_;
        while (!pending.empty() && error_ == 0) {
            const ssize_t written = ::write(fd_, pending.data(), pending.size());
            if (written < 0) {
                if (errno != EINTR) error_ = errno;
                continue;
            }
            pending.remove_prefix(static_cast<std::size_t>(written));
        }
        buffer_.clear();
    }

    [[nodiscard]] int error() const { return error_; }

private:
    static constexpr std::size_t capacity = 1 << 16;
    int fd_;
    int error_ = 0;
    std::string buffer_;
};

int run(const tirasol::cli::Options& options) {
    Output out(STDOUT_FILENO);
    Output err(STDERR_FILENO);
    tirasol::cli::LineSplitter splitter;
    long long lineNumber = 0;
    bool anyRefused = false;
    std::string why;

    const auto onLine = [&](const LineFields& fields) {
        // Once the output cannot be written, the remaining lines go nowhere:
        // they are neither converted nor reported.
        if (out.error() != 0) return;
        ++lineNumber;
        std::string& text = out.buffer();
        if (fields.count() > 0) {
            const std::size_t mark = text.size();
            if (!tirasol::cli::convertLine(options, fields, text, why)) {
                text.resize(mark);
                text += '*';
                anyRefused = true;
                err.buffer() += "line " + std::to_string(lineNumber) + ": " + why + '\n';
                err.flushIfFull();
            }
        }
        text += '\n';
        out.flushIfFull();
    };

    static char input[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, input, sizeof input);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int readError = errno;
            out.flush();
            err.buffer() += std::string("tirasol-cli: cannot read the input: ") + std::strerror(readError) + '\n';
            err.flush();
            return exitInputOutput;
        }
        splitter.feed(std::string_view(input, static_cast<std::size_t>(got)), onLine);
        if (out.error() != 0) break;
    }
    // After a failed write the reading stopped mid-stream: what is left in
    // the splitter is part of a line, not a last line without its LF.
    if (out.error() == 0) splitter.finish(onLine);
    out.flush();
    if (out.error() != 0) {
        err.buffer() += std::string("tirasol-cli: cannot write the output: ") + std::strerror(out.error()) + '\n';
        err.flush();
        return exitInputOutput;
    }
    err.flush();
    return anyRefused ? exitRefused : exitConverted;
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    const auto parsed = tirasol::cli::parseArguments(argc, argv, problem);
    if (!parsed) {
        std::fprintf(stderr, "tirasol-cli: %s\n\n%s", problem.c_str(), tirasol::cli::usageText().data());
        return exitUsage;
    }
    switch (parsed->request) {
        case tirasol::cli::Request::Help:
            std::fputs(tirasol::cli::usageText().data(), stdout);
            return std::fflush(stdout) == 0 ? exitConverted : exitInputOutput;
        case tirasol::cli::Request::Version:
            std::printf("tirasol-cli %s\n", tirasol::version);
            return std::fflush(stdout) == 0 ? exitConverted : exitInputOutput;
        case tirasol::cli::Request::Convert: break;
    }
    return run(parsed->options);
}

// tirasol-cli under hostile input, through its real process: millions of
// lines and lines of a hundred megabytes streamed through a pipe as they are
// generated, bytes that are not text, and an output that goes away or fills
// up. What must hold: one output line per input line, the right content,
// memory that does not grow with the input, and a quiet, prompt end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Under AddressSanitizer the tool keeps freed memory in quarantine (up to
// 256 MB) and its shadow memory grows with every page touched, so its resident
// size grows a little with the number of lines even when the program's own use
// is flat: the sanitizer build only checks that nothing near the size of the
// input is held (ten million lines take it from 19 MB to 36 MB).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif

constexpr long kib = 1024;  // ru_maxrss is in KiB

// Writes the child's input; returns false once the child no longer reads it.
using Sink = std::function<bool(std::string_view)>;
using Producer = std::function<void(const Sink&)>;
// Takes the child's output as it comes; returns false to close the pipe, as
// `head -n 1` does after its line.
using Consumer = std::function<bool(std::string_view)>;

struct Outcome {
    int exitCode = -1;        // -1 when ended by a signal
    int signal = 0;           // the signal that ended the process, or 0
    std::string out;          // standard output, when no consumer takes it
    std::string err;
    long maxRssKiB = 0;       // the child's peak resident size
    bool inputCutShort = false;  // the child stopped reading before the input ended
};

struct Launch {
    std::vector<std::string> args;
    bool ignoreBrokenPipe = false;  // start the child with SIGPIPE ignored, as some parents do
    const char* stdoutPath = nullptr;  // write standard output to this file instead of a pipe
};

Outcome runStreaming(const Launch& launch, const Producer& produce, const Consumer& consume = nullptr) {
    // The writer must see EPIPE, not die of SIGPIPE, when the child stops early.
    // Restored at the end: other tests start the tool through a shell, which
    // would pass the ignored signal on.
    const auto previousBrokenPipe = std::signal(SIGPIPE, SIG_IGN);

    int in[2], out[2], err[2], peak[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 ||
        ::pipe2(peak, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    std::vector<std::string> args{TIRASOL_PEAK_RSS_LAUNCHER, TIRASOL_CLI_PATH};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::signal(SIGPIPE, launch.ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
        int outFd = out[1];
        if (launch.stdoutPath != nullptr) outFd = ::open(launch.stdoutPath, O_WRONLY);
        if (outFd < 0 || ::dup2(in[0], 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(err[1], 2) < 0 ||
            ::dup2(peak[1], 3) < 0) {
            ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ::close(peak[1]);
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        ::close(in[1]);
        ::close(out[0]);
        ::close(err[0]);
        ::close(peak[0]);
        return {};
    }

    Outcome outcome;
    std::thread writer([&, fd = in[1]] {
        const Sink sink = [&](std::string_view bytes) {
            while (!bytes.empty()) {
                const ssize_t n = ::write(fd, bytes.data(), bytes.size());
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    outcome.inputCutShort = true;  // EPIPE: the child closed its input
                    return false;
                }
                bytes.remove_prefix(static_cast<std::size_t>(n));
            }
            return true;
        };
        produce(sink);
        ::close(fd);
    });

    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::vector<char> buffer(1 << 16);
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            ADD_FAILURE() << "poll: " << std::strerror(errno);
            break;
        }
        for (pollfd& p : fds) {
            if (p.fd < 0 || p.revents == 0) continue;
            const ssize_t n = ::read(p.fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            const std::string_view got(buffer.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
            bool keep = n > 0;
            if (keep && p.fd == out[0]) {
                if (consume) {
                    keep = consume(got);
                } else {
                    outcome.out += got;
                }
            } else if (keep) {
                outcome.err += got;
            }
            if (!keep) {
                ::close(p.fd);
                p.fd = -1;
                --open;
            }
        }
    }

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    writer.join();
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    char peakText[32] = {};
    if (::read(peak[0], peakText, sizeof peakText - 1) > 0) outcome.maxRssKiB = std::atol(peakText);
    ::close(peak[0]);
    EXPECT_GT(outcome.maxRssKiB, 0) << "no peak memory reported";
    std::signal(SIGPIPE, previousBrokenPipe);
    return outcome;
}

Producer text(std::string input) {
    return [input = std::move(input)](const Sink& sink) { sink(input); };
}

// A text made of runs of a repeated unit, written in megabyte chunks so that
// neither side ever holds it whole.
struct Repeat {
    std::string unit;
    long long times = 1;
};

Producer runs(std::vector<Repeat> pieces) {
    return [pieces = std::move(pieces)](const Sink& sink) {
        for (const Repeat& run : pieces) {
            const long long perChunk = std::max<long long>(1, (1 << 20) / static_cast<long long>(run.unit.size()));
            std::string chunk;
            for (long long i = 0; i < std::min(perChunk, run.times); ++i) chunk += run.unit;
            for (long long left = run.times; left > 0;) {
                const long long now = std::min(left, perChunk);
                if (!sink(std::string_view(chunk).substr(0, static_cast<std::size_t>(now) * run.unit.size()))) return;
                left -= now;
            }
        }
    };
}

const std::string typicalPoint = "24 30 0 -104 40 0";
const std::string typicalUtm = "533772.13 2709470.75";
const std::vector<std::string> geo = {"geo2utm", "--zone", "13"};

// The tool's peak resident size for one line of input: what any run needs.
long baselineRssKiB() {
    static const long baseline = runStreaming({geo}, text(typicalPoint + "\n")).maxRssKiB;
    return baseline;
}

// A run with more input than the baseline may use this much more memory. In
// the plain build that is a small margin for the heap's own bookkeeping; under
// AddressSanitizer it is the quarantine and shadow, but still far below the
// 100 MB of a long line.
long allowedGrowthKiB() { return underAddressSanitizer ? 48 * kib : 2 * kib; }

// A thousand varied lines: converted points across the zone, blank lines and
// lines refused by the window's latitude test.
std::string thousandLineBlock() {
    std::string block = typicalPoint + "\n";
    for (int i = 1; i < 1000; ++i) {
        if (i % 100 == 0) {
            block += "\n";
        } else if (i % 250 == 1) {
            block += "90 0 0 -104 40 0\n";
        } else {
            block += std::to_string(10 + i % 20) + " " + std::to_string(i % 60) + " " + std::to_string(i * 7 % 60) +
                     ".5 -" + std::to_string(102 + i % 6) + " " + std::to_string(i * 13 % 60) + " " +
                     std::to_string(i % 60) + "\n";
        }
    }
    return block;
}

std::string lastLine(const std::string& text) {
    const std::size_t end = text.size() - (text.ends_with('\n') ? 1 : 0);
    const std::size_t start = text.rfind('\n', end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

TEST(CliStress, TenMillionLinesStreamInFlatMemory) {
    const std::string block = thousandLineBlock();
    const Outcome small = runStreaming({geo}, text(block));
    ASSERT_EQ(small.exitCode, 1);
    ASSERT_EQ(small.out.substr(0, small.out.find('\n')), typicalUtm);
    ASSERT_EQ(std::count(small.out.begin(), small.out.end(), '\n'), 1000);
    const long refusedPerBlock = std::count(small.err.begin(), small.err.end(), '\n');
    ASSERT_EQ(refusedPerBlock, 4);

    const long long blocks = 10'000;
    const long long lines = blocks * 1000;
    const Producer repeated = [&](const Sink& sink) {
        for (long long b = 0; b < blocks; ++b) {
            if (!sink(block)) return;
        }
    };
    // Every block of output must be the small run's output again: no line lost,
    // doubled or altered at a buffer boundary. Checked as it arrives.
    long long position = 0;
    long long mismatchAt = -1;
    long long outputLines = 0;
    const Consumer compare = [&](std::string_view bytes) {
        for (const char c : bytes) {
            if (mismatchAt < 0 && c != small.out[static_cast<std::size_t>(position % static_cast<long long>(small.out.size()))]) {
                mismatchAt = position;
            }
            outputLines += c == '\n';
            ++position;
        }
        return true;
    };
    const Outcome big = runStreaming({geo}, repeated, compare);
    EXPECT_EQ(big.exitCode, 1);
    EXPECT_FALSE(big.inputCutShort);
    EXPECT_EQ(outputLines, lines);
    EXPECT_EQ(position, blocks * static_cast<long long>(small.out.size()));
    EXPECT_EQ(mismatchAt, -1) << "output differs from the thousand-line run at byte " << mismatchAt;
    // One message per refused line, numbered through the whole stream.
    EXPECT_EQ(std::count(big.err.begin(), big.err.end(), '\n'), refusedPerBlock * blocks);
    const std::string smallLast = lastLine(small.err);  // "line 751: ..."
    const long long lastRefused = std::stoll(smallLast.substr(5)) + (blocks - 1) * 1000;
    EXPECT_EQ(lastLine(big.err), "line " + std::to_string(lastRefused) + smallLast.substr(smallLast.find(':')));

    std::printf("[ figures  ] %lld lines streamed; peak resident size %ld KiB (1,000 lines: %ld KiB)\n", lines,
                big.maxRssKiB, small.maxRssKiB);
    if (!underAddressSanitizer) {
        EXPECT_LE(big.maxRssKiB, 16 * kib);
    }
    EXPECT_LE(big.maxRssKiB, small.maxRssKiB + allowedGrowthKiB());
}

struct LongLineCase {
    const char* name;
    std::vector<Repeat> line;     // about 100 MB, without its LF
    std::string output;        // the one output line
    std::string message;       // on standard error, or empty
};

TEST(CliStress, HundredMegabyteLinesGiveOneOutputLineInFlatMemory) {
    constexpr long long mb100 = 100LL << 20;
    const std::string blanks = std::string(1 << 20, ' ') + std::string(1 << 20, '\t');  // 2 MiB, mixed
    const std::vector<LongLineCase> cases = {
        {"one field of digits", {{"24 30 0 -104 40 ", 1}, {"1", mb100}},
         "*", "line 1: a field is longer than 4096 characters"},
        {"valid fields with 20 MB of blanks and tabs around each",
         {{blanks, 10}, {"24", 1}, {blanks, 10}, {"30", 1}, {blanks, 10}, {"0", 1}, {blanks, 10}, {"-104", 1},
          {blanks, 10}, {"40", 1}, {blanks, 10}, {"0", 1}, {blanks, 10}},
         // Tabs stand between the fields, so the results are separated by one.
         "533772.13\t2709470.75", ""},
        {"fifty million fields", {{"1 ", mb100 / 2}}, "*", "line 1: expected 6 fields, found 52428800; --columns picks the point's fields from a longer line"},
        {"empty fields between commas", {{",", mb100}}, "*", "line 1: expected 6 fields, found 104857601; --columns picks the point's fields from a longer line"},
        {"bytes that are not text", {{"\xff\x80\xfe", mb100 / 3}}, "*", "line 1: expected 6 fields, found 1"},
    };
    for (const LongLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Repeat> input = c.line;
        input.push_back({"\n" + typicalPoint + "\n", 1});  // the next line still converts
        const Outcome run = runStreaming({geo}, runs(input));
        EXPECT_EQ(run.out, c.output + "\n" + typicalUtm + "\n");
        EXPECT_EQ(run.err, c.message.empty() ? "" : c.message + "\n");
        EXPECT_EQ(run.exitCode, c.message.empty() ? 0 : 1);
        std::printf("[ figures  ] %s: peak resident size %ld KiB (one short line: %ld KiB)\n", c.name, run.maxRssKiB,
                    baselineRssKiB());
        EXPECT_LE(run.maxRssKiB, baselineRssKiB() + allowedGrowthKiB());
    }
}

struct BytesCase {
    const char* name;
    std::string input;
    std::string output;
    std::string err;
};

TEST(CliStress, BytesThatAreNotTextLineEndsAndTheLastLine) {
    using namespace std::string_literals;
    const std::string latitudeMissing =
        "Error en la entrada de Datos. Por favor teclee los valores de la latitud para proceder al cálculo";
    const std::vector<BytesCase> cases = {
        {"empty input", "", "", ""},
        {"one empty line", "\n", "\n", ""},
        {"CR LF", typicalPoint + "\r\n" + typicalPoint + "\r\n", typicalUtm + "\n" + typicalUtm + "\n", ""},
        {"CR LF on a blank line", "\r\n", "\n", ""},
        {"CR at the very end", typicalPoint + "\r", typicalUtm + "\n", ""},
        {"no final newline", "\n" + typicalPoint, "\n" + typicalUtm + "\n", ""},
        {"last line of blanks only", typicalPoint + "\n \t ", typicalUtm + "\n\n", ""},
        // A CR inside a line is no separator: the fields around it stay one and
        // the line is refused rather than read differently.
        {"lone CR inside a line", "24 30 0\r-104 40 0\n", "*\n", "line 1: expected 6 fields, found 5\n"},
        // A NUL neither ends the line nor splits a field: the seventh field is
        // still counted. In a field it is a byte that makes it no number, as
        // any other letter does; the message shows it escaped.
        {"NUL does not end the line", "24 30 0 -104 40\0 0 7\n"s, "*\n", "line 1: expected 6 fields, found 7; --columns picks the point's fields from a longer line\n"},
        {"NUL after a number", "24 30 0 -104 40\0 0\n"s, "*\n", "line 1: field 5 is not a number: \"40\\x00\"\n"},
        {"NUL only", "\0\0\0\n"s, "*\n", "line 1: expected 6 fields, found 1\n"},
        {"NUL for the latitude", "\0 \0 \0 -104 40 0\n"s, "*\n", "line 1: field 1 is not a number: \"\\x00\"\n"},
        {"high bytes after a number", typicalPoint + "\xff\xfe\n", "*\n",
         "line 1: field 6 is not a number: \"0\xff\xfe\"\n"},
        {"high bytes for the latitude", "\x80\x81 \xff \xfe -104 40 0\n", "*\n",
         "line 1: field 1 is not a number: \"\x80\x81\"\n"},
        // A no-break space (valid UTF-8) or an invalid sequence is no separator.
        {"no-break space between fields", "24\xc2\xa0" "30 0 -104 40 0\n", "*\n",
         "line 1: expected 6 fields, found 5\n"},
        {"overlong and surrogate UTF-8", "\xc0\xaf \xed\xa0\x80 0 -104 40 0\n", "*\n",
         "line 1: field 1 is not a number: \"\xc0\xaf\"\n"},
        // The window's own test still follows the tool's.
        {"latitude missing", "0 0 0 -104 40 0\n", "*\n", "line 1: " + latitudeMissing + "\n"},
    };
    for (const BytesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = runStreaming({geo}, text(c.input));
        EXPECT_EQ(run.out, c.output);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.exitCode, c.err.empty() ? 0 : 1);
    }
}

// Ten million typical points: more than any pipe holds, so the tool must stop
// by itself when its reader goes away, long before the input ends.
Producer endlessPoints() {
    return runs({{typicalPoint + "\n", 10'000'000}});
}

Consumer firstLineOnly(std::string& first) {
    return [&first](std::string_view bytes) {
        first += bytes;
        const std::size_t end = first.find('\n');
        if (end == std::string::npos) return true;
        first.resize(end);
        return false;
    };
}

TEST(CliStress, AClosedOutputPipeEndsTheToolQuietly) {
    // As `tirasol-cli geo2utm --zone 13 < big | head -n 1` from a shell:
    // SIGPIPE ends the tool without a word.
    std::string first;
    const Outcome shell = runStreaming({geo}, endlessPoints(), firstLineOnly(first));
    EXPECT_EQ(first, typicalUtm);
    EXPECT_EQ(shell.signal, SIGPIPE);
    EXPECT_EQ(shell.err, "");
    EXPECT_TRUE(shell.inputCutShort);

    // Started with SIGPIPE ignored, the write fails with EPIPE instead: the
    // tool stops reading at once and says so in one line.
    first.clear();
    const Outcome ignoring = runStreaming({geo, true}, endlessPoints(), firstLineOnly(first));
    EXPECT_EQ(first, typicalUtm);
    EXPECT_EQ(ignoring.exitCode, 3);
    EXPECT_EQ(ignoring.err, "tirasol-cli: cannot write the output: Broken pipe\n");
    EXPECT_TRUE(ignoring.inputCutShort);
}

TEST(CliStress, AFullDiskStopsTheToolWithOneMessage) {
    const Outcome run = runStreaming({geo, false, "/dev/full"}, endlessPoints());
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "tirasol-cli: cannot write the output: No space left on device\n");
    EXPECT_TRUE(run.inputCutShort) << "the tool went on reading after its output failed";
}

}  // namespace

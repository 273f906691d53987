// The batch tool's line and field splitting, fed in one piece and in pieces of
// a few bytes: fields cut by the end of a piece are copied, the others viewed.
#include "cli/line_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tirasol::cli {
namespace {

// Each line as its field count and fields joined by '|'; the input is fed in
// pieces of `piece` bytes, or whole when it is 0.
std::vector<std::string> split(const std::string& input, std::size_t piece) {
    std::vector<std::string> lines;
    const auto onLine = [&](const LineFields& fields) {
        std::string line = std::to_string(fields.count()) + ":";
        for (std::size_t i = 0; i < fields.count() && i < LineFields::maxFields; ++i) {
            line += (i ? "|" : "") + std::string(fields[i]);
        }
        if (fields.hasOverlongField()) line += "!overlong";
        lines.push_back(line);
    };
    LineSplitter splitter;
    if (piece == 0) {
        splitter.feed(input, onLine);
    } else {
        // Each piece is a copy that is gone before the next is fed.
        for (std::size_t at = 0; at < input.size(); at += piece) {
            const std::string bytes = input.substr(at, piece);
            splitter.feed(bytes, onLine);
        }
    }
    splitter.finish(onLine);
    return lines;
}

struct SplitCase {
    const char* why;
    std::string input;
    std::vector<std::string> lines;
};

TEST(LineSplitter, SplitsLinesAndFields) {
    const SplitCase cases[] = {
        {"blank runs", "24 30\t0  -104\n", {"4:24|30|0|-104"}},
        {"leading and trailing blanks", "  1 2  \n", {"2:1|2"}},
        {"comma and semicolon with blanks around", "1, 2 ;3,4\n", {"4:1|2|3|4"}},
        {"two commas enclose an empty field", "1,,2\n", {"3:1||2"}},
        {"a leading comma opens an empty field", ",1\n", {"2:|1"}},
        {"a trailing comma closes an empty field", "1,\n", {"2:1|"}},
        {"blank line and a line of blanks", "\n \t \n", {"0:", "0:"}},
        {"CR LF reads as LF", "1 2\r\n3\r\n", {"2:1|2", "1:3"}},
        {"a CR elsewhere belongs to the field", "1\r2\n", {"1:1\r2"}},
        {"last line without LF", "1\n2 3", {"1:1", "2:2|3"}},
        {"final CR without LF is dropped", "1 2\r", {"2:1|2"}},
        {"NUL and other bytes stay in the field", std::string("1\0x\xff 2\n", 7), {std::string("2:1\0x\xff|2", 8)}},
        {"no input, no line", "", {}},
        {"fields longer than sixteen bytes end at each kind of separator",
         std::string(20, 'x') + "," + std::string(17, 'y') + ";" + std::string(33, 'z') + "\t1 2\r\n" +
             std::string(16, 'w') + "\n",
         {"5:" + std::string(20, 'x') + "|" + std::string(17, 'y') + "|" + std::string(33, 'z') + "|1|2",
          "1:" + std::string(16, 'w')}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.why);
        for (const std::size_t piece : {0, 1, 2, 3, 5}) EXPECT_EQ(split(c.input, piece), c.lines) << piece;
    }
}

// Runs of field bytes of every length up to three blocks of sixteen, each
// ended by each kind of separator, fed whole and in pieces that cut the runs at
// shifting places. Where the processor has SSE2 the splitter looks for a run's
// end sixteen bytes at a time, elsewhere (arm64) byte by byte: either way the
// field must end at the same byte, wherever the separator falls in a block or
// in the bytes after the last whole one.
TEST(LineSplitter, EndsAFieldRunAtTheSeparatorWhereverItFalls) {
    // Field bytes next to the separators in value, NUL, and bytes that are not text.
    const std::string fieldBytes("a\0\x08\x0b\x1f!+-:<\x7f\x80\xff", 13);
    struct SeparatorCase {
        const char* why;
        std::string separator;
        bool endsTheLine;    // the run and "y" come out as two lines
        bool isFieldByte;    // the run, the separator and "y" are one field
    };
    const SeparatorCase separators[] = {
        {"blank", " ", false, false},
        {"tab", "\t", false, false},
        {"comma", ",", false, false},
        {"semicolon", ";", false, false},
        {"comma between blanks", " , ", false, false},
        {"LF", "\n", true, false},
        {"CR LF", "\r\n", true, false},
        {"a lone CR belongs to the field", "\r", false, true},
    };
    for (const SeparatorCase& c : separators) {
        SCOPED_TRACE(c.why);
        for (std::size_t length = 1; length <= 48; ++length) {
            std::string run;
            for (std::size_t i = 0; i < length; ++i) run += fieldBytes[i % fieldBytes.size()];
            std::vector<std::string> expected = {"2:" + run + "|y"};
            if (c.endsTheLine) expected = {"1:" + run, "1:y"};
            if (c.isFieldByte) expected = {"1:" + run + c.separator + "y"};
            for (const std::size_t piece : {0, 7, 16, 17}) {
                EXPECT_EQ(split(run + c.separator + "y\n", piece), expected)
                    << "run of " << length << ", piece " << piece;
            }
        }
    }
}

TEST(LineSplitter, CountsEveryFieldButKeepsTwelve) {
    std::string input;
    for (int i = 0; i < 20; ++i) input += std::to_string(i) + " ";
    const auto lines = split(input + "\n", 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "20:0|1|2|3|4|5|6|7|8|9|10|11");
}

TEST(LineSplitter, MarksAnOverlongFieldWithoutKeepingIt) {
    const std::string longField(LineFields::maxFieldLength + 1, '7');
    for (const std::size_t piece : {0, 1, 1000}) {
        const auto lines = split("1 " + longField + " 3\n", piece);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "3:1|" + std::string(LineFields::maxFieldLength, '7') + "|3!overlong");
        // The next line starts clean.
        EXPECT_EQ(split("1 " + longField + "\n2\n", piece).back(), "1:2");
    }
}

}  // namespace
}  // namespace tirasol::cli

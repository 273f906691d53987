// The batch tool's line and field splitting, fed in one piece and in pieces of
// a few bytes: fields cut by the end of a piece are copied, the others viewed.
#include "cli/line_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tirasol::cli {
namespace {

// Each line as its field count and fields joined by '|' (a quoted field in
// <>, the separator after '@' when it is not a blank, "!overlong",
// "!quote N" for a badly quoted field), or a copied line as "copy:" and its
// bytes, after "shown" where the line showed a decimal comma. The input is fed
// in pieces of `piece` bytes, or whole when it is 0.
struct Recorder final : LineSink {
    std::vector<std::string> lines;
    std::string copy;
    bool copying = false;

    void fields(const LineFields& fields) override {
        EXPECT_FALSE(copying) << "a line of fields inside a copied line";
        std::string line = std::to_string(fields.count()) + ":";
        for (std::size_t i = 0; i < fields.count() && i < LineFields::maxFields; ++i) {
            const std::string text(fields[i]);
            line += (i ? "|" : "") + (fields.quoted(i) ? "<" + text + ">" : text);
        }
        if (fields.separator() != ' ') line += std::string("@") + fields.separator();
        if (fields.hasOverlongField()) line += "!overlong";
        if (fields.badlyQuotedField() != LineFields::none) line += "!quote " + std::to_string(fields.badlyQuotedField());
        if (fields.overindentedComment()) line += "!overindented";
        lines.push_back(line);
    }
    void copied(std::string_view bytes) override {
        copying = true;
        copy += bytes;
    }
    void copiedEnd() override {
        lines.push_back("copy:" + copy);
        copy.clear();
        copying = false;
    }
    void decimalCommaShown() override { lines.emplace_back("shown"); }
};

std::vector<std::string> split(const std::string& input, std::size_t piece, bool header = false,
                               bool decimalComma = false) {
    Recorder recorder;
    LineSplitter splitter;
    splitter.setDecimalComma(decimalComma);
    if (header) splitter.copyNextLine();
    if (piece == 0) {
        splitter.feed(input, recorder);
    } else {
        // Each piece is a copy that is gone before the next is fed.
        for (std::size_t at = 0; at < input.size(); at += piece) {
            const std::string bytes = input.substr(at, piece);
            splitter.feed(bytes, recorder);
        }
    }
    splitter.finish(recorder);
    EXPECT_FALSE(recorder.copying);
    return recorder.lines;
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
        {"comma and semicolon with blanks around", "1, 2 ;3,4\n", {"4:1|2|3|4@,"}},
        {"two commas enclose an empty field", "1,,2\n", {"3:1||2@,"}},
        {"a leading comma opens an empty field", ",1\n", {"2:|1@,"}},
        {"a trailing comma closes an empty field", "1,\n", {"2:1|@,"}},
        {"blank line and a line of blanks", "\n \t \n", {"0:", "0:"}},
        {"CR LF reads as LF", "1 2\r\n3\r\n", {"2:1|2", "1:3"}},
        {"a CR elsewhere belongs to the field", "1\r2\n", {"1:1\r2"}},
        {"last line without LF", "1\n2 3", {"1:1", "2:2|3"}},
        {"final CR without LF is dropped", "1 2\r", {"2:1|2"}},
        {"NUL and other bytes stay in the field", std::string("1\0x\xff 2\n", 7), {std::string("2:1\0x\xff|2", 8)}},
        {"no input, no line", "", {}},
        {"fields longer than sixteen bytes end at each kind of separator (blanks inside a comma-separated line "
         "belong to the field)",
         std::string(20, 'x') + "," + std::string(17, 'y') + ";" + std::string(33, 'z') + "\t1 2\r\n" +
             std::string(16, 'w') + "\n",
         {"3:" + std::string(20, 'x') + "|" + std::string(17, 'y') + "|" + std::string(33, 'z') + "\t1 2@,",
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
        const char* recorded;  // the separator the line's results take
    };
    const SeparatorCase separators[] = {
        {"blank", " ", false, false, ""},
        {"tab", "\t", false, false, "@\t"},
        {"comma", ",", false, false, "@,"},
        {"semicolon", ";", false, false, "@;"},
        {"comma between blanks", " , ", false, false, "@,"},
        {"LF", "\n", true, false, ""},
        {"CR LF", "\r\n", true, false, ""},
        {"a lone CR belongs to the field", "\r", false, true, ""},
    };
    for (const SeparatorCase& c : separators) {
        SCOPED_TRACE(c.why);
        for (std::size_t length = 1; length <= 48; ++length) {
            std::string run;
            for (std::size_t i = 0; i < length; ++i) run += fieldBytes[i % fieldBytes.size()];
            std::vector<std::string> expected = {"2:" + run + "|y" + c.recorded};
            if (c.endsTheLine) expected = {"1:" + run, "1:y"};
            if (c.isFieldByte) expected = {"1:" + run + c.separator + "y"};
            for (const std::size_t piece : {0, 7, 16, 17}) {
                EXPECT_EQ(split(run + c.separator + "y\n", piece), expected)
                    << "run of " << length << ", piece " << piece;
            }
        }
    }
}

TEST(LineSplitter, QuotesSeparatorsAndCopiedLines) {
    const SplitCase cases[] = {
        // Separators: what stands between the first two fields.
        {"a tab between the first fields", "1\t2 3\n", {"3:1|2|3@\t"}},
        {"a blank before a comma: the comma", "1 ,2\n", {"2:1|2@,"}},
        // In a line with a comma or semicolon, blanks only trim the fields.
        {"a name with a blank in CSV", "Durango 1,24\n", {"2:Durango 1|24@,"}},
        {"blanks inside kept, around trimmed", " a  b , c\td\t;e \n", {"3:a  b|c\td|e@,"}},
        {"blanks after a closing quote", "\"P\" ,1\n", {"2:<P>|1@,"}},
        {"text after a closing quote and blanks", "1,\"P\" x\n", {"2:1|<P x>@,!quote 1"}},
        {"before the first comma a quote after blanks opens a field", "a \"b,1\n", {"2:a|<b,1>!quote 1"}},
        {"after it, a quote after blanks is a byte of the field", "1,a \"b\n", {"2:1|a \"b@,"}},
        {"a CR after blanks inside a field", "1,a \rb\n", {"2:1|a \rb@,"}},
        {"blank-split fields with a quoted one, then a comma", "\"P\" x,1\n", {"2:\"P\" x|1@,!quote 0"}},
        {"many words before the first comma", "a b c d e f g h i j k l m n o,1\n", {"2:a b c d e f g h i j k l m n o|1@,"}},
        {"blanks before the line's end in CSV", "1,2  \n", {"2:1|2@,"}},
        {"blanks inside a field past the sixty-fourth", std::string(70, ',') + "a b\n",
         {"71:" + std::string(63, '|') + "@,"}},
        {"semicolons", "1;2\n", {"2:1|2@;"}},
        // Quotes, as spreadsheets write CSV.
        {"quoted field with blanks and a comma", "\"P 1, a\",24\n", {"2:<P 1, a>|24@,"}},
        {"doubled quotes stand for one", "\"say \"\"hi\"\"\" 2\n", {"2:<say \"hi\">|2"}},
        {"empty quoted field", "\"\",1\n", {"2:<>|1@,"}},
        {"quoted number with blanks inside", "\" 24 \";30\n", {"2:< 24 >|30@;"}},
        {"a quote inside an unquoted field is a byte", "P\"1 2\n", {"2:P\"1|2"}},
        {"quote open at the line's end", "\"P 1,24\n5\n", {"1:<P 1,24>!quote 0", "1:5"}},
        {"quote open at the input's end", "1 \"P", {"2:1|<P>!quote 1"}},
        {"text after the closing quote", "\"P\"x,2\n", {"2:<Px>|2@,!quote 0"}},
        {"a CR after the closing quote", "\"P\"\r1\n", {"1:<P\r1>!quote 0"}},
        {"CR LF after a quoted field", "1,\"P\"\r\n", {"2:1|<P>@,"}},
        {"a quoted field cut by the end of a piece",
         "\"" + std::string(40, 'q') + "\"\"" + std::string(40, 'r') + "\" 1\n",
         {"2:<" + std::string(40, 'q') + "\"" + std::string(40, 'r') + ">|1"}},
        // Comments: copied from their indentation on, without the line end.
        {"a comment", "# a, \"b\"\r\n1\n", {"copy:# a, \"b\"", "1:1"}},
        {"an indented comment keeps its blanks", " \t# x\n", {"copy: \t# x"}},
        {"a comment without its LF", "1\n#x\r", {"1:1", "copy:#x"}},
        {"a CR inside a comment is kept", "#a\rb\n", {"copy:#a\rb"}},
        {"# after a field is a byte of a field", "1 #2\n", {"2:1|#2"}},
        {"# after a comma opens no comment", ",#\n", {"2:|#@,"}},
        {"a quoted # opens no comment", "\"#\"\n", {"1:<#>"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.why);
        for (const std::size_t piece : {0, 1, 2, 3, 5}) EXPECT_EQ(split(c.input, piece), c.lines) << piece;
    }
}

TEST(LineSplitter, WithDecimalCommasACommaIsAByteOfItsField) {
    const SplitCase cases[] = {
        {"semicolons", "P1;24;30;15,25;-104\r\n", {"5:P1|24|30|15,25|-104@;"}},
        {"tabs", "24\t30,5\t0\n", {"3:24|30,5|0@\t"}},
        {"blanks", "24 30,5  0\n", {"3:24|30,5|0"}},
        {"a trailing semicolon", "1,5;\n", {"2:1,5|@;"}},
        {"a quoted field", "\"Cerro, El\";2,5\n", {"2:<Cerro, El>|2,5@;"}},
        {"a comma in a long field, and at the start and end of one",
         std::string(20, '7') + "," + std::string(20, '8') + ";,1;1,\n",
         {"3:" + std::string(20, '7') + "," + std::string(20, '8') + "|,1|1,@;"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.why);
        for (const std::size_t piece : {0, 1, 2, 3, 5}) EXPECT_EQ(split(c.input, piece, false, true), c.lines) << piece;
    }
}

// Watching for a decimal comma, each line fed whole, as the batch tool feeds
// them; with `last`, the last one ends the input.
std::vector<std::string> watched(const std::vector<std::string>& lines, bool last = false) {
    Recorder recorder;
    LineSplitter splitter;
    splitter.watchDecimalComma(true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each a copy that is gone before the next is fed.
        const std::string bytes = lines[i];
        splitter.feed(bytes, recorder, last && i + 1 == lines.size());
    }
    if (!last) splitter.finish(recorder);
    return recorder.lines;
}

struct LookCase {
    const char* why;
    std::vector<std::string> input;  // each fed whole
    std::vector<std::string> lines;
};

TEST(LineSplitter, LooksForADecimalCommaInTheSamePass) {
    const LookCase cases[] = {
        {"a semicolon-separated number with a comma: that line and the next read with the comma as mark",
         {"P;24;30;15,25\n", "1,5 2\n"},
         {"shown", "4:P|24|30|15,25@;", "2:1,5|2"}},
        {"an angle written with a comma", {"24\xc2\xb0" "30'15,25\";1\n"}, {"shown", "2:24\xc2\xb0" "30'15,25\"|1@;"}},
        {"commas alone separate", {"24,30,15.25\n"}, {"3:24|30|15.25@,"}},
        {"a comma only inside a quoted name", {"\"Cerro, El\";24;30\n"}, {"3:<Cerro, El>|24|30@;"}},
        {"a number with a comma in a blank-separated line without a tab", {"24 30 15,25\n"}, {"2:24 30 15|25@,"}},
        {"a tab, and every comma inside a number", {"24\t30\t15,25\r\n"}, {"shown", "3:24|30|15,25@\t"}},
        {"a tab, and a comma outside a number", {"a,b\t1,5\n"}, {"3:a|b\t1|5@,"}},
        {"a tab inside quotes counts", {"\"a\tb\" 1,5\n"}, {"shown", "2:<a\tb>|1,5"}},
        {"a comment shows nothing", {"  # 1;2,5\n", "1;2,5\n"}, {"copy:  # 1;2,5", "shown", "2:1|2,5@;"}},
        // The look's own split: a quote opens a field only at a field's
        // start (after blanks), before and after any separator.
        {"semicolons inside quotes opened after a blank", {"x \"a;1,5;b\"\n"}, {"shown", "2:x|<a;1,5;b>"}},
        {"a quoted field after blanks is no number", {" \"1,5\" ;2\n"}, {"2:<1,5>|2@;"}},
        {"the last line, without its LF", {"1\n", "2;3,5"}, {"1:1", "shown", "2:2|3,5@;"}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(watched(c.input, c.input.back().back() != '\n'), c.lines);
    }
    // More fields with commas than the look holds till the line's end.
    std::string manyNames;
    std::string manyMarks;
    for (int i = 0; i < 100; ++i) {
        manyNames += "x,y;";
        manyMarks += "1,5\t";
    }
    EXPECT_EQ(watched({manyNames + "1,5\n"}).front(), "shown");
    EXPECT_EQ(watched({manyMarks + "2,5\n"}).front(), "shown");
    EXPECT_NE(watched({manyMarks + "a,b\n"}).front(), "shown");
    // Only a line whole in the bytes of one feed is looked at, however far
    // the look had gone in its first bytes.
    EXPECT_EQ(watched({"P;1,", "5\n", "2;3,5\n"}), (std::vector<std::string>{"3:P|1|5@;", "shown", "2:2|3,5@;"}));
    EXPECT_EQ(watched({"x \"a;", "1,5;b\"\n"}), (std::vector<std::string>{"2:x|<a;1,5;b>"}));
}

TEST(LineSplitter, ReadsAHeadersShapeAsItCopiesIt) {
    struct ShapeCase {
        const char* why;
        std::string header;
        char separator;
        std::size_t firstNameLength;
    };
    const ShapeCase cases[] = {
        {"semicolons", "Punto;Lat g;x,y\n", ';', 5},
        {"a comma before a tab", "E\tN,Z\r\n", ',', 3},
        {"tabs", "Este\tNorte\n", '\t', 4},
        {"blanks", "Este Norte\n", ' ', 4},
        {"one name", "Este\n", ' ', HeaderShape::wholeLine},
        {"a quote opens and closes quotes wherever it stands", "a\"b;c\"d e\n", ' ', 7},
        {"quotes around the first name", "\"P, 1\",x\n", ',', 6},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.why);
        for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            Recorder recorder;
            LineSplitter splitter;
            splitter.copyNextLine();
            for (std::size_t at = 0; at < c.header.size(); at += piece == 0 ? c.header.size() : piece) {
                const std::string bytes = c.header.substr(at, piece == 0 ? c.header.size() : piece);
                splitter.feed(bytes, recorder);
            }
            ASSERT_EQ(recorder.lines.size(), 1u);
            EXPECT_EQ(splitter.header().separator, c.separator);
            EXPECT_EQ(splitter.header().firstNameLength, c.firstNameLength);
        }
    }
}

TEST(LineSplitter, CopiesAHeaderWhateverItHolds) {
    const SplitCase cases[] = {
        {"a header", "a, \"b\"\r\n1 2\n", {"copy:a, \"b\"", "2:1|2"}},
        {"an empty header line", "\n1\n", {"copy:", "1:1"}},
        {"a header of blanks", "  \n", {"copy:  "}},
        {"a header without its LF", "x", {"copy:x"}},
        {"no input, no header", "", {}},
        {"a lone CR at the end is no header", "\r", {}},
        {"a header of CRs", "\r\r", {"copy:\r"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.why);
        for (const std::size_t piece : {0, 1, 2}) EXPECT_EQ(split(c.input, piece, true), c.lines) << piece;
    }
}

TEST(LineSplitter, AComment100MegabytesLongIsCopiedInPieces) {
    // The copy never holds the line: each feed passes its own bytes on.
    Recorder recorder;
    LineSplitter splitter;
    const std::string chunk(1 << 20, 'c');
    splitter.feed("#", recorder);
    std::size_t longestPiece = 0;
    for (int i = 0; i < 100; ++i) {
        splitter.feed(chunk, recorder);
        longestPiece = std::max(longestPiece, recorder.copy.size());
        recorder.copy.clear();
    }
    splitter.feed("\n2\n", recorder);
    EXPECT_EQ(longestPiece, chunk.size() + 1);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"copy:", "1:2"}));
}

TEST(LineSplitter, ACommentIndentedBeyondTheFieldLengthIsNotCopied) {
    const std::string indentation(LineFields::maxFieldLength + 1, ' ');
    for (const std::size_t piece : {0, 1000}) {
        EXPECT_EQ(split(indentation + "# x\n1\n", piece), (std::vector<std::string>{"0:!overindented", "1:1"}));
        EXPECT_EQ(split(indentation.substr(1) + "# x\n", piece),
                  (std::vector<std::string>{"copy:" + indentation.substr(1) + "# x"}));
    }
}

TEST(LineSplitter, BlanksInACommaSeparatedLineCrossPieces) {
    // A first field split on blanks over many pieces, made one again at the
    // first comma; and blanks inside a later field cut by the end of a piece.
    const std::string name = "Estaci\xc3\xb3n " + std::string(100, 'n') + " \t " + std::string(50, 'm');
    const std::string input = "  " + name + "  ,x " + std::string(30, ' ') + "y ,3\n";
    for (const std::size_t piece : {0, 1, 2, 7, 16, 64}) {
        EXPECT_EQ(split(input, piece), (std::vector<std::string>{"3:" + name + "|x " + std::string(30, ' ') + "y|3@,"}))
            << piece;
    }
    // Longer than a field may be, though blank-split into short ones.
    const std::string words = "a" + std::string(3000, ' ') + "b" + std::string(3000, ' ') + "c";
    for (const std::size_t piece : {0, 100, 5000}) {
        const auto lines = split(words + ",1\n" + words + "\n", piece);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].starts_with("2:a ")) << piece;
        EXPECT_TRUE(lines[0].ends_with("|1@,!overlong")) << piece;
        EXPECT_EQ(lines[1], "3:a|b|c") << piece;
    }
    // Trailing blanks beyond the field length before the comma are dropped.
    for (const std::size_t piece : {0, 100}) {
        EXPECT_EQ(split("a b" + std::string(6000, ' ') + ",1\n", piece), (std::vector<std::string>{"2:a b|1@,"}))
            << piece;
    }
}

TEST(LineSplitter, CountsEveryFieldButKeepsSixtyFour) {
    std::string input;
    std::string kept;
    for (std::size_t i = 0; i < 70; ++i) {
        input += std::to_string(i) + " ";
        if (i < LineFields::maxFields) kept += (i == 0 ? "" : "|") + std::to_string(i);
    }
    const auto lines = split(input + "\n", 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "70:" + kept);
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

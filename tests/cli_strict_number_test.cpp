// The batch tool's strict reading of a number field: which texts are numbers,
// and that a number reads bit for bit as the windows' textToNumber reads it.
#include "cli/strict_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/text_to_number.h"

namespace tirasol::cli {
namespace {

struct NumberCase {
    const char* text;
    bool number;
    const char* why;
};

TEST(StrictNumber, TellsNumbersFromOtherTexts) {
    const NumberCase cases[] = {
        {"24", true, "digits"},
        {"-104", true, "a minus sign"},
        {"+7", true, "a plus sign"},
        {"30.75", true, "a decimal point"},
        {".5", true, "no digit before the point"},
        {"5.", true, "no digit after it"},
        {"3e2", true, "an exponent"},
        {"-1.5E-3", true, "a signed exponent, capital E"},
        {"1e+999", true, "beyond the double range: a number all the same, refused later"},
        {"0000000000000000000000024.5", true, "more digits than a double holds"},
        {"", false, "empty"},
        {"-", false, "a lone sign"},
        {".", false, "a lone point"},
        {"-.", false, "a sign and a point"},
        {"1.2.3", false, "two points"},
        {"W104", false, "a letter first"},
        {"24x", false, "a letter after"},
        {"nan", false, "not a number"},
        {"inf", false, "infinity"},
        {"1e", false, "an exponent without digits"},
        {"1e+", false, "an exponent with a sign only"},
        {"e5", false, "an exponent without a mantissa"},
        {"0x1A", false, "hexadecimal"},
        {"1 2", false, "a blank inside"},
        {" 24", false, "a blank before: trimmed only inside quotes"},
        {"24,5", false, "a decimal comma"},
        {"--5", false, "two signs"},
        {"1e5.5", false, "a point in the exponent"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(strictNumber(c.text).has_value(), c.number) << c.text << ": " << c.why;
    }
    EXPECT_EQ(trimBlanks(" \t24 \t"), "24");
}

// Every number text reads as textToNumber reads it, bit for bit (the sign of
// a zero included), so that the tool's results are the window's.
TEST(StrictNumber, ReadsAsTheWindowsRead) {
    const char* texts[] = {"0",       "-0",     "-0.0",      "59.9999", "123456789012345", "1234567890123456",
                           "0.1",     "2709470.75", "1e-400", "-1e999", "4.9e-324",        "179769313486231580793728",
                           "1.7976931348623157e308", "00012.50000",
                           // Sixteen bytes and less, read at once; more, read digit by digit.
                           "123456789012345.", ".123456789012345", "1234567.12345678", "12345678901234.5",
                           "9999999999999999", "0.000000000000001", "5.", ".5", "7", "-.5", "+9.", "59.9999"};
    for (const char* text : texts) {
        const auto value = strictNumber(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(textToNumber(text))) << text;
    }
    // And a million random decimals of the forms the survey files hold.
    std::mt19937_64 random(14);
    std::uniform_int_distribution<int> digits(0, 9);
    std::uniform_int_distribution<int> length(1, 18);
    for (int i = 0; i < 1'000'000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        const int whole = length(random) % 8;
        for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + digits(random));
        if (whole == 0 || random() % 2) {
            text += '.';
            const int fraction = length(random) % 12 + (whole == 0 ? 1 : 0);
            for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + digits(random));
        }
        const auto value = strictNumber(text);
        ASSERT_TRUE(value) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(textToNumber(text))) << text;
    }
}

}  // namespace
}  // namespace tirasol::cli

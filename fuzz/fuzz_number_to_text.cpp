// numberToText over every double (the input's first eight bytes, NaN, the
// infinities, subnormals and -0 included), with '.' or ',' as the decimal
// mark (bit 0 of a ninth byte): the text is in the documented format, carries
// the correctly rounded 15 significant digits, and textToNumber reads it back
// to the value within half a unit of the 15th digit.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number_to_text.h"
#include "core/text_to_number.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    const char mark = size > sizeof(double) && (data[sizeof(double)] & 1) != 0 ? ',' : '.';

    const std::string text = tirasol::numberToText(value, mark);
    char shown[64];
    std::snprintf(shown, sizeof shown, "%a mark '%c' -> ", value, mark);
    const std::string context = shown + text;

    // Non-finite values (which every caller refuses before writing).
    if (std::isnan(value)) {
        FUZZ_CHECK(text == "nan", context);
        return 0;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == (value < 0 ? "-inf" : "inf"), context);
        return 0;
    }
    if (value == 0) {
        FUZZ_CHECK(text == "0", context);  // -0 too
        return 0;
    }

    // "-0.000000000" + 15 digits is the longest plain text, "-d.(14)E-324"
    // the longest exponent text.
    FUZZ_CHECK(!text.empty() && text.size() <= 27, context);
    const tirasol::fuzz::NumberText form = tirasol::fuzz::readNumberText(text, mark);
    FUZZ_CHECK(form.wellFormed, context);
    FUZZ_CHECK(form.significantDigits >= 1 && form.significantDigits <= 15, context);
    FUZZ_CHECK((text[0] == '-') == (value < 0), context);

    // The same 15 digits and decimal exponent as printf's correctly rounded
    // "%.14e", trailing zeros dropped.
    char scientific[48];
    std::snprintf(scientific, sizeof scientific, "%.14e", std::fabs(value));
    std::string expectedDigits;
    const char* e = std::strchr(scientific, 'e');
    for (const char* p = scientific; p != e; ++p) {
        if (*p != '.') expectedDigits += *p;
    }
    expectedDigits.erase(expectedDigits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(e + 1);
    std::string digits;
    const std::size_t end = text.find('E');
    for (const char c : std::string_view(text).substr(0, end)) {
        if (tirasol::fuzz::isDigit(c)) digits += c;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    FUZZ_CHECK(digits == expectedDigits, context + " vs " + scientific);
    // Exponent form exactly for magnitudes (after rounding) of 1e15 and above
    // or below 1e-10.
    FUZZ_CHECK(form.exponentForm == (exponent >= 15 || exponent < -10), context);
    if (form.exponentForm) {
        FUZZ_CHECK(std::atoi(text.c_str() + end + 1) == exponent, context);
    } else {
        // Where the digits stand: integer digits for exponents 0..14, else
        // "0." and -exponent-1 zeros.
        const std::size_t point = text.find(mark);
        const std::string_view unsigned_ = std::string_view(text).substr(text[0] == '-' ? 1 : 0);
        if (exponent >= 0) {
            FUZZ_CHECK(form.integerDigits == static_cast<std::size_t>(exponent) + 1, context);
        } else {
            FUZZ_CHECK(unsigned_.size() > 2 && unsigned_[0] == '0' && unsigned_[1] == mark &&
                           point != std::string::npos &&
                           unsigned_.find_first_not_of('0', 2) == static_cast<std::size_t>(-exponent) + 1,
                       context);
        }
    }

    // Read back (textToNumber knows only the full stop).
    std::string readable = text;
    if (mark != '.') {
        for (char& c : readable) {
            if (c == mark) c = '.';
        }
    }
    const double back = tirasol::textToNumber(readable);
    // At the very top of the range the 15 digits round up past the largest
    // double (DBL_MAX writes "1.79769313486232E+308"), and that text reads
    // as infinity, which callers refuse. Anywhere else the text reads back.
    if (std::isinf(back)) {
        FUZZ_CHECK(digits == "179769313486232" && exponent == 308, context);
        return 0;
    }
    // 15 digits are within 5e-15 relative of the value; reading them back
    // adds at most half an ulp. Subnormals read back exactly.
    const bool close = std::fabs(back - value) <= 5.0e-15 * std::fabs(value) + std::fabs(value) * DBL_EPSILON;
    FUZZ_CHECK(close || back == value, context);
    return 0;
}

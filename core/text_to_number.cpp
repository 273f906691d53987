#include "core/text_to_number.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

#include "core/decimal_conversion.h"

namespace tirasol {
namespace {

[[nodiscard]] constexpr bool isRemovedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Where the parts of a number prefix stand in a text without blanks.
struct NumberPrefix {
    std::size_t length = 0;        // 0 when the text holds no number
    std::size_t mantissaBegin = 0;  // after the sign
    std::size_t mantissaEnd = 0;    // before the exponent letter
    std::size_t exponentBegin = 0;  // first character after the letter (sign or digit)
    bool hasExponent = false;
};

// The longest prefix [+-]digits[.digits][(E|e)[+-]digits] with at least one
// mantissa digit.
[[nodiscard]] NumberPrefix scanNumberPrefix(std::string_view s) {
    NumberPrefix p;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    p.mantissaBegin = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return {};
    p.mantissaEnd = i;
    p.length = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            p.exponentBegin = i + 1;
            while (j < s.size() && isDigit(s[j])) ++j;
            p.hasExponent = true;
            p.length = j;
        }
    }
    return p;
}

// from_chars leaves the value alone when it is out of range; the decimal
// exponent of the leading significant digit tells overflow from underflow.
[[nodiscard]] bool prefixOverflows(std::string_view s, const NumberPrefix& p) {
    const std::string_view mantissa = s.substr(p.mantissaBegin, p.mantissaEnd - p.mantissaBegin);
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;  // zero whatever the exponent
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const long long magnitude = first < point ? static_cast<long long>(point - first) - 1
                                              : -static_cast<long long>(first - point);
    long long exponent = 0;
    if (p.hasExponent) {
        std::size_t i = p.exponentBegin;
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-') ++i;
        constexpr long long cap = 1'000'000'000'000LL;  // far beyond any double; keeps the sum exact
        for (; i < p.length; ++i) exponent = std::min(cap, exponent * 10 + (s[i] - '0'));
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

[[nodiscard]] double parseCompactNumber(std::string_view s) {
    const NumberPrefix p = scanNumberPrefix(s);
    if (p.length == 0) return 0;
    // from_chars takes no leading '+'.
    const std::size_t begin = s[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = fromChars(s.data() + begin, s.data() + p.length, value);
    if (error == std::errc::result_out_of_range) {
        const bool negative = s[0] == '-';
        value = prefixOverflows(s, p) ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

}  // namespace

std::optional<double> commonFieldValue(std::string_view text) {
    const DecimalDigits read = readDecimalDigits(text.data(), text.data() + text.size());
    if (read.digits == 0 || read.digits > exactDecimalDigits) return std::nullopt;
    // A blank may join more digits to the number, a letter E an exponent.
    const char* const end = text.data() + text.size();
    if (read.end != end && (isRemovedBlank(*read.end) || *read.end == 'e' || *read.end == 'E')) return std::nullopt;
    return exactDecimalValue(read);
}

// Kept out of line: the common path then needs no stack frame for the copy
// without blanks.
[[gnu::noinline]] double generalTextToNumber(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), isRemovedBlank)) return parseCompactNumber(text);
    std::string compact;
    compact.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !isRemovedBlank(c); });
    return parseCompactNumber(compact);
}

double textToNumber(std::string_view text) {
    if (const auto value = commonFieldValue(text)) return *value;
    return generalTextToNumber(text);
}

}  // namespace tirasol

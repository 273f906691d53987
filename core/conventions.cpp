#include "core/conventions.h"

#include "core/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace tirasol {
namespace {

[[nodiscard]] constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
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
    const auto [end, error] = std::from_chars(s.data() + begin, s.data() + p.length, value);
    if (error == std::errc::result_out_of_range) {
        const bool negative = s[0] == '-';
        value = prefixOverflows(s, p) ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

// The common field, [+-]digits[.digits] with at most 15 digits and nothing
// after it that the general reading would treat differently, in one pass.
[[nodiscard]] std::optional<double> plainDecimalValue(std::string_view s) {
    const DecimalDigits read = readDecimalDigits(s.data(), s.data() + s.size());
    if (read.digits == 0 || read.digits > exactDecimalDigits) return std::nullopt;
    // A blank may join more digits to the number, a letter E an exponent.
    const char* const end = s.data() + s.size();
    if (read.end != end && (isRemovedBlank(*read.end) || *read.end == 'e' || *read.end == 'E')) return std::nullopt;
    return exactDecimalValue(read);
}

// Any other field. Kept out of line: the common path above then needs no
// stack frame for the copy without blanks.
[[gnu::noinline]] double generalValue(std::string_view text) {
    if (std::none_of(text.begin(), text.end(), isRemovedBlank)) return parseCompactNumber(text);
    std::string compact;
    compact.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !isRemovedBlank(c); });
    return parseCompactNumber(compact);
}

}  // namespace

int nearestZone(double longitude) {
    // Zone z spans the longitudes from 6z − 186 to 6z − 180, its origin
    // meridian 6z − 183 in the middle.
    const double zone = std::floor((longitude + 180) / 6) + 1;
    if (!(zone >= 10)) return 10;
    if (zone > 18) return 18;
    return static_cast<int>(zone);
}

double textToNumber(std::string_view text) {
    if (const auto value = plainDecimalValue(text)) return *value;
    return generalValue(text);
}

namespace {

// The text of a value that is the double nearest to n / 10^d for a whole n of
// at most fifteen digits and d ≤ 9, as the results of the windows are (they
// are rounded to 0, 2, 4, 6 or 9 decimals): the value lies within half a unit
// in the last place (2^-53 relative) of n / 10^d, much nearer than half a step
// of fifteen significant digits (5·10^-16 relative at the least), so those
// digits are n / 10^d itself. Writes nothing and gives 0 for other values.
//
// One test suffices, at the most decimals D that keep the value times 10^D
// below 10^15: if the value is nearest to n / 10^d for some d ≤ D, it is
// nearest to the same number written n·10^(D−d) / 10^D, and that whole number
// is the value times 10^D rounded (the product is within 0.3 of it).
std::size_t writeShortDecimal(double value, char decimalMark, char* text) {
    static constexpr double exactPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr double limit = 1e15;
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-10 && magnitude < limit)) return 0;
    // Whole values (below 10^15, so the conversion is exact) need no decimals.
    int decimals = static_cast<double>(static_cast<std::int64_t>(magnitude)) == magnitude ? 0 : 9;
    while (decimals > 0 && magnitude * exactPowers[decimals] >= limit) --decimals;
    auto whole = static_cast<std::int64_t>(magnitude * exactPowers[decimals] + 0.5);
    if (static_cast<double>(whole) / exactPowers[decimals] != magnitude) return 0;
    // Trailing zeros dropped four, two, then one at a time.
    const auto dropZeros = [&](int step, std::int64_t divisor) {
        while (decimals >= step && whole % divisor == 0) {
            whole /= divisor;
            decimals -= step;
        }
    };
    dropZeros(4, 10000);
    dropZeros(2, 100);
    dropZeros(1, 10);

    char digits[16];  // up to 10^15
    const auto count = static_cast<std::size_t>(std::to_chars(std::begin(digits), std::end(digits), whole).ptr - digits);
    const auto fraction = static_cast<std::size_t>(decimals);
    std::size_t length = 0;
    if (value < 0) text[length++] = '-';
    if (count > fraction) {
        for (std::size_t i = 0; i < count - fraction; ++i) text[length++] = digits[i];
    } else {
        text[length++] = '0';
    }
    if (fraction > 0) {
        text[length++] = decimalMark;
        for (std::size_t i = count; i < fraction; ++i) text[length++] = '0';
        for (std::size_t i = count > fraction ? count - fraction : 0; i < count; ++i) text[length++] = digits[i];
    }
    return length;
}

// The fifteen significant digits of a magnitude from 10^-5 to below 10^15,
// rounded to nearest with ties to even as the C++ library rounds them, in
// whole numbers: the magnitude is m·2^e exactly (m of 53 bits, e < 0), so
// m·10^k fits in 128 bits for k ≤ 19 and shifting it right by −e with the
// rounding gives round(magnitude·10^k) exactly. Gives false outside that range.
bool roundToFifteenDigits(double magnitude, char (&digits)[15], int& exponent) {
    __extension__ using Wide = unsigned __int128;
    static constexpr std::uint64_t powers[] = {1,
                                               10,
                                               100,
                                               1000,
                                               10000,
                                               100000,
                                               1000000,
                                               10000000,
                                               100000000,
                                               1000000000,
                                               10000000000,
                                               100000000000,
                                               1000000000000,
                                               10000000000000,
                                               100000000000000,
                                               1000000000000000,
                                               10000000000000000,
                                               100000000000000000,
                                               1000000000000000000,
                                               10000000000000000000U};
    constexpr std::uint64_t fifteenDigits = 1000000000000000;  // 10^15
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) return false;
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);  // magnitude = fraction·2^binaryExponent
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;  // magnitude = m·2^-shift, shift > 3 here
    // log10(2) ≈ 0.30103: a first guess of the decimal exponent, put right below.
    int decimalExponent = (binaryExponent - 1) * 30103 / 100000 - ((binaryExponent - 1) < 0 ? 1 : 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - decimalExponent;
        if (k < 0 || k > 19) return false;
        const Wide scaled = static_cast<Wide>(m) * powers[k];
        auto rounded = static_cast<std::uint64_t>(scaled >> shift);
        const Wide rest = scaled & ((static_cast<Wide>(1) << shift) - 1);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest > half || (rest == half && rounded % 2 == 1)) ++rounded;
        if (rounded >= fifteenDigits) {
            ++decimalExponent;  // one digit too many, or the rounding carried
            continue;
        }
        if (rounded < fifteenDigits / 10) {
            --decimalExponent;
            continue;
        }
        for (int i = 14; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + rounded % 10);
            rounded /= 10;
        }
        exponent = decimalExponent;
        return true;
    }
    return false;
}

}  // namespace

std::string numberToText(double value, char decimalMark) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";
    char shortText[40];
    if (const std::size_t length = writeShortDecimal(value, decimalMark, shortText)) {
        return std::string(shortText, length);
    }

    // The fifteen significant digits, correctly rounded, trailing zeros
    // dropped: exactly in whole numbers where the value allows it, otherwise
    // from the C++ library's formatting.
    constexpr std::size_t maxDigits = 15;
    char digits[maxDigits];
    std::size_t digitCount = maxDigits;
    int exponent = 0;
    if (!roundToFifteenDigits(std::fabs(value), digits, exponent)) {
        // When the shortest digits that read back to a normal value are at
        // most fifteen, they are those digits: the value lies within half a
        // unit in the last place (2^-53 relative) of them, much nearer than
        // half a step of fifteen digits (5·10^-16 relative at the least), so
        // rounding to fifteen digits lands on them. Otherwise, and for
        // subnormal values whose unit in the last place is relatively larger,
        // the value is rounded to fifteen digits.
        char scientific[40];
        auto result = std::to_chars(std::begin(scientific), std::end(scientific), std::fabs(value),
                                    std::chars_format::scientific);
        const char* e = std::find(scientific, result.ptr, 'e');
        const bool normal = std::fabs(value) >= std::numeric_limits<double>::min();
        if (!normal || e - scientific - (e - scientific > 1 ? 1 : 0) > static_cast<std::ptrdiff_t>(maxDigits)) {
            result = std::to_chars(std::begin(scientific), std::end(scientific), std::fabs(value),
                                   std::chars_format::scientific, maxDigits - 1);
            e = std::find(scientific, result.ptr, 'e');
        }
        digitCount = 0;
        for (const char* c = scientific; c != e; ++c) {
            if (*c != '.') digits[digitCount++] = *c;
        }
        std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, exponent);
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;

    // At most "-0." and nine zeros before fifteen digits, or a sign, fifteen
    // digits, a mark and an exponent.
    char text[32];
    std::size_t length = 0;
    const auto put = [&](char c) { text[length++] = c; };
    const auto putDigits = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) put(digits[i]);
    };
    if (value < 0) put('-');
    if (exponent >= 15 || exponent < -10) {
        put(digits[0]);
        if (digitCount > 1) {
            put(decimalMark);
            putDigits(1, digitCount);
        }
        put('E');
        put(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude >= 100) put(static_cast<char>('0' + magnitude / 100));
        put(static_cast<char>('0' + magnitude / 10 % 10));
        put(static_cast<char>('0' + magnitude % 10));
    } else if (exponent < 0) {
        put('0');
        put(decimalMark);
        for (int i = -1; i > exponent; --i) put('0');
        putDigits(0, digitCount);
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        putDigits(0, std::min(digitCount, integerDigits));
        for (std::size_t i = digitCount; i < integerDigits; ++i) put('0');
        if (digitCount > integerDigits) {
            put(decimalMark);
            putDigits(integerDigits, digitCount);
        }
    }
    return std::string(text, length);
}

std::string twoDigitText(double wholeValue) {
    std::string text = numberToText(std::fabs(wholeValue));
    if (text.size() < 2) text.insert(0, 1, '0');
    return wholeValue < 0 ? "-" + text : text;
}

double dmsToDegrees(const DmsAngle& angle) {
    return angle.degrees + (angle.minutes + angle.seconds / 60) / 60;
}

double westDmsToDegrees(const DmsAngle& angle) {
    return angle.degrees - (angle.minutes + angle.seconds / 60) / 60;
}

}  // namespace tirasol

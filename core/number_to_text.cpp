#include "core/number_to_text.h"

#include <algorithm>
#include <array>
#include <bit>  // std::bit_width
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>

#include "core/decimal_conversion.h"
#include "core/powers_of_ten.h"

namespace tirasol {
namespace {

// Writes the text of shortDecimalText into `text`; its length, or 0 for a
// value it does not take.
//
// Such a value lies within half a unit in the last place (2^-53 relative) of
// n / 10^d, much nearer than half a step of fifteen significant digits
// (5·10^-16 relative at the least), so those digits are n / 10^d itself.
//
// One test suffices, at the most decimals D that keep the value times 10^D
// below 10^15: if the value is nearest to n / 10^d for some d ≤ D, it is
// nearest to the same number written n·10^(D−d) / 10^D, and that whole number
// is the value times 10^D rounded (the product is within 0.3 of it).
std::size_t writeShortDecimal(double value, char decimalMark, char* text) {
    constexpr double limit = 1e15;
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-10 && magnitude < limit)) return 0;
    // Whole values (below 10^15, so the conversion is exact) need no decimals.
    int decimals = static_cast<double>(static_cast<std::int64_t>(magnitude)) == magnitude ? 0 : 9;
    while (decimals > 0 && magnitude * exactPowersOfTen[decimals] >= limit) --decimals;
    auto whole = static_cast<std::int64_t>(magnitude * exactPowersOfTen[decimals] + 0.5);
    if (static_cast<double>(whole) / exactPowersOfTen[decimals] != magnitude) return 0;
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

// The hundred pairs of digits, "00" to "99": two digits for each division.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The four digits of a number below 10^4, zeros in front.
void writeFourDigits(char* at, std::uint32_t number) {
    std::copy_n(&digitPairs[2 * (number / 100)], 2, at);
    std::copy_n(&digitPairs[2 * (number % 100)], 2, at + 2);
}

// The eight digits of a number below 10^8, zeros in front: its two halves
// apart, so that their divisions do not wait on each other.
void writeEightDigits(char* at, std::uint32_t number) {
    writeFourDigits(at, number / 10000);
    writeFourDigits(at + 4, number % 10000);
}

// 10^0 to 10^19, the powers of ten below 2^64.
constexpr std::array<std::uint64_t, 20> wholePowersOfTen = [] {
    std::array<std::uint64_t, 20> tens{};
    tens[0] = 1;
    for (std::size_t i = 1; i < tens.size(); ++i) tens[i] = tens[i - 1] * 10;
    return tens;
}();

// How many decimal digits a number has (none for 0): its bit width times
// log10(2) ≈ 1233/4096 gives that or one more, and one comparison tells.
int decimalDigits(std::uint64_t number) {
    const auto guess = static_cast<int>(std::bit_width(number | 1) * 1233 >> 12);
    return guess + 1 - (number < wholePowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// Room for the text of wholeNumberFixedText: a sign, sixteen whole digits,
// the mark and nine decimals.
using FixedText = std::array<char, 27>;

// Writes the text of wholeNumberFixedText into `room`; the text, or an empty
// one for a value it does not take.
//
// A finite value is m·2^-shift exactly, m and shift read from its bits (m of
// 53 bits at most); below 10^15 the shift is at least 3. m·10^d then fits in
// 128 bits for d ≤ 9, and shifting it right by `shift` with the rounding gives
// round(value·10^d) exactly, as the exact decimal expansion rounds at d
// decimals.
std::string_view writeWholeNumberFixed(double value, int decimals, FixedText& room) {
    __extension__ using Wide = unsigned __int128;
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e15) || decimals < 0 || decimals > 9) return {};
    if (magnitude * exactPowersOfTen[decimals] >= 1e18) return {};  // keeps the rounded product within 64 bits
    std::uint64_t bits = 0;  // std::bit_cast, which WebAssembly's libc++ 14 lacks
    std::memcpy(&bits, &magnitude, sizeof bits);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
    // Normal: 1.f·2^(E−1023) = (2^52 + f)·2^-(1075−E); subnormal: f·2^-1074.
    const std::uint64_t m = biasedExponent == 0 ? bits & fractionMask : (bits & fractionMask) | (fractionMask + 1);
    const int shift = biasedExponent == 0 ? 1074 : 1075 - biasedExponent;
    std::uint64_t scaledValue = 0;
    // Beyond 100 the product (below 2^83) is under half a unit: it rounds to 0.
    if (shift <= 100) {
        const Wide scaled = static_cast<Wide>(m) * static_cast<std::uint64_t>(exactPowersOfTen[decimals]);
        scaledValue = static_cast<std::uint64_t>(scaled >> shift);
        const Wide rest = scaled & ((static_cast<Wide>(1) << shift) - 1);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest > half || (rest == half && scaledValue % 2 == 1)) ++scaledValue;
    }
    // The whole part (at most sixteen digits, 10^15 at the most) and the
    // decimals, written from the end where they stand: the decimals as eight
    // or nine digits of which the last `decimals` are theirs, then the whole
    // part's eight or sixteen ending at the mark, over the rest.
    // The whole part is the value's own, cut (exact below 10^15), or one more
    // where the rounding carried: no division.
    const std::uint64_t power = wholePowersOfTen[static_cast<std::size_t>(decimals)];
    auto whole = static_cast<std::uint64_t>(magnitude);
    std::uint64_t decimalPart = scaledValue - whole * power;  // from 0 to 10^decimals
    if (decimalPart >= power) {
        ++whole;
        decimalPart -= power;
    }
    const auto fraction = static_cast<std::uint32_t>(decimalPart);
    char* const end = room.data() + room.size();
    if (decimals == 9) end[-9] = static_cast<char>('0' + fraction / 100'000'000);
    writeEightDigits(end - 8, fraction % 100'000'000);
    char* const mark = end - (decimals > 0 ? decimals + 1 : 0);
    if (whole >= 100'000'000) writeEightDigits(mark - 16, static_cast<std::uint32_t>(whole / 100'000'000));
    writeEightDigits(mark - 8, static_cast<std::uint32_t>(whole % 100'000'000));
    if (decimals > 0) *mark = '.';
    char* first = mark - std::max(decimalDigits(whole), 1);
    // A value that rounds to nothing loses its sign, as fixedText writes it.
    if (value < 0 && scaledValue != 0) *--first = '-';
    return {first, static_cast<std::size_t>(end - first)};
}

void dropTrailingZeros(SignificantDigits& digits) {
    while (digits.count > 1 && digits.digits[digits.count - 1] == '0') --digits.count;
}

}  // namespace

std::optional<SignificantDigits> wholeNumberDigits(double magnitude) {
    // The magnitude is m·2^e exactly (m of 53 bits, e < 0), so m·10^k fits in
    // 128 bits for k ≤ 19 and shifting it right by −e with the rounding gives
    // round(magnitude·10^k) exactly.
    __extension__ using Wide = unsigned __int128;
    constexpr std::uint64_t fifteenDigits = 1000000000000000;  // 10^15
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) return std::nullopt;
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);  // magnitude = fraction·2^binaryExponent
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;  // magnitude = m·2^-shift, shift > 3 here
    // log10(2) ≈ 0.30103: a first guess of the decimal exponent, put right below.
    int decimalExponent = (binaryExponent - 1) * 30103 / 100000 - ((binaryExponent - 1) < 0 ? 1 : 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - decimalExponent;
        if (k < 0 || k > 19) return std::nullopt;
        // 10^k for k ≤ 19 is an exact double below 2^64: its conversion is exact.
        const Wide scaled = static_cast<Wide>(m) * static_cast<std::uint64_t>(exactPowersOfTen[k]);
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
        SignificantDigits result;
        for (int i = 14; i >= 0; --i) {
            result.digits[i] = static_cast<char>('0' + rounded % 10);
            rounded /= 10;
        }
        result.count = 15;
        result.exponent = decimalExponent;
        dropTrailingZeros(result);
        return result;
    }
    return std::nullopt;
}

SignificantDigits libraryDigits(double magnitude) {
    // When the shortest digits that read back to a normal value are at most
    // fifteen, they are those digits: the value lies within half a unit in the
    // last place (2^-53 relative) of them, much nearer than half a step of
    // fifteen digits (5·10^-16 relative at the least), so rounding to fifteen
    // digits lands on them. Otherwise, and for subnormal values whose unit in
    // the last place is relatively larger, the value is rounded to fifteen
    // digits.
    constexpr std::ptrdiff_t maxDigits = 15;
    char scientific[40];
    auto result = toChars(std::begin(scientific), std::end(scientific), magnitude, std::chars_format::scientific);
    const char* e = std::find(scientific, result.ptr, 'e');
    const bool normal = magnitude >= std::numeric_limits<double>::min();
    if (!normal || e - scientific - (e - scientific > 1 ? 1 : 0) > maxDigits) {
        result = toChars(std::begin(scientific), std::end(scientific), magnitude, std::chars_format::scientific,
                               maxDigits - 1);
        e = std::find(scientific, result.ptr, 'e');
    }
    SignificantDigits digits;
    for (const char* c = scientific; c != e; ++c) {
        if (*c != '.') digits.digits[digits.count++] = *c;
    }
    std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, digits.exponent);
    dropTrailingZeros(digits);
    return digits;
}

std::optional<std::string> shortDecimalText(double value, char decimalMark) {
    char text[40];
    if (const std::size_t length = writeShortDecimal(value, decimalMark, text)) return std::string(text, length);
    return std::nullopt;
}

std::string generalNumberText(double value, char decimalMark) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";
    // The fifteen significant digits, correctly rounded, trailing zeros
    // dropped: exactly in whole numbers where the value allows it, otherwise
    // from the C++ library's formatting.
    const double magnitude = std::fabs(value);
    const std::optional<SignificantDigits> whole = wholeNumberDigits(magnitude);
    const SignificantDigits significant = whole ? *whole : libraryDigits(magnitude);
    const char* const digits = significant.digits;
    const std::size_t digitCount = significant.count;
    const int exponent = significant.exponent;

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
        const int magnitudeOfExponent = std::abs(exponent);
        if (magnitudeOfExponent >= 100) put(static_cast<char>('0' + magnitudeOfExponent / 100));
        put(static_cast<char>('0' + magnitudeOfExponent / 10 % 10));
        put(static_cast<char>('0' + magnitudeOfExponent % 10));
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

std::string numberToText(double value, char decimalMark) {
    if (value == 0 && !std::isnan(value)) return "0";
    char shortText[40];
    if (const std::size_t length = writeShortDecimal(value, decimalMark, shortText)) {
        return std::string(shortText, length);
    }
    return generalNumberText(value, decimalMark);
}

std::string twoDigitText(double wholeValue) {
    std::string text = numberToText(std::fabs(wholeValue));
    if (text.size() < 2) text.insert(0, 1, '0');
    return wholeValue < 0 ? "-" + text : text;
}

std::string stepValueText(double value, Precision precision) {
    // to_chars, unlike printf, ignores the locale the windows run in.
    char text[40];
    if (precision == Precision::Single) {
        // A single held in a double is the same number, so nine digits of the
        // double are the single's nine digits.
        const auto result = toChars(std::begin(text), std::end(text), value, std::chars_format::general, 9);
        return std::string(text, result.ptr);
    }
    // The shortest digits in exponent form, which say where the first digit
    // stands; placed as printf's %.17g places its digits: plain from 10^-4 to
    // below 10^17, in exponent form beyond.
    constexpr int lowestPlainExponent = -4;
    constexpr int firstExponentForm = 17;
    const auto result = toChars(std::begin(text), std::end(text), value, std::chars_format::scientific);
    const char* const e = std::find(text, result.ptr, 'e');
    if (e == result.ptr) return std::string(text, result.ptr);  // "inf", "nan"
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, exponent);
    if (exponent < lowestPlainExponent || exponent >= firstExponentForm) return std::string(text, result.ptr);

    const bool negative = text[0] == '-';
    std::string digits;
    for (const char* c = text + (negative ? 1 : 0); c != e; ++c) {
        if (*c != '.') digits += *c;
    }
    std::string written = negative ? "-" : "";
    if (exponent < 0) {
        written += "0.";
        written.append(static_cast<std::size_t>(-exponent - 1), '0');
        written += digits;
    } else if (const auto wholeDigits = static_cast<std::size_t>(exponent) + 1; digits.size() <= wholeDigits) {
        written += digits;
        written.append(wholeDigits - digits.size(), '0');
    } else {
        written.append(digits, 0, wholeDigits);
        written += '.';
        written.append(digits, wholeDigits);
    }
    return written;
}

std::optional<std::string> wholeNumberFixedText(double value, int decimals) {
    FixedText room;
    if (const std::string_view text = writeWholeNumberFixed(value, decimals, room); !text.empty()) {
        return std::string(text);
    }
    return std::nullopt;
}

std::string libraryFixedText(double value, int decimals) {
    char text[400];
    const auto result = toChars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    std::string written(text, result.ptr);
    if (written.starts_with('-') && written.find_first_not_of("-0.") == std::string::npos) written.erase(0, 1);
    return written;
}

std::string fixedText(double value, int decimals) {
    FixedText room;
    if (const std::string_view text = writeWholeNumberFixed(value, decimals, room); !text.empty()) {
        return std::string(text);
    }
    return libraryFixedText(value, decimals);
}

void appendFixedText(std::string& out, double value, int decimals) {
    FixedText room;
    if (const std::string_view text = writeWholeNumberFixed(value, decimals, room); !text.empty()) {
        out += text;
    } else {
        out += libraryFixedText(value, decimals);
    }
}

}  // namespace tirasol

// A number becomes text: the results the windows show, the values of the
// working, and the exact values and differences.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tirasol {

// Writes a value in plain decimal notation with at most 15 significant digits,
// trailing zeros and a bare decimal mark dropped, "-" for negative values and a
// "0" before the mark below 1: 500000 → "500000", 30.7 → "30.7", -105 → "-105".
// Magnitudes of 1e15 and above, or below 1e-10, are written in exponent form
// ("1.5E+20", "1E-12"); no result of the program's windows comes near them.
// Non-finite values are written "inf", "-inf" and "nan"; callers refuse them
// before writing.
[[nodiscard]] std::string numberToText(double value, char decimalMark = '.');

// Two-digit pattern for whole minutes and seconds: 7 → "07", 45 → "45".
[[nodiscard]] std::string twoDigitText(double wholeValue);

// Which values the program holds in single precision (IEEE 754 32-bit): the
// displayed centimetres depend on those roundings.
enum class Precision { Double, Single };

// A value as the program holds it, with a full stop for the decimal mark. A
// double in the fewest significant digits that read back to the very same
// double (45.2 for the double nearest 45.2, which 17 digits write
// 45.200000000000003; 17 digits at most), in exponent form ("1.5e-07") below
// 0.0001 and from 10^17 on, plain otherwise, with zeros before the mark where
// the digits end sooner (1e16 is "10000000000000000"). A single in 9 digits,
// which tell every single apart, trailing zeros dropped, in exponent form
// below 0.0001 and from 10^9 on.
[[nodiscard]] std::string stepValueText(double value, Precision precision);

// A value with a fixed number of decimals and a full stop, as the exact values
// and the differences are written; "-0.000" loses its sign, since a difference
// that rounds to nothing has none.
[[nodiscard]] std::string fixedText(double value, int decimals);
// The same text written onto the end of `out`, with no string of its own:
// the batch tool writes several on every line.
void appendFixedText(std::string& out, double value, int decimals);

// The speed devices of numberToText, each beside its plain twin, so that a
// test can hold them to each other.
//
// The fifteen significant digits of a magnitude, correctly rounded (ties to
// even), trailing zeros dropped, and the decimal exponent of the first.
struct SignificantDigits {
    char digits[15] = {};
    std::size_t count = 0;
    int exponent = 0;
};
// In whole numbers (128-bit products) for magnitudes from 10^-5 to below
// 10^15; none elsewhere.
[[nodiscard]] std::optional<SignificantDigits> wholeNumberDigits(double magnitude);
// The plain twin, from the C++ library's formatting, for any positive finite
// magnitude.
[[nodiscard]] SignificantDigits libraryDigits(double magnitude);
//
// The text of a value that is the double nearest to n / 10^d for a whole n of
// at most fifteen digits and d ≤ 9, as the windows' results are, written from
// n itself; none for other values. Its plain twin is numberToText's general
// path, generalNumberText.
[[nodiscard]] std::optional<std::string> shortDecimalText(double value, char decimalMark);
[[nodiscard]] std::string generalNumberText(double value, char decimalMark);
//
// fixedText in whole numbers: the value times 10^decimals, rounded (ties to
// even) from its exact binary value in a 128-bit product, for finite values
// whose rounded product stays below 10^18 and at most nine decimals; none for
// others. Its plain twin is the C++ library's fixed formatting,
// libraryFixedText.
[[nodiscard]] std::optional<std::string> wholeNumberFixedText(double value, int decimals);
[[nodiscard]] std::string libraryFixedText(double value, int decimals);

}  // namespace tirasol

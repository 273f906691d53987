// A double to decimal text and back, as std::to_chars and std::from_chars
// write and read it, whatever the user's locale.
//
// Where the C++ library has no floating-point forms of those (libc++ 14, the
// one Emscripten's WebAssembly builds use), the portable forms below give the
// very same text from the C library's printf and strtod, which round
// correctly. Both are compiled everywhere, so that a test holds the portable
// forms to the library's where the library has them.
#pragma once

#include <charconv>
#include <system_error>

namespace tirasol {

// The shortest text that reads back to the same double: in fixed or
// scientific notation, or (the plain form) whichever is shorter, fixed on a
// tie.
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format);
// With a precision: as printf's %.*f, %.*e and %.*g write it.
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision);

// [-]digits[.digits][(e|E)[+-]digits], correctly rounded. A value beyond the
// double range, or one that rounds to zero, gives result_out_of_range and
// leaves `value` as it was.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

// The portable forms, on the C library alone; they read and write the full
// stop of the "C" locale, the one a program runs in until it sets another.
std::to_chars_result portableToChars(char* first, char* last, double value);
std::to_chars_result portableToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result portableToChars(char* first, char* last, double value, std::chars_format format,
                                     int precision);
std::from_chars_result portableFromChars(const char* first, const char* last, double& value);

// The plain twin of the portable forms' shortest digits, which try at most
// three lengths: the text of portableToChars in scientific notation found by
// trying every number of digits in turn, so that a test can hold the two to
// each other.
std::to_chars_result portableScientificByEachLength(char* first, char* last, double value);

}  // namespace tirasol

#include "core/working.h"

#include <charconv>
#include <iterator>

namespace tirasol {

std::string stepValueText(double value, Precision precision) {
    // A single held in a double is the same number, so nine digits of the
    // double are the single's nine digits. to_chars, unlike printf, ignores
    // the locale the windows run in.
    const int digits = precision == Precision::Single ? 9 : 17;
    char text[40];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, digits);
    return std::string(text, result.ptr);
}

std::string fixedText(double value, int decimals) {
    char text[400];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    std::string written(text, result.ptr);
    if (written.starts_with('-') && written.find_first_not_of("-0.") == std::string::npos) written.erase(0, 1);
    return written;
}

}  // namespace tirasol

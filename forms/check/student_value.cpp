#include "forms/check/student_value.h"

#include <cmath>
#include <cstdlib>

#include "core/decimal_conversion.h"
#include "core/number_to_text.h"

namespace tirasol::check {
namespace {

[[nodiscard]] bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[nodiscard]] std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<StudentValue> readStudentValue(std::string_view text) {
    text = trimmed(text);
    StudentValue student;
    std::string plain;  // the same number with a full stop, for the reading
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        plain += text[i++];
        ++digits;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        student.decimalMark = text[i++];
        // "0" before a bare mark (".5", "-,5"): the reading wants digits first.
        plain += digits == 0 ? "0." : ".";
        while (i < text.size() && isDigit(text[i])) {
            plain += text[i++];
            ++student.decimals;
        }
        digits += static_cast<std::size_t>(student.decimals);
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        student.exponent = true;
        student.exponentText = std::string(text.substr(i));
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i]) && exponentDigits < 4) {
            plain += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
        student.exponentValue = std::atoi(plain.c_str() + plain.find('e') + 1);
    }
    if (i != text.size()) return std::nullopt;
    if (plain.starts_with('+')) plain.erase(0, 1);
    if (fromChars(plain.data(), plain.data() + plain.size(), student.value).ec != std::errc()) return std::nullopt;
    student.unit = std::pow(10.0, student.exponentValue - student.decimals);
    return student;
}

bool agrees(const StudentValue& student, double program, bool wholeNumber) {
    if (wholeNumber) return student.value == program;
    // A hair over one unit allows for the unit and the values being binary.
    return std::fabs(student.value - program) <= student.unit * (1 + 1e-9);
}

std::string atStudentDigits(double program, const StudentValue& student) {
    std::string text = student.exponent
                           ? fixedText(program / std::pow(10.0, student.exponentValue), student.decimals) +
                                 student.exponentText
                           : fixedText(program, student.decimals);
    if (student.decimalMark == ',') {
        if (const auto mark = text.find('.'); mark != std::string::npos) text[mark] = ',';
    }
    return text;
}

}  // namespace tirasol::check

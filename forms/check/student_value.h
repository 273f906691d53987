// A value a student wrote for a step of the working, and when it agrees with
// the program's: within one unit of its own last written digit, which covers
// a student who rounds and one who truncates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tirasol::check {

struct StudentValue {
    double value = 0;      // as read
    double unit = 1;       // one unit of its last written digit
    int decimals = 0;      // digits after the mark (of the mantissa, in exponent form)
    bool exponent = false;      // written with an exponent ("1.97e-08")
    int exponentValue = 0;
    std::string exponentText;   // as written, from its "e": "e-08"
    char decimalMark = '.';     // the mark written, a full stop where there is none
};

// [sign] digits [mark digits] [e|E [sign] digits], the mark a full stop or a
// comma, with blanks around; none for anything else.
[[nodiscard]] std::optional<StudentValue> readStudentValue(std::string_view text);

// Within one unit of the student's last digit of the program's value; equal,
// for a whole-number step (a zone, a row of the quadrant rule).
[[nodiscard]] bool agrees(const StudentValue& student, double program, bool wholeNumber);

// The program's value written to the student's digits and mark: "0.2077"
// for a student's "0.2075", "1.97e-08" for "1.98e-08".
[[nodiscard]] std::string atStudentDigits(double program, const StudentValue& student);

}  // namespace tirasol::check

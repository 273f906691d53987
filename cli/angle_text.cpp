#include "cli/angle_text.h"

#include <array>
#include <cstddef>

#include "cli/strict_number.h"
#include "core/text_to_number.h"

namespace tirasol::cli {
namespace {

enum class Mark { None, Degrees, Minutes, Seconds, Colon };

// The mark at the start of `text`, and how many bytes it takes.
struct MarkAt {
    Mark mark = Mark::None;
    std::size_t size = 0;
};

[[nodiscard]] MarkAt markAt(std::string_view text) {
    struct Spelling {
        std::string_view text;
        Mark mark;
    };
    // "''" before "'": two apostrophes stand for the seconds' mark.
    static constexpr std::array<Spelling, 12> spellings{{
        {"\xC2\xB0", Mark::Degrees},      // °
        {"\xC2\xBA", Mark::Degrees},      // º, the ordinal sign keyboards put there
        {"d", Mark::Degrees},
        {"D", Mark::Degrees},
        {"\xE2\x80\xB2", Mark::Minutes},  // ′
        {"''", Mark::Seconds},
        {"'", Mark::Minutes},
        {"m", Mark::Minutes},
        {"\xE2\x80\xB3", Mark::Seconds},  // ″
        {"\"", Mark::Seconds},
        {"s", Mark::Seconds},
        {":", Mark::Colon},
    }};
    for (const Spelling& s : spellings) {
        if (text.starts_with(s.text)) return {s.mark, s.text.size()};
    }
    return {};
}

[[nodiscard]] constexpr bool isHemisphere(char c) { return c == 'N' || c == 'S' || c == 'E' || c == 'W'; }

// The digits of a part: digits, then the decimal mark and digits.
struct Part {
    std::string text;  // with a full stop as decimal mark, for strictNumber
    bool fraction = false;
};

[[nodiscard]] std::size_t readPart(std::string_view text, char decimalMark, Part& part) {
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i])) part.text += text[i++];
    if (i == 0) return 0;
    if (i < text.size() && text[i] == decimalMark && i + 1 < text.size() && isDigit(text[i + 1])) {
        part.fraction = true;
        part.text += '.';
        ++i;
        while (i < text.size() && isDigit(text[i])) part.text += text[i++];
    }
    return i;
}

}  // namespace

bool looksLikeAngleText(std::string_view field) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == ':' || c == '\'' || c == '"') return true;
        if (markAt(field.substr(i)).mark != Mark::None && static_cast<unsigned char>(c) >= 0x80) return true;
        // A unit letter right after a digit: 24d, 30m, 15.2s.
        if ((c == 'd' || c == 'D' || c == 'm' || c == 's') && i > 0 && isDigit(field[i - 1])) return true;
    }
    return !field.empty() && isHemisphere(field.back()) && field.size() > 1;
}

std::optional<AngleText> readAngleText(std::string_view field, char decimalMark, std::string& why) {
    std::string_view text = field;
    AngleText result;
    if (!text.empty() && isHemisphere(text.back())) {
        result.hemisphere = text.back();
        text.remove_suffix(1);
    }
    bool negative = false;
    bool signed_ = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        signed_ = true;
        text.remove_prefix(1);
    }
    if (signed_ && result.hemisphere != '\0') {
        why = "a sign and a hemisphere letter do not go together";
        return std::nullopt;
    }

    // Up to three parts, each followed by its mark; the last one's mark may
    // be left out. Colons and marks are not mixed.
    std::array<double, 3> values{};
    std::size_t parts = 0;
    bool colons = false;
    bool marks = false;
    Mark previous = Mark::None;
    while (!text.empty()) {
        if (parts == 3) {
            why = "more than degrees, minutes and seconds";
            return std::nullopt;
        }
        Part part;
        const std::size_t used = readPart(text, decimalMark, part);
        if (used == 0) {
            why.clear();
            return std::nullopt;
        }
        text.remove_prefix(used);
        const MarkAt mark = markAt(text);
        text.remove_prefix(mark.size);
        if (part.fraction && !text.empty()) {
            // A further part after decimals; anything else is no angle.
            if (isDigit(text.front())) {
                why = "only the last of degrees, minutes and seconds may have decimals";
            } else {
                why.clear();
            }
            return std::nullopt;
        }
        // Each part is what its mark says, or the one after the previous.
        const Mark expected = parts == 0 ? Mark::Degrees : parts == 1 ? Mark::Minutes : Mark::Seconds;
        if (mark.mark == Mark::Colon) {
            colons = true;
            if (text.empty()) {
                why = "nothing after the colon";
                return std::nullopt;
            }
        } else if (mark.mark != Mark::None) {
            marks = true;
            if (mark.mark != expected) {
                why = "its marks are out of order";
                return std::nullopt;
            }
        } else if (!text.empty() || (parts > 0 && previous == Mark::None)) {
            why.clear();
            return std::nullopt;
        }
        if (colons && marks) {
            why = "colons and marks mixed";
            return std::nullopt;
        }
        values[parts++] = *strictNumber(part.text);
        previous = mark.mark;
    }
    if (parts == 0) {
        why = "no number";
        return std::nullopt;
    }
    if (!(values[1] < 60) || !(values[2] < 60)) {
        why = "minutes and seconds are below 60";
        return std::nullopt;
    }
    // W and S point the degrees the negative way, as a minus sign does.
    if (result.hemisphere == 'W' || result.hemisphere == 'S') negative = true;
    result.angle = DmsAngle{negative ? -values[0] : values[0], values[1], values[2]};
    return result;
}

std::optional<int> readZoneText(std::string_view field, std::string& why) {
    std::string_view number = field;
    char band = '\0';
    // Receivers write the band in either case, as MGRS readers accept it.
    if (!number.empty() && ((number.back() >= 'A' && number.back() <= 'Z') || (number.back() >= 'a' && number.back() <= 'z'))) {
        band = static_cast<char>(number.back() >= 'a' ? number.back() - 'a' + 'A' : number.back());
        number.remove_suffix(1);
    }
    int zone = 0;
    for (const char c : number) {
        if (!isDigit(c) || zone > 100) {
            zone = -1;
            break;
        }
        zone = zone * 10 + (c - '0');
    }
    if (number.empty() || zone < 0) {
        why = "the zone is written as a number, with its latitude band letter if you like (13 or 13Q)";
        return std::nullopt;
    }
    if (band != '\0') {
        if (band < 'C' || band == 'I' || band == 'O' || band > 'X') {
            why = std::string("'") + band + "' is not a latitude band (C to X, without I and O)";
            return std::nullopt;
        }
        if (band < 'N') {
            why = std::string("latitude band ") + band +
                  " lies south of the equator; the program computes the northern hemisphere only";
            return std::nullopt;
        }
    }
    if (zone < 10 || zone > 18) {
        why = "zone " + std::to_string(zone) + " is not one the program takes: 10 to 18";
        return std::nullopt;
    }
    return zone;
}

}  // namespace tirasol::cli

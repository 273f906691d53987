#include "cli/commands.h"

#include <algorithm>
#include <vector>

#include "cli/angle_text.h"
#include "cli/strict_number.h"

namespace tirasol::cli {
namespace {

// A field written back as it was read: quoted fields with their quotes, and
// the quotes inside doubled, so that a CSV line stays one.
void appendField(std::string& out, std::string_view text, bool quoted) {
    if (!quoted) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
}

// A line that fails on one field: "field 4 is not a number: "W104"".
[[nodiscard]] std::string fieldProblem(std::size_t index, std::string_view what, std::string_view text) {
    std::string why = "field " + std::to_string(index + 1) + " " + std::string(what) + ": ";
    appendQuotedForMessage(why, text);
    return why;
}


}  // namespace

void appendQuotedForMessage(std::string& out, std::string_view text) {
    constexpr std::size_t shown = 64;
    out += '"';
    std::size_t end = std::min(text.size(), shown);
    // Not in the middle of a UTF-8 sequence.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    for (const char c : text.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    if (end < text.size()) out += "...";
    out += '"';
}

LineConverter::LineConverter(const Options& options)
    : options_(options),
      shape_(descriptorOf(options.command).shape(options)),
      work_(descriptorOf(options.command).work(options)),
      firstNumber_(options.id ? 1 : 0) {
    // The number fields of the usual line: three for an angle in degrees,
    // minutes and seconds, one in decimal degrees; two for a position.
    for (std::size_t i = 0; i < shape_.angles; ++i) roles_ += options.decimal ? "x" : "dmm";
    if (shape_.utm) roles_ += "xx";
    for (std::size_t i = 0; i < roles_.size(); ++i) {
        if (roles_[i] == 'm') minutesOrSeconds_ |= 1U << i;
    }
}

bool LineConverter::checkFields(const LineFields& fields, std::string& why) const {
    if (fields.overindentedComment()) {
        why = "a comment indented by more than " + std::to_string(LineFields::maxFieldLength) +
              " blanks cannot be copied";
        return false;
    }
    if (const std::size_t bad = fields.badlyQuotedField(); bad != LineFields::none) {
        why = "field " + std::to_string(bad + 1) +
              " is badly quoted: a quoted field ends with its closing quote, before the next separator and on the "
              "same line";
        return false;
    }
    return true;
}

bool LineConverter::convert(const LineFields& fields, std::string& out, std::string& why) {
    if (!checkFields(fields, why)) return false;
    Point point;
    // The usual line: as many number fields as the point needs, read as
    // numbers. Any other goes the longer way, which gives the same messages
    // where it too finds no more than numbers.
    const bool usual = fields.count() == firstNumber_ + roles_.size() && options_.columns.empty() &&
                       !shape_.zone && !decimalComma_ && !fields.hasOverlongField();
    double v[12];
    if (usual && (fields.anyQuoted() ? readNumbers<true>(fields, v, why) : readNumbers<false>(fields, v, why))) {
        pointFromNumbers(v, point);
    } else if (!readPoint(fields, point, why)) {
        return false;
    }

    const std::size_t mark = out.size();
    if (options_.id && !options_.append) {
        appendField(out, fields[0], fields.quoted(0));
        out += fields.separator();
    }
    const std::size_t results = out.size();
    if (options_.explain) explanation_.clear();
    bool outside = false;
    if (auto refused = work_->convert(point, out, fields.separator(), options_.explain ? &explanation_ : nullptr,
                                      outside)) {
        out.resize(mark);
        why = refused->prompt;
        return false;
    }
    if (outside) ++outsideZone_;
    if (decimalComma_) {
        useDecimalComma(out, results);
        if (options_.explain) useDecimalComma(explanation_, 0);
    }
    return true;
}

void LineConverter::pointFromNumbers(const double* v, Point& point) const {
    if (shape_.utm) {
        point.easting = v[0];
        point.northing = v[1];
        return;
    }
    for (std::size_t i = 0; i < shape_.angles; ++i) {
        point.angles[i] = options_.decimal ? DmsAngle{v[i], 0, 0} : DmsAngle{v[3 * i], v[3 * i + 1], v[3 * i + 2]};
    }
}

template <bool trim>
bool LineConverter::readNumbers(const LineFields& fields, double* v, std::string& why) const {
    const std::size_t count = roles_.size();
    const std::size_t first = firstNumber_;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = first + i;
        // Only a quoted field can hold blanks.
        const std::optional<double> number =
            strictNumber(trim && fields.quoted(index) ? trimBlanks(fields[index]) : fields[index]);
        if (!number) {
            why = fieldProblem(index, "is not a number", fields[index]);
            return false;
        }
        if (((minutesOrSeconds_ >> i) & 1U) != 0 && !(*number >= 0 && *number < 60)) {
            why = fieldProblem(index, "is out of range", fields[index]) +
                  " (minutes and seconds are 0 or more and below 60; the sign goes on the degrees)";
            return false;
        }
        v[i] = *number;
    }
    return true;
}

namespace {

// A number field in the input's decimal mark.
[[nodiscard]] std::optional<double> numberIn(std::string_view field, bool decimalComma) {
    return decimalComma ? decimalCommaNumber(field) : strictNumber(field);
}

}  // namespace

bool LineConverter::readPoint(const LineFields& fields, Point& point, std::string& why) const {
    const std::vector<std::size_t>& listed = options_.columns;
    const char mark = decimalComma_ ? ',' : '.';
    // A quoted field is read without the blanks inside its quotes.
    const auto text = [&](std::size_t index) {
        return fields.quoted(index) ? trimBlanks(fields[index]) : fields[index];
    };
    // The k-th field of the point: the k-th listed, or the k-th after the id.
    const auto fieldOf = [&](std::size_t k) { return listed.empty() ? firstNumber_ + k : listed[k]; };
    // A trailing separator leaves an empty last field, which is not one
    // where the line has a field too many without it: in the files the
    // new reading serves (the options for a surveyor's file, or decimal
    // commas). Elsewhere the line reads as it always has, and is refused.
    const bool newReading = options_.append || !listed.empty() || shape_.zone || decimalComma_;
    const bool trailingEmpty = newReading && fields.endsWithSeparator() && fields.count() > 1 &&
                               fields.count() <= LineFields::maxFields && fields[fields.count() - 1].empty();
    const std::size_t count = fields.count();
    const std::size_t available =
        listed.empty() ? (count > firstNumber_ ? count - firstNumber_ : 0) : listed.size();
    const auto isAngleText = [&](std::size_t k) {
        if (k >= available || fieldOf(k) >= fields.count()) return false;
        const std::string_view field = text(fieldOf(k));
        return !numberIn(field, decimalComma_) && looksLikeAngleText(field);
    };

    // What each part of the point takes: an angle one field when written
    // with its units, else three (one with --decimal); a number one; the
    // zone one.
    enum class Slot { AngleText, AngleFields, AngleDecimal, Number, Zone };
    const std::size_t angles = shape_.angles;
    const auto layout = [&](bool withTexts, std::size_t& needed) {
        std::vector<Slot> slots;
        needed = 0;
        for (std::size_t i = 0; i < angles; ++i) {
            const Slot slot = withTexts && isAngleText(needed) ? Slot::AngleText
                              : options_.decimal                ? Slot::AngleDecimal
                                                                : Slot::AngleFields;
            slots.push_back(slot);
            needed += slot == Slot::AngleFields ? 3 : 1;
        }
        if (shape_.utm) {
            slots.insert(slots.end(), {Slot::Number, Slot::Number});
            needed += 2;
            if (shape_.zone) {
                slots.push_back(Slot::Zone);
                ++needed;
            }
        }
        return slots;
    };
    const auto fits = [&](std::size_t needed) {
        if (!listed.empty()) return listed.size() == needed;
        return count == firstNumber_ + needed || (trailingEmpty && count == firstNumber_ + needed + 1);
    };
    std::size_t needed = 0;
    std::vector<Slot> slots = layout(true, needed);
    const bool anyText = std::find(slots.begin(), slots.end(), Slot::AngleText) != slots.end();
    if (anyText && !fits(needed)) {
        // Where the fields do not fit angles written with their units, the
        // line is read as numbers: "24° 30 0 -104 40 0" is six fields, the
        // first of which is not a number.
        std::size_t plainNeeded = 0;
        std::vector<Slot> plain = layout(false, plainNeeded);
        if (fits(plainNeeded)) {
            slots = std::move(plain);
            needed = plainNeeded;
        }
    }

    const std::string_view unitsHint = anyText ? " (an angle written with its units is one field)" : "";
    if (listed.empty()) {
        if (!fits(needed)) {
            why = "expected " + std::to_string(firstNumber_ + needed) + " fields, found " +
                  std::to_string(fields.count());
            why += unitsHint;
            // A line with more fields than the point's: a survey file's
            // further columns, which --columns leaves aside.
            if (fields.count() > firstNumber_ + needed) {
                why += "; --columns picks the point's fields from a longer line";
            }
            return false;
        }
    } else {
        // A row with nothing where the point should be: say so, rather than
        // how many fields the point needs.
        const bool empty = std::all_of(listed.begin(), listed.end(), [&](std::size_t index) {
            return index >= fields.count() || text(index).empty();
        });
        if (empty) {
            why = "the line is empty: the fields --columns lists hold nothing";
            return false;
        }
        if (listed.size() != needed) {
            why = "the point needs " + std::to_string(needed) + " fields here, and --columns lists " +
                  std::to_string(listed.size());
            why += unitsHint;
            return false;
        }
        const std::size_t last = *std::max_element(listed.begin(), listed.end());
        if (last >= fields.count()) {
            why = "expected at least " + std::to_string(last + 1) + " fields, found " + std::to_string(fields.count());
            return false;
        }
    }
    if (fields.hasOverlongField()) {
        why = "a field is longer than " + std::to_string(LineFields::maxFieldLength) + " characters";
        return false;
    }

    // A field that is not a number; a full stop in it is no mark where the
    // input's is the comma, and the message says so.
    const auto notANumber = [&](std::size_t index) {
        std::string problem = fieldProblem(index, "is not a number", fields[index]);
        if (decimalComma_ && fields[index].find('.') != std::string_view::npos) {
            problem += " (this input's decimal mark is the comma)";
        }
        return problem;
    };

    std::size_t k = 0;
    std::size_t angle = 0;
    double numbers[2] = {0, 0};
    std::size_t number = 0;
    for (const Slot slot : slots) {
        const std::size_t index = fieldOf(k);
        const std::string_view field = text(index);
        switch (slot) {
            case Slot::AngleText: {
                std::string problem;
                const auto read = readAngleText(field, mark, problem);
                if (!read) {
                    why = fieldProblem(index, "is not an angle", fields[index]) + " (" +
                          (problem.empty() ? "" : problem + "; ") + std::string(angleForms) + ")";
                    return false;
                }
                // Latitudes and longitudes alternate: N and S go with the
                // one, E and W with the other.
                const bool latitude = angle % 2 == 0;
                const char h = read->hemisphere;
                if ((latitude && (h == 'E' || h == 'W')) || (!latitude && (h == 'N' || h == 'S'))) {
                    why = fieldProblem(index, "is not an angle", fields[index]) + " (" +
                          (latitude ? "a latitude takes N, not " : "a longitude takes W, not ") + h + ")";
                    return false;
                }
                point.angles[angle++] = read->angle;
                ++k;
                break;
            }
            case Slot::AngleFields: {
                double dms[3];
                for (std::size_t part = 0; part < 3; ++part) {
                    const std::size_t at = fieldOf(k + part);
                    const auto value = numberIn(text(at), decimalComma_);
                    if (!value) {
                        why = notANumber(at);
                        return false;
                    }
                    if (part > 0 && !(*value >= 0 && *value < 60)) {
                        why = fieldProblem(at, "is out of range", fields[at]) +
                              " (minutes and seconds are 0 or more and below 60; the sign goes on the degrees)";
                        return false;
                    }
                    dms[part] = *value;
                }
                point.angles[angle++] = DmsAngle{dms[0], dms[1], dms[2]};
                k += 3;
                break;
            }
            case Slot::AngleDecimal:
            case Slot::Number: {
                const auto value = numberIn(field, decimalComma_);
                if (!value) {
                    why = notANumber(index);
                    return false;
                }
                if (slot == Slot::Number) {
                    numbers[number++] = *value;
                } else {
                    point.angles[angle++] = DmsAngle{*value, 0, 0};
                }
                ++k;
                break;
            }
            case Slot::Zone: {
                std::string problem;
                const auto zone = readZoneText(field, problem);
                if (!zone) {
                    why = fieldProblem(index, "is not a zone", fields[index]) + " (" + problem + ")";
                    return false;
                }
                point.zone = *zone;
                ++k;
                break;
            }
        }
    }
    point.easting = numbers[0];
    point.northing = numbers[1];
    return true;
}

std::vector<std::string> resultColumnNames(const Options& options) {
    return descriptorOf(options.command).work(options)->columnNames();
}

void useDecimalComma(std::string& text, std::size_t from) {
    for (std::size_t i = from + 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && isDigit(text[i - 1]) && isDigit(text[i + 1])) text[i] = ',';
    }
}

void LineConverter::writeRefused(const LineFields& fields, std::string& out) const {
    // The point's name rides along where it was read soundly.
    const bool nameReadable = fields.count() > 0 && fields.badlyQuotedField() != 0 &&
                              fields[0].size() < LineFields::maxFieldLength;
    if (options_.id && !options_.append && nameReadable) {
        appendField(out, fields[0], fields.quoted(0));
        out += fields.separator();
    }
    out += '*';
}

}  // namespace tirasol::cli


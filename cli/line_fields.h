// Splits a stream of bytes into lines and each line into fields as they come,
// so that memory stays flat however long a line is.
//
// Fields are separated by runs of blanks and tabs, or by one comma or
// semicolon with blanks around it allowed; two commas in a row enclose an
// empty field. Leading and trailing blanks are ignored, and a CR before the LF
// that ends a line is dropped. Any other byte, NUL included, belongs to a field.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tirasol::cli {

// The fields of one line. At most maxFields are kept and each keeps at most
// maxFieldLength bytes; the count and the overlong flag still tell the whole
// truth about the line.
//
// A field that lies whole in the bytes given to one feed() is not copied: it
// is a view of those bytes, valid while onLine runs. Only a line cut by the end
// of those bytes, or a field with a CR inside, is copied into own storage.
class LineFields {
public:
    static constexpr std::size_t maxFields = 12;
    static constexpr std::size_t maxFieldLength = 4096;

    [[nodiscard]] std::size_t count() const { return count_; }
    [[nodiscard]] bool hasOverlongField() const { return overlong_; }
    [[nodiscard]] std::string_view operator[](std::size_t i) const { return views_[i]; }

private:
    friend class LineSplitter;
    void clear();
    void beginField();
    // `bytes` must directly follow what the field holds so far in the same
    // buffer, or the field must be empty; otherwise use appendCopy.
    void append(std::string_view bytes) {
        if (count_ > maxFields) return;
        const std::size_t i = count_ - 1;
        if (ownsField_[i]) return appendCopy(bytes);
        bytes = capped(bytes);
        views_[i] = views_[i].empty() ? bytes : std::string_view(views_[i].data(), views_[i].size() + bytes.size());
    }
    void appendCopy(std::string_view bytes);
    // Copies every field still viewing the caller's bytes into own storage.
    void keep();
    [[nodiscard]] std::string_view capped(std::string_view bytes) {
        const std::size_t room = maxFieldLength - views_[count_ - 1].size();
        if (bytes.size() <= room) return bytes;
        overlong_ = true;
        return bytes.substr(0, room);
    }

    std::array<std::string_view, maxFields> views_;
    std::array<std::string, maxFields> owned_;  // used where ownsField_ is set
    std::array<bool, maxFields> ownsField_{};
    std::size_t count_ = 0;
    bool overlong_ = false;
};

// Feed bytes with feed(); it calls onLine(const LineFields&) once for every
// line completed by an LF. finish() completes a last line that has no LF.
class LineSplitter {
public:
    template <typename OnLine>
    void feed(std::string_view bytes, OnLine&& onLine) {
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        // A CR that ended the previous bytes: dropped before an LF, a byte of
        // the field otherwise.
        if (pendingCarriageReturn_ && p != end) {
            pendingCarriageReturn_ = false;
            if (*p != '\n') takeCarriageReturn();
        }
        while (p != end) {
            const char c = *p;
            if (isFieldByte(c)) {
                // The bytes of a field are taken as one run, not one by one.
                const char* const runEnd = fieldRunEnd(p, end);
                takeRun(std::string_view(p, static_cast<std::size_t>(runEnd - p)));
                p = runEnd;
                continue;
            }
            if (c == ' ' || c == '\t') {
                // A blank ends a field and is otherwise ignored.
                lineHasBytes_ = true;
                if (state_ == State::InField) state_ = State::AfterBlanks;
            } else if (c == '\r') {
                if (p + 1 == end) {
                    pendingCarriageReturn_ = true;
                } else if (p[1] != '\n') {
                    takeCarriageReturn();
                }
            } else if (c == '\n') {
                endLine();
                onLine(static_cast<const LineFields&>(line_));
                startLine();
            } else {
                takeSeparator();  // a comma or a semicolon
            }
            ++p;
        }
        // The bytes go away after this call; a line that goes on in the next
        // ones keeps its own copy.
        if (lineHasBytes_) line_.keep();
    }

    // Completes the last line if the input did not end with an LF; true when
    // there was such a line. A CR at the very end is dropped.
    template <typename OnLine>
    bool finish(OnLine&& onLine) {
        pendingCarriageReturn_ = false;
        if (!lineHasBytes_) return false;
        endLine();
        onLine(static_cast<const LineFields&>(line_));
        startLine();
        return true;
    }

private:
    enum class State { LineStart, InField, AfterBlanks, AfterComma };

    // Neither a blank, a separator nor a line end: a byte of a field. A CR
    // is not, until it is known not to end the line.
    [[nodiscard]] static constexpr bool isFieldByte(char c) { return fieldBytes[static_cast<unsigned char>(c)]; }
    static constexpr std::array<bool, 256> fieldBytes = [] {
        std::array<bool, 256> table{};
        table.fill(true);
        for (const char c : {' ', '\t', ',', ';', '\r', '\n'}) table[static_cast<unsigned char>(c)] = false;
        return table;
    }();

    // The end of the run of field bytes that starts at p, found sixteen bytes
    // at a time where the processor can compare them at once.
    [[nodiscard]] static const char* fieldRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
        for (; end - p >= 16; p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i notField = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
            for (const char c : {'\t', ',', ';', '\r', '\n'}) {
                notField = _mm_or_si128(notField, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)));
            }
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(notField));
            if (mask != 0) return p + std::countr_zero(mask);
        }
#endif
        while (p != end && isFieldByte(*p)) ++p;
        return p;
    }

    void takeSeparator();
    // A CR that does not end the line is a byte of its field.
    void takeCarriageReturn();
    void takeRun(std::string_view run) {
        lineHasBytes_ = true;
        if (state_ != State::InField) {
            line_.beginField();
            state_ = State::InField;
        }
        line_.append(run);
    }
    void endLine();
    void startLine();

    LineFields line_;
    State state_ = State::LineStart;
    bool pendingCarriageReturn_ = false;
    bool lineHasBytes_ = false;
};

}  // namespace tirasol::cli

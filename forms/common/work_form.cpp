#include "forms/common/work_form.h"

#include <algorithm>

namespace tirasol {

Entries::Entry& Entries::entry(std::string_view control) {
    for (Entry& e : entries_) {
        if (e.control == control) return e;
    }
    return entries_.emplace_back(Entry{std::string(control), {}, false});
}

const Entries::Entry* Entries::find(std::string_view control) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.control == control; });
    return found == entries_.end() ? nullptr : &*found;
}

char decimalMarkOf(std::string_view localeSeparator) {
    const bool oneAscii = localeSeparator.size() == 1 && static_cast<unsigned char>(localeSeparator[0]) < 0x80 &&
                          localeSeparator[0] != '\0';
    return oneAscii ? localeSeparator[0] : '.';
}

void Entries::setText(std::string_view control, std::string text) { entry(control).text = std::move(text); }

void Entries::setChosen(std::string_view control, bool chosen) { entry(control).chosen = chosen; }

std::string_view Entries::text(std::string_view control) const {
    const Entry* e = find(control);
    return e ? std::string_view(e->text) : std::string_view();
}

bool Entries::chosen(std::string_view control) const {
    const Entry* e = find(control);
    return e && e->chosen;
}

}  // namespace tirasol

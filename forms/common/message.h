// What a window shows in a modal message box: a prompt, an icon and a title.
// Pure data, so that the windows' checks can be shared with the batch tool
// and drawn by any face of the program.
#pragma once

#include <string_view>

namespace tirasol {

enum class MessageIcon { None, Error, Warning, Information };

struct Message {
    std::string_view prompt;
    MessageIcon icon = MessageIcon::None;
    std::string_view title;  // empty: the box carries the application's title

    friend constexpr bool operator==(const Message&, const Message&) = default;
};

// The title of a box whose message has none of its own.
inline constexpr std::string_view applicationTitle = "Tirasol";

// A field whose number lies beyond the double range, or a computation whose
// result leaves the number range (absurd negative longitude minutes, an
// easting of 1e300): refused instead of showing "inf" or "nan".
inline constexpr Message outOfRangeMessage{
    "Entrada de datos errónea. Un valor está fuera del intervalo que el programa puede calcular. "
    "Verifique por favor sus datos e intente nuevamente",
    MessageIcon::Error, "Error de Datos"};

}  // namespace tirasol

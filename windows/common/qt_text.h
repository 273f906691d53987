// The program's texts, UTF-8, as Qt's.
#pragma once

#include <QString>
#include <string_view>

namespace tirasol {

[[nodiscard]] inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tirasol

#pragma once

namespace tirasol {

inline constexpr const char* version = "2.03";

}  // namespace tirasol

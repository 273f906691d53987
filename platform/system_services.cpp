/*
 * Keeps the part of a path after its last backslash or forward slash, or the whole path when
 * neither occurs.
 */
#include "platform/system_services.h"

namespace tirasol::platform {

std::string fileNameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace tirasol::platform

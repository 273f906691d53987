// The window `calculate`: distance and azimuth between two stations given by
// their geographic coordinates, on the ellipsoid the user picks.
#pragma once

#include "windows/common/work_window.h"

namespace tirasol::calculate {

class Window final : public WorkWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);
};

}  // namespace tirasol::calculate

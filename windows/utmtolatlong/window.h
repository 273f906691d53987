// The window `utmtolatlong`: UTM easting, northing and zone in, latitude and
// longitude as degrees, minutes and seconds out.
#pragma once

#include "windows/common/work_window.h"

namespace tirasol::utmtolatlong {

class Window final : public WorkWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);
};

}  // namespace tirasol::utmtolatlong

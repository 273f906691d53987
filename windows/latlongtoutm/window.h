// The geographic-to-UTM window `latlongtoutm`: latitude and longitude in
// degrees, minutes and seconds and a zone in, easting and northing out.
#pragma once

#include "windows/common/work_window.h"

namespace tirasol::latlongtoutm {

class Window final : public WorkWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);
};

}  // namespace tirasol::latlongtoutm

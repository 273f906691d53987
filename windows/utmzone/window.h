// The UTM zone map `utmzone`: help for choosing a zone, opened from either
// conversion window and living until its own "OK".
#pragma once

#include "windows/common/program_window.h"

namespace tirasol::utmzone {

class Window final : public ProgramWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);

protected:
    // Closing the map does what its "OK" does.
    void frameClosed() override;

private:
    void onOk();
};

}  // namespace tirasol::utmzone

// The window `calculate`: distance and azimuth between two stations given by
// their geographic coordinates, on the ellipsoid the user picks.
#pragma once

#include "windows/common/program_window.h"

namespace tirasol::calculate {

class Window final : public ProgramWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);

protected:
    void frameClosed() override;

private:
    void onCommand1Clicked();  // "Calcular"
    void onCommand2Clicked();  // "Información"
    void onCommand3Clicked();  // "Regresar"
    void onCommand4Clicked();  // "Reset"
};

}  // namespace tirasol::calculate

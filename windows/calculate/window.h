// The window `calculate`: distance and azimuth between two stations given by
// their geographic coordinates, on the ellipsoid the user picks.
#pragma once

#include "windows/common/program_window.h"
#include "windows/working/holder.h"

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
    void onCommand5Clicked();  // "Ver el cálculo"

    working::Holder working_;
};

}  // namespace tirasol::calculate

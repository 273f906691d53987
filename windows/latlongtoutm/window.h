// The geographic-to-UTM window `latlongtoutm`: latitude and longitude in
// degrees, minutes and seconds and a zone in, easting and northing out.
#pragma once

#include "windows/common/program_window.h"
#include "windows/working/holder.h"

namespace tirasol::latlongtoutm {

class Window final : public ProgramWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);

    // Fills the zone list, with no zone picked.
    void load() override;

protected:
    // Closing the window returns to the menu, which is hidden while it is open.
    void frameClosed() override;

private:
    void onCommand1Clicked();  // "Calcular"
    void onCommand2Clicked();  // "Ayuda para zona UTM"
    void onCommand3Clicked();  // "Ayuda"
    void onCommand4Clicked();  // "Menú Princ."
    void onCommand5Clicked();  // "Reset"
    void onCommand6Clicked();  // "Ver el cálculo"

    working::Holder working_;
};

}  // namespace tirasol::latlongtoutm

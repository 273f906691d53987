// The window `utmtolatlong`: UTM easting, northing and zone in, latitude and
// longitude as degrees, minutes and seconds out.
#pragma once

#include "windows/common/program_window.h"
#include "windows/working/holder.h"

namespace tirasol::utmtolatlong {

class Window final : public ProgramWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);

    void load() override;

protected:
    void frameClosed() override;

private:
    void onCommand2Clicked();  // "Calcular"
    void onCommand5Clicked();  // "Reset"
    void onCommand3Clicked();  // "Ayuda"
    void onCommand1Clicked();  // "Ayuda para zona UTM"
    void onCommand4Clicked();  // "Menú Princ."
    void onCommand6Clicked();  // "Ver el cálculo"

    working::Holder working_;
};

}  // namespace tirasol::utmtolatlong

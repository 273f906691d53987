// The main menu `Form1`: the first window of the program and the hub from
// which the work windows and the About window are opened.
#pragma once

#include "windows/common/program_window.h"

namespace tirasol::Form1 {

class Window final : public ProgramWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);

protected:
    // The menu exists for the whole run: closing it ends the program.
    void frameClosed() override;

private:
    void openInsteadOfMenu(WindowId id);

    void onLatLongToUtm();
    void onUtmToLatLong();
    void onDistancia();
    void onAcercaDe();
    void onAyuda();
    void onSalir();
};

}  // namespace tirasol::Form1

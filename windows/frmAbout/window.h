// The window `frmAbout`: the program's name, version and author, the datum
// its coordinates hold for, and a button that starts the system's
// system-information tool.
#pragma once

#include "platform/system_services.h"
#include "windows/common/program_window.h"

namespace tirasol::frmAbout {

class Window final : public ProgramWindow {
public:
    Window(Navigation& navigation, MessageBoxes& messages);

    void load() override;

    // The services the tool is looked up and started with; the machine's own
    // unless a test gives others. The window does not own them.
    void setSystemServices(platform::SystemServices& system) { system_ = &system; }

protected:
    void frameClosed() override;

private:
    void onOk();
    void onInfoSistema();

    platform::SystemServices* system_;
};

}  // namespace tirasol::frmAbout

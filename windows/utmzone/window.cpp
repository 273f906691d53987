#include "windows/utmzone/window.h"

#include "forms/utmzone/layout.h"

namespace tirasol::utmzone {

Window::Window(Navigation& navigation, MessageBoxes& messages) : ProgramWindow(navigation, messages, design, controls) {
    onClicked(okButton, &Window::onOk);
}

void Window::onOk() { navigation().unloadWindow(WindowId::utmzone); }

void Window::frameClosed() { onOk(); }

}  // namespace tirasol::utmzone

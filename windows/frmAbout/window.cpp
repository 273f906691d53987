#include "windows/frmAbout/window.h"

#include "forms/frmAbout/layout.h"
#include "forms/frmAbout/system_info.h"

namespace tirasol::frmAbout {

Window::Window(Navigation& navigation, MessageBoxes& messages)
    : ProgramWindow(navigation, messages, design, controls), system_(&platform::systemServices()) {
    onClicked(okButton, &Window::onOk);
    onClicked(sysInfoButton, &Window::onInfoSistema);
}

void Window::load() { navigation().hideWindow(WindowId::Form1); }

void Window::frameClosed() { onOk(); }

void Window::onOk() {
    navigation().unloadWindow(WindowId::frmAbout);
    navigation().showWindow(WindowId::Form1);
}

void Window::onInfoSistema() {
    // The tool runs on its own; the window stays as it is either way.
    if (const auto failure = StartSysInfo(*system_)) say(*failure);
}

}  // namespace tirasol::frmAbout

#include "windows/Form1/window.h"

#include "forms/Form1/layout.h"

namespace tirasol::Form1 {

Window::Window(Navigation& navigation, MessageBoxes& messages) : ProgramWindow(navigation, messages, design, controls) {
    onClicked(latLongToUtmButton, &Window::onLatLongToUtm);
    onClicked(utmToLatLongButton, &Window::onUtmToLatLong);
    onClicked(distanciaButton, &Window::onDistancia);
    onClicked(acercaDeButton, &Window::onAcercaDe);
    onClicked(ayudaButton, &Window::onAyuda);
    onClicked(salirButton, &Window::onSalir);
}

void Window::openInsteadOfMenu(WindowId id) {
    navigation().hideWindow(WindowId::Form1);
    navigation().showWindow(id);
}

void Window::onLatLongToUtm() { openInsteadOfMenu(WindowId::latlongtoutm); }
void Window::onUtmToLatLong() { openInsteadOfMenu(WindowId::utmtolatlong); }
void Window::onDistancia() { openInsteadOfMenu(WindowId::calculate); }
void Window::onAcercaDe() { openInsteadOfMenu(WindowId::frmAbout); }
void Window::onAyuda() { say(helpMessage); }
void Window::onSalir() { navigation().endProgram(); }

void Window::frameClosed() { navigation().endProgram(); }

}  // namespace tirasol::Form1

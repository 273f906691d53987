#include "windows/Form1/window.h"

#include <QPalette>
#include <QPushButton>

namespace tirasol::Form1 {
namespace {

constexpr FontSpec arial675{"Arial", 6.75, false};
constexpr Rgb lightYellow{255, 255, 192};
// The system window colour, which the frame and its label show against the
// yellow of the window.
constexpr Rgb windowWhite{255, 255, 255};

constexpr WindowDesign design{
    .title = "Tirasol ver 2.03  (Equipo Tirasol, 2002)",
    .client = {3525, 2115, 7095, 4110},
    .centred = false,
    .icon = globeIcon,
    .font = &arial9,
    .fixedDialogFrame = true,
};

// clang-format off
constexpr ControlSpec controls[] = {
    {.name = "Frame1",   .kind = ControlKind::Frame,   .text = "Cálculos geográficos", .at = {480, 240, 5895, 3015},
     .font = &arial9Bold, .colour = &darkBlue, .background = &windowWhite, .tab = 0},
    {.name = "Image1",   .kind = ControlKind::Picture, .parent = "Frame1", .at = {600, 360, 1875, 2205},
     .picture = "assets/globe-drawing.png", .scaled = true},
    {.name = "Command1", .kind = ControlKind::Button,  .parent = "Frame1", .text = "Lat / Long ===> UTM",
     .at = {3600, 480, 1935, 495}, .font = &arial9Bold, .tab = 1},
    {.name = "Command2", .kind = ControlKind::Button,  .parent = "Frame1", .text = "UTM ===> Lat / Long",
     .at = {3600, 1200, 1935, 495}, .font = &arial9Bold, .tab = 2},
    {.name = "Command3", .kind = ControlKind::Button,  .parent = "Frame1", .text = "Distancia /Azimuth",
     .at = {3600, 1920, 1935, 495}, .font = &arial9Bold, .tab = 3},
    {.name = "Label2",   .kind = ControlKind::Label,   .parent = "Frame1",
     .text = "Material didáctico de geodesia para cursos de posgrado", .at = {120, 2640, 5655, 255},
     .font = &arial675, .align = Align::Centre, .colour = &navy, .background = &windowWhite},
    {.name = "Command4", .kind = ControlKind::Button,  .text = "Acerca de...", .at = {720, 3480, 1455, 375}, .tab = 4},
    {.name = "Command5", .kind = ControlKind::Button,  .text = "Ayuda",        .at = {2880, 3480, 1335, 375}, .tab = 5},
    {.name = "Command6", .kind = ControlKind::Button,  .text = "Salir",        .at = {4920, 3480, 1335, 375}, .tab = 6},
};
// clang-format on

constexpr Message helpMessage{
    "Seleccione una de las opciones que aparecen en esta pantalla haciendo 'click' en el botón apropiado",
    MessageIcon::Information, "Tirasol 2.0 Help"};

}  // namespace

Window::Window(Navigation& navigation, MessageBoxes& messages) : ProgramWindow(navigation, messages, design, controls) {
    setObjectName("Form1");

    // Only the window's own background: the controls inherit it unless their
    // row gives one (the white frame).
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(lightYellow.red, lightYellow.green, lightYellow.blue));
    setPalette(yellow);
    setAutoFillBackground(true);

    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &Window::onCommand1Clicked);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Window::onCommand2Clicked);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &Window::onCommand3Clicked);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &Window::onCommand4Clicked);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &Window::onCommand5Clicked);
    connect(control<QPushButton>("Command6"), &QPushButton::clicked, this, &Window::onCommand6Clicked);

    control("Command1")->setFocus();
}

void Window::openInsteadOfMenu(WindowId id) {
    navigation().hideWindow(WindowId::Form1);
    navigation().showWindow(id);
}

void Window::onCommand1Clicked() { openInsteadOfMenu(WindowId::latlongtoutm); }
void Window::onCommand2Clicked() { openInsteadOfMenu(WindowId::utmtolatlong); }
void Window::onCommand3Clicked() { openInsteadOfMenu(WindowId::calculate); }
void Window::onCommand4Clicked() { openInsteadOfMenu(WindowId::frmAbout); }
void Window::onCommand5Clicked() { say(helpMessage); }
void Window::onCommand6Clicked() { navigation().endProgram(); }

void Window::frameClosed() { navigation().endProgram(); }

}  // namespace tirasol::Form1

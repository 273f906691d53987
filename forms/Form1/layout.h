// The main menu `Form1` as data: its design, its controls and its help.
#pragma once

#include "forms/common/layout.h"
#include "forms/common/message.h"

namespace tirasol::Form1 {

inline constexpr FontStyle arial675{"Arial", 6.75, false};
inline constexpr Rgb lightYellow{255, 255, 192};
// The system window colour, which the frame and its label show against the
// yellow of the window.
inline constexpr Rgb windowWhite{255, 255, 255};

inline constexpr WindowDesign design{
    .name = "Form1",
    .title = "Tirasol ver 2.03  (Equipo Tirasol, 2002)",
    .client = {3525, 2115, 7095, 4110},
    .centred = false,
    .icon = globeIcon,
    .font = &arial9,
    .fixedDialogFrame = true,
    .background = &lightYellow,
};

// clang-format off
inline constexpr ControlRow controls[] = {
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

// The buttons by the window they open or what they do.
inline constexpr const char* latLongToUtmButton = "Command1";
inline constexpr const char* utmToLatLongButton = "Command2";
inline constexpr const char* distanciaButton = "Command3";
inline constexpr const char* acercaDeButton = "Command4";
inline constexpr const char* ayudaButton = "Command5";
inline constexpr const char* salirButton = "Command6";

inline constexpr Message helpMessage{
    "Seleccione una de las opciones que aparecen en esta pantalla haciendo 'click' en el botón apropiado",
    MessageIcon::Information, "Tirasol 2.0 Help"};

}  // namespace tirasol::Form1

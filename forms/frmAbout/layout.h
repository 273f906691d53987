// The About window `frmAbout` as data: its design and its controls.
#pragma once

#include "forms/common/layout.h"

namespace tirasol::frmAbout {

inline constexpr FontStyle arial12Bold{"Arial", 12, true};
inline constexpr Rgb black{0, 0, 0};

// Enter presses "OK" unless the focus is on "Info Sistema", which then
// answers Enter itself; Esc presses "OK".
inline constexpr WindowDesign design{.name = "frmAbout",
                                     .title = "Acerca de Tirasol ver 2.03",
                                     .client = {3255, 2355, 6960, 4455},
                                     .icon = globeIcon,
                                     .fixedDialogFrame = true,
                                     .defaultButton = "cmdOK",
                                     .cancelButton = "cmdOK"};

inline constexpr ControlRow controls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .text = "Tirasol 2.03",
     .at = {3360, 120, 1815, 375}, .font = &arial12Bold, .align = Align::Centre, .colour = &darkBlue},
    {.name = "Image1", .kind = ControlKind::Picture,
     .at = {120, 480, 2250, 1815}, .accessibleName = "Emblema de percepción remota",
     .picture = "assets/emblem.png"},
    {.name = "Label4", .kind = ControlKind::Label,
     .text = "Programa para la Transformación de Coordenadas Geográficas, Versión 2.03",
     .at = {2520, 480, 3495, 375}, .font = &msSansSerifBold, .align = Align::Centre, .wordWrap = true},
    {.name = "lblDescription", .kind = ControlKind::Label,
     .text = "Este programa fue desarrollado con fines educativos solamente. "
             "Sirve como material didáctico en un curso de posgrado de geodesia.",
     .at = {2520, 1200, 4035, 1170}, .colour = &black, .wordWrap = true},
    {.name = "Label5", .kind = ControlKind::Label, .text = "Otoño, 2002",
     .at = {5520, 2280, 975, 255}, .align = Align::Right},
    {.name = "Label7", .kind = ControlKind::Label, .text = "Departamento de Geodesia (material didáctico)",
     .at = {360, 2400, 2055, 375}, .align = Align::Centre, .colour = &maroon, .wordWrap = true},
    {.name = "Label3", .kind = ControlKind::Label, .text = "Equipo de Tirasol",
     .at = {3840, 2640, 2415, 255}, .font = &arial9Bold, .colour = &darkBlue},
    {.name = "Label6", .kind = ControlKind::Label, .text = "tirasol@example.org",
     .at = {3720, 2880, 2415, 255}, .font = &arial9, .align = Align::Right, .colour = &darkBlue},
    {.name = "Line1", .kind = ControlKind::Line,
     .at = {120, 3240, 6720, 15}, .colour = &grey},
    {.name = "lblDisclaimer", .kind = ControlKind::Label, .text = "Nota:",
     .at = {600, 3360, 990, 225}, .font = &msSansSerifBold, .colour = &black},
    {.name = "Label2", .kind = ControlKind::Label,
     .text = "Las coordenadas calculadas por este programa son válidas para el Datum horizontal "
             "denominado NAD27 considerando el elipsoide de Clarke 1866.",
     .at = {600, 3600, 3975, 615}, .wordWrap = true},
    {.name = "cmdOK", .kind = ControlKind::Button, .text = "OK",
     .at = {4920, 3360, 1260, 345}, .tab = 0},
    {.name = "cmdSysInfo", .kind = ControlKind::Button, .text = "Info  &Sistema ",
     .at = {4920, 3840, 1245, 345}, .tab = 1},
};

inline constexpr const char* okButton = "cmdOK";
inline constexpr const char* sysInfoButton = "cmdSysInfo";

}  // namespace tirasol::frmAbout

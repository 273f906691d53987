// The UTM zone map `utmzone` as data: its design and its controls.
#pragma once

#include "forms/common/layout.h"

namespace tirasol::utmzone {

// Describes the utmzone window as constant data: a bold font style, the window's design and a
// table of its three controls. The design is centred, has a fixed dialog frame, and uses the
// shared icon and default font. The bold font goes to Frame1, and the map picture names Frame1 as
// its parent. okButton names Command1, the OK button.
inline constexpr FontStyle msSansSerif975Bold{"MS Sans Serif", 9.75, true};

inline constexpr WindowDesign design{
    .name = "utmzone",
    .title = "Zonas UTM ",
    .client = {0, 0, 7725, 6375},
    .centred = true,
    .icon = globeIcon,
    .font = &msSansSerif,
    .fixedDialogFrame = true,
};

// clang-format off
inline constexpr ControlRow controls[] = {
    {.name = "Frame1",   .kind = ControlKind::Frame,   .text = "Zonas UTM para la República Mexicana",
     .at = {360, 240, 6735, 5295}, .font = &msSansSerif975Bold, .colour = &darkBlue, .tab = 1},
    {.name = "Image1",   .kind = ControlKind::Picture, .parent = "Frame1", .at = {360, 480, 6000, 4395},
     .accessibleName = "Mapa de la República Mexicana con las zonas UTM 11 a 16 y sus meridianos, de 114° a 90° oeste",
     .picture = "assets/utm-zones.png"},
    {.name = "Command1", .kind = ControlKind::Button,  .text = "OK", .at = {3120, 5760, 1455, 375}, .tab = 0},
};
// clang-format on

inline constexpr const char* okButton = "Command1";

}  // namespace tirasol::utmzone

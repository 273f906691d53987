// The UTM-to-geographic window `utmtolatlong` as data: its design, its
// controls, the zones of its list and its help.
#pragma once

#include "forms/common/layout.h"
#include "forms/common/message.h"

namespace tirasol::utmtolatlong {

// No default button: Enter typed in a field presses nothing, Enter on a
// focused button presses it.
inline constexpr WindowDesign design{.name = "utmtolatlong",
                                     .title = "Conversión de UTM a Lat/Long",
                                     .client = {0, 0, 9345, 4500},
                                     .centred = true,
                                     .icon = globeIcon,
                                     .enterOnlyOnFocusedButton = true};

// Three blanks before the digits; textToNumber skips them.
inline constexpr const char* zoneItems[] = {"   10", "   11", "   12", "   13", "   14", "   15", "   16", "   17", "   18"};

using enum ControlKind;

// Labels, frames and the picture take no focus (tab -1); the fields and
// buttons keep their places in the focus order.
inline constexpr ControlRow controls[] = {
    {.name = "Picture1", .kind = Picture, .at = {4080, 1440, 495, 495}, .picture = "assets/arrow.png"},
    {.name = "Command2", .kind = Button, .text = "Calcular", .at = {1680, 3600, 1575, 495}, .font = &arial9Bold,
     .tab = 24},
    {.name = "Command5", .kind = Button, .text = "Reset", .at = {3960, 3600, 1335, 375}, .tab = 10},
    {.name = "Command4", .kind = Button, .text = "Menú Princ.", .at = {7320, 3600, 1335, 375}, .tab = 12},
    {.name = "Command3", .kind = Button, .text = "Ayuda", .at = {5640, 3600, 1335, 375}, .tab = 11},
    {.name = "Frame2", .kind = Frame, .text = "Coordenadas de entrada (UTM)", .at = {360, 360, 3615, 2775},
     .font = &msSansSerifBold, .colour = &blue},
    {.name = "Command1", .kind = Button, .parent = "Frame2", .text = "Ayuda para zona UTM",
     .at = {840, 2160, 2175, 375}, .tab = 27},
    {.name = "Combo1", .kind = DropDownList, .parent = "Frame2", .at = {1440, 1680, 1215, 315}, .tab = 9,
     .accessibleName = "Zona UTM", .items = zoneItems},
    {.name = "Text5", .kind = TextBox, .parent = "Frame2", .text = "0.0000", .at = {1320, 1080, 1455, 285}, .tab = 8,
     .accessibleName = "Norte (metros)"},
    {.name = "Text4", .kind = TextBox, .parent = "Frame2", .text = "0.0000", .at = {1320, 600, 1455, 285}, .tab = 7,
     .accessibleName = "Este (metros)"},
    {.name = "Label15", .kind = Label, .parent = "Frame2", .text = "metros", .at = {2880, 1080, 495, 255}},
    {.name = "Label14", .kind = Label, .parent = "Frame2", .text = "metros", .at = {2880, 600, 615, 255}},
    {.name = "Label6", .kind = Label, .parent = "Frame2", .text = "zona UTM", .at = {240, 1680, 1095, 255},
     .font = &msSansSerifBold, .align = Align::Right},
    {.name = "Label5", .kind = Label, .parent = "Frame2", .text = "Norte", .at = {240, 1080, 975, 255},
     .font = &msSansSerifBold, .align = Align::Right},
    {.name = "Label4", .kind = Label, .parent = "Frame2", .text = "Este", .at = {480, 600, 735, 255},
     .font = &msSansSerifBold, .align = Align::Right},
    {.name = "Frame1", .kind = Frame, .text = "Coordenadas de salida (Latitud / Longitud)",
     .at = {4680, 840, 4215, 2295}, .font = &msSansSerifBold, .colour = &darkRed},
    {.name = "Text9", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {3000, 1320, 855, 315}, .tab = 6,
     .accessibleName = "Longitud, segundos"},
    {.name = "Text8", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {2040, 1320, 855, 315}, .tab = 5,
     .accessibleName = "Longitud, minutos"},
    {.name = "Text7", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {1200, 1320, 615, 315}, .tab = 4,
     .accessibleName = "Longitud, grados"},
    {.name = "Text3", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {3000, 600, 855, 315}, .tab = 3,
     .accessibleName = "Latitud, segundos"},
    {.name = "Text2", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {2040, 600, 855, 315}, .tab = 2,
     .accessibleName = "Latitud, minutos"},
    {.name = "Text1", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {1200, 600, 615, 315}, .tab = 1,
     .accessibleName = "Latitud, grados"},
    {.name = "Label8", .kind = Label, .parent = "Frame1", .text = "Longitud", .at = {120, 1320, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Label7", .kind = Label, .parent = "Frame1", .text = "Latitud", .at = {120, 720, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Label3", .kind = Label, .parent = "Frame1", .text = "Segundos", .at = {3000, 360, 975, 255},
     .align = Align::Centre},
    {.name = "Label2", .kind = Label, .parent = "Frame1", .text = "Minutos", .at = {2040, 360, 735, 255},
     .align = Align::Centre},
    {.name = "Label1", .kind = Label, .parent = "Frame1", .text = "Grados", .at = {1080, 360, 855, 255},
     .align = Align::Centre},
    {.name = "Frame3", .kind = Frame, .at = {360, 3240, 8535, 1095}},
    // In the button row's frame, left of "Calcular"; last in the focus order.
    {.name = "Command6", .kind = Button, .text = "&Ver el cálculo", .at = {465, 3600, 1110, 375}, .tab = 28},
};

// The controls by what they hold and do.
inline constexpr const char* eastingField = "Text4";
inline constexpr const char* northingField = "Text5";
inline constexpr const char* zoneList = "Combo1";
inline constexpr const char* latitudeFields[] = {"Text1", "Text2", "Text3"};  // degrees, minutes, seconds
inline constexpr const char* longitudeFields[] = {"Text7", "Text8", "Text9"};

inline constexpr WorkButtons buttons{
    .calcular = "Command2",
    .reset = "Command5",
    .ayuda = "Command3",
    .menu = "Command4",
    .zoneMap = "Command1",
    .verCalculo = "Command6",
};

inline constexpr Message helpMessage{
    "Introduzca las coordenadas UTM en los campos apropiados, seleccione una zona UTM y haga click en el botón "
    "Calcular",
    MessageIcon::Information, "Ayuda UTM a Lat/Long"};

}  // namespace tirasol::utmtolatlong

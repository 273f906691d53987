// The distance and azimuth window `calculate` as data: its design, its
// controls and its help.
#pragma once

#include "forms/common/layout.h"
#include "forms/common/message.h"

namespace tirasol::calculate {

// No default button: Enter typed in a field presses nothing, Enter on a
// focused button presses it.
inline constexpr WindowDesign design{.name = "calculate",
                                     .title = "Cálculo de Distancias",
                                     .client = {1035, 1920, 9780, 5310},
                                     .icon = "assets/rulers",
                                     .enterOnlyOnFocusedButton = true};

using enum ControlKind;

// Labels, frames and the rectangle take no focus (tab -1). The result fields
// are read-only, since nothing reads them back, but keep their focus places so
// that a keyboard or screen-reader user can reach and copy the results.
inline constexpr ControlRow controls[] = {
    {.name = "Frame2", .kind = Frame, .text = "Segunda Estación", .at = {5040, 360, 4215, 2055},
     .font = &msSansSerifBold, .colour = &blue},
    {.name = "Text12", .kind = TextBox, .parent = "Frame2", .text = "00", .at = {3120, 1320, 855, 285}, .tab = 12,
     .accessibleName = "Segunda estación, longitud, segundos"},
    {.name = "Text11", .kind = TextBox, .parent = "Frame2", .text = "00", .at = {2160, 1320, 855, 285}, .tab = 11,
     .accessibleName = "Segunda estación, longitud, minutos"},
    {.name = "Text10", .kind = TextBox, .parent = "Frame2", .text = "00", .at = {1320, 1320, 615, 285}, .tab = 10,
     .accessibleName = "Segunda estación, longitud, grados (negativo)"},
    {.name = "Text9", .kind = TextBox, .parent = "Frame2", .text = "00", .at = {3120, 600, 855, 285}, .tab = 9,
     .accessibleName = "Segunda estación, latitud, segundos"},
    {.name = "Text8", .kind = TextBox, .parent = "Frame2", .text = "00", .at = {2160, 600, 855, 285}, .tab = 8,
     .accessibleName = "Segunda estación, latitud, minutos"},
    {.name = "Text7", .kind = TextBox, .parent = "Frame2", .text = "00", .at = {1320, 600, 615, 285}, .tab = 7,
     .accessibleName = "Segunda estación, latitud, grados"},
    {.name = "Label18", .kind = Label, .parent = "Frame2", .text = "Segundos", .at = {3240, 360, 855, 255}},
    {.name = "Label17", .kind = Label, .parent = "Frame2", .text = "Minutos", .at = {2280, 360, 615, 255}},
    {.name = "Label16", .kind = Label, .parent = "Frame2", .text = "Grados", .at = {1320, 360, 615, 255}},
    {.name = "Label14", .kind = Label, .parent = "Frame2", .text = "(negativo)", .at = {1200, 1680, 735, 255},
     .align = Align::Centre},
    {.name = "Label7", .kind = Label, .parent = "Frame2", .text = "Longitud", .at = {240, 1320, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Label6", .kind = Label, .parent = "Frame2", .text = "Latitud", .at = {240, 600, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Frame1", .kind = Frame, .text = "Primera Estación", .at = {480, 360, 4215, 2055},
     .font = &msSansSerifBold, .colour = &blue},
    {.name = "Text6", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {3240, 1320, 855, 285}, .tab = 6,
     .accessibleName = "Primera estación, longitud, segundos"},
    {.name = "Text5", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {2280, 1320, 855, 285}, .tab = 5,
     .accessibleName = "Primera estación, longitud, minutos"},
    {.name = "Text4", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {1440, 1320, 615, 285}, .tab = 4,
     .accessibleName = "Primera estación, longitud, grados (negativo)"},
    {.name = "Text1", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {1440, 600, 615, 285}, .tab = 1,
     .accessibleName = "Primera estación, latitud, grados"},
    {.name = "Text2", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {2280, 600, 855, 285}, .tab = 2,
     .accessibleName = "Primera estación, latitud, minutos"},
    {.name = "Text3", .kind = TextBox, .parent = "Frame1", .text = "00", .at = {3240, 600, 855, 285}, .tab = 3,
     .accessibleName = "Primera estación, latitud, segundos"},
    {.name = "Label13", .kind = Label, .parent = "Frame1", .text = "(negativo)", .at = {1320, 1680, 855, 255},
     .align = Align::Centre},
    {.name = "Label5", .kind = Label, .parent = "Frame1", .text = "Longitud", .at = {360, 1320, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Label4", .kind = Label, .parent = "Frame1", .text = "Latitud", .at = {480, 600, 735, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Label1", .kind = Label, .parent = "Frame1", .text = "Grados", .at = {1440, 360, 615, 255},
     .align = Align::Centre},
    {.name = "Label2", .kind = Label, .parent = "Frame1", .text = "Minutos", .at = {2400, 360, 615, 255},
     .align = Align::Centre},
    {.name = "Label3", .kind = Label, .parent = "Frame1", .text = "Segundos", .at = {3240, 360, 735, 255},
     .align = Align::Centre},
    {.name = "Command3", .kind = Button, .text = "Regresar", .at = {7680, 4200, 1215, 375}, .tab = 13},
    {.name = "Command1", .kind = Button, .text = "Calcular", .at = {2160, 4200, 1575, 375}, .font = &arial9Bold,
     .tab = 0},
    {.name = "Frame3", .kind = Frame, .text = "Resultados", .at = {480, 2640, 8775, 2055}, .font = &msSansSerifBold,
     .colour = &darkRed},
    {.name = "Option2", .kind = OptionButton, .parent = "Frame3", .text = "Clarke 1866", .at = {4320, 1200, 1575, 255},
     .tab = 39},
    {.name = "Option1", .kind = OptionButton, .parent = "Frame3", .text = "WGS84 / GRS80", .at = {4320, 840, 1575, 255},
     .tab = 38, .checked = true},
    {.name = "Text13", .kind = TextBox, .parent = "Frame3", .text = "0.0000", .at = {1560, 360, 1575, 285},
     .readOnly = true, .tab = 33, .accessibleName = "Distancia (km)"},
    {.name = "Text14", .kind = TextBox, .parent = "Frame3", .text = "0.0000", .at = {1560, 960, 1575, 285},
     .readOnly = true, .tab = 32, .accessibleName = "Azimut (grados)"},
    {.name = "Command4", .kind = Button, .parent = "Frame3", .text = "Reset", .at = {7200, 360, 1215, 375}, .tab = 31},
    {.name = "Command2", .kind = Button, .parent = "Frame3", .text = "Información", .at = {7200, 960, 1215, 375},
     .tab = 30},
    {.name = "Label12", .kind = Label, .parent = "Frame3", .text = "Elipsoide", .at = {4200, 360, 1695, 255},
     .font = &msSansSerifBold, .colour = &maroon},
    {.name = "Shape1", .kind = Rectangle, .parent = "Frame3", .at = {4200, 720, 1935, 975}},
    {.name = "Label8", .kind = Label, .parent = "Frame3", .text = "Distancia =", .at = {360, 360, 1095, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Label9", .kind = Label, .parent = "Frame3", .text = "Azimuth =", .at = {120, 960, 1335, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Label10", .kind = Label, .parent = "Frame3", .text = "km", .at = {3240, 360, 375, 255}},
    {.name = "Label11", .kind = Label, .parent = "Frame3", .text = "grados", .at = {3240, 960, 615, 255}},
    {.name = "Label15", .kind = Label, .text = "Tirasol 2.03 · material didáctico de geodesia",
     .at = {240, 4920, 4095, 255}, .align = Align::Centre, .colour = &navy},
    // Below "Regresar", under the results frame; last in the focus order.
    {.name = "Command5", .kind = Button, .text = "&Ver el cálculo", .at = {7680, 4860, 1215, 375}, .tab = 40},
};

// The controls by what they hold and do.
inline constexpr const char* stationFields[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",
                                               "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};
inline constexpr const char* distanceField = "Text13";
inline constexpr const char* azimuthField = "Text14";
inline constexpr const char* wgs84Option = "Option1";  // else Clarke 1866, Option2

// "Información" is its help, "Regresar" its way back to the menu; it has no
// zone map.
inline constexpr WorkButtons buttons{
    .calcular = "Command1",
    .reset = "Command4",
    .ayuda = "Command2",
    .menu = "Command3",
    .zoneMap = nullptr,
    .verCalculo = "Command5",
};

inline constexpr Message helpMessage{"El cálculo de la distancia sólo se verifica para Latitud N y Longitud W",
                                     MessageIcon::Information, "Ayuda: cálculo de distancias"};

}  // namespace tirasol::calculate

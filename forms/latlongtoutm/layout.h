// The geographic-to-UTM window `latlongtoutm` as data: its design, its
// controls, the zones of its list and its help.
#pragma once

#include "forms/common/layout.h"
#include "forms/common/message.h"

namespace tirasol::latlongtoutm {

inline constexpr WindowDesign design{
    .name = "latlongtoutm",
    .title = "Conversión: de Latitud/Longitud a UTM",
    .client = {0, 0, 9390, 4245},
    .centred = true,
    .icon = globeIcon,
    .font = &msSansSerif,
    .defaultButton = "Command1",
};

// The blank run after "introducirse" is what breaks the note into its two
// lines at the label's width.
inline constexpr const char* noteFirstLine = "Nota: La longitud para el Oeste (W) debe introducirse";
inline constexpr const char* note =
    "Nota: La longitud para el Oeste (W) debe introducirse             como negativo. e.g.  104° W = -104";

// Two blanks before the digits; textToNumber skips them.
inline constexpr const char* zoneItems[] = {"  10", "  11", "  12", "  13", "  14", "  15", "  16", "  17", "  18"};

// clang-format off
inline constexpr ControlRow controls[] = {
    {.name = "Frame1",   .kind = ControlKind::Frame,   .text = "Coordenadas de entrada (Latitud / Longitud)",
     .at = {360, 240, 4215, 2655}, .font = &msSansSerifBold, .colour = &blue},
    {.name = "Label1",   .kind = ControlKind::Label,   .parent = "Frame1", .text = "Grados",   .at = {1080, 360, 855, 255}, .align = Align::Centre},
    {.name = "Label2",   .kind = ControlKind::Label,   .parent = "Frame1", .text = "Minutos",  .at = {2040, 360, 735, 255}, .align = Align::Centre},
    {.name = "Label3",   .kind = ControlKind::Label,   .parent = "Frame1", .text = "Segundos", .at = {3000, 360, 855, 255}, .align = Align::Centre},
    {.name = "Label7",   .kind = ControlKind::Label,   .parent = "Frame1", .text = "Latitud",  .at = {120, 720, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Text1",    .kind = ControlKind::TextBox, .parent = "Frame1", .text = "00", .at = {1200, 600, 615, 315},
     .tab = 0, .accessibleName = "Latitud, grados"},
    {.name = "Text2",    .kind = ControlKind::TextBox, .parent = "Frame1", .text = "00", .at = {1920, 600, 975, 315},
     .tab = 1, .accessibleName = "Latitud, minutos"},
    {.name = "Text3",    .kind = ControlKind::TextBox, .parent = "Frame1", .text = "00", .at = {3000, 600, 975, 315},
     .tab = 2, .accessibleName = "Latitud, segundos"},
    {.name = "Label8",   .kind = ControlKind::Label,   .parent = "Frame1", .text = "Longitud", .at = {120, 1440, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Text7",    .kind = ControlKind::TextBox, .parent = "Frame1", .text = "00", .at = {1200, 1320, 615, 315},
     .tab = 3, .accessibleName = "Longitud, grados (Oeste negativo)"},
    {.name = "Text8",    .kind = ControlKind::TextBox, .parent = "Frame1", .text = "00", .at = {1920, 1320, 975, 315},
     .tab = 4, .accessibleName = "Longitud, minutos"},
    {.name = "Text9",    .kind = ControlKind::TextBox, .parent = "Frame1", .text = "00", .at = {3000, 1320, 975, 315},
     .tab = 5, .accessibleName = "Longitud, segundos"},
    {.name = "Label9",   .kind = ControlKind::Label,   .parent = "Frame1", .text = note, .at = {120, 1920, 3855, 495},
     .colour = &darkBlue, .wordWrap = true},
    {.name = "Picture1", .kind = ControlKind::Picture, .at = {4680, 1320, 615, 495}, .picture = "assets/arrow.png"},
    {.name = "Frame2",   .kind = ControlKind::Frame,   .text = "Coordenadas de salida (UTM)", .at = {5400, 240, 3615, 2655},
     .font = &msSansSerifBold, .colour = &darkRed},
    {.name = "Label4",   .kind = ControlKind::Label,   .parent = "Frame2", .text = "Este",   .at = {480, 600, 735, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Text4",    .kind = ControlKind::TextBox, .parent = "Frame2", .text = "0.0000", .at = {1320, 600, 1455, 285},
     .readOnly = true, .tab = 6, .accessibleName = "Este (metros)"},
    {.name = "Label14",  .kind = ControlKind::Label,   .parent = "Frame2", .text = "metros", .at = {2880, 600, 615, 255}},
    {.name = "Label5",   .kind = ControlKind::Label,   .parent = "Frame2", .text = "Norte",  .at = {360, 1080, 855, 255},
     .font = &arial9Bold, .align = Align::Right},
    {.name = "Text5",    .kind = ControlKind::TextBox, .parent = "Frame2", .text = "0.0000", .at = {1320, 1080, 1455, 285},
     .readOnly = true, .tab = 7, .accessibleName = "Norte (metros)"},
    {.name = "Label15",  .kind = ControlKind::Label,   .parent = "Frame2", .text = "metros", .at = {2880, 1080, 495, 255}},
    {.name = "Label6",   .kind = ControlKind::Label,   .parent = "Frame2", .text = " Zona UTM", .at = {240, 1680, 975, 255},
     .font = &msSansSerifBold, .align = Align::Right},
    {.name = "Combo1",   .kind = ControlKind::DropDownList, .parent = "Frame2", .at = {1320, 1680, 1095, 315},
     .tab = 8, .accessibleName = "Zona UTM", .items = zoneItems},
    {.name = "Command2", .kind = ControlKind::Button,  .parent = "Frame2", .text = "Ayuda para zona UTM",
     .at = {960, 2160, 1815, 375}, .tab = 13},
    {.name = "Frame3",   .kind = ControlKind::Frame,   .at = {360, 3120, 8655, 975}},
    {.name = "Command1", .kind = ControlKind::Button,  .text = "Calcular",    .at = {1560, 3480, 1455, 495},
     .font = &arial9Bold, .tab = 12},
    {.name = "Command5", .kind = ControlKind::Button,  .text = "Reset",       .at = {3960, 3480, 1455, 375}, .tab = 9},
    {.name = "Command3", .kind = ControlKind::Button,  .text = "Ayuda",       .at = {5640, 3480, 1455, 375}, .tab = 10},
    {.name = "Command4", .kind = ControlKind::Button,  .text = "Menú Princ.", .at = {7320, 3480, 1455, 375}, .tab = 11},
    // In the button row's frame, left of "Calcular", where the window has 1200 twips (80 pixels) to spare: the
    // caption takes 66 pixels in Liberation Sans 8.25 pt. Last in the focus order.
    {.name = "Command6", .kind = ControlKind::Button,  .text = "&Ver el cálculo", .at = {405, 3480, 1110, 375},
     .tab = 14},
};
// clang-format on

// The controls by what they hold and do.
inline constexpr const char* latitudeFields[] = {"Text1", "Text2", "Text3"};  // degrees, minutes, seconds
inline constexpr const char* longitudeFields[] = {"Text7", "Text8", "Text9"};
inline constexpr const char* eastingField = "Text4";
inline constexpr const char* northingField = "Text5";
inline constexpr const char* zoneList = "Combo1";
inline constexpr const char* noteLabel = "Label9";

inline constexpr WorkButtons buttons{
    .calcular = "Command1",
    .reset = "Command5",
    .ayuda = "Command3",
    .menu = "Command4",
    .zoneMap = "Command2",
    .verCalculo = "Command6",
};

inline constexpr Message helpMessage{
    "Para transformar las coordenadas de Latitud /Longitud a UTM solo teclee las coordenadas geográficas en los "
    "campos correspondientes y seleccione una zona UTM, posteriormente haga 'click' en el botón calcular",
    MessageIcon::Information, "Conversión de Lat/Long a UTM"};

}  // namespace tirasol::latlongtoutm

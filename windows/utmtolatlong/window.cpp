#include "windows/utmtolatlong/window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <variant>

#include "windows/utmtolatlong/calcular.h"
#include "windows/utmtolatlong/explanation.h"

namespace tirasol::utmtolatlong {
namespace {

constexpr WindowDesign design{
    .title = "Conversión de UTM a Lat/Long", .client = {0, 0, 9345, 4500}, .centred = true, .icon = globeIcon};

using enum ControlKind;

// Labels, frames and the picture take no focus (tab -1); the fields and
// buttons keep their places in the focus order.
constexpr ControlSpec controls[] = {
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
     .accessibleName = "Zona UTM"},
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

// Three blanks before the digits; textToNumber skips them.
constexpr const char* zoneItems[] = {"   10", "   11", "   12", "   13", "   14", "   15", "   16", "   17", "   18"};

[[nodiscard]] std::string textOf(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

Window::Window(Navigation& navigation, MessageBoxes& messages)
    : ProgramWindow(navigation, messages, design, controls),
      working_(*this, *control<QPushButton>("Command6"), messageBoxes()) {
    setObjectName("utmtolatlong");
    // No default button: a dialog would otherwise make the first button in
    // the focus order answer Enter typed in a field. Enter on a focused
    // button still presses it (ProgramWindow::keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Window::onCommand2Clicked);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &Window::onCommand5Clicked);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &Window::onCommand3Clicked);
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &Window::onCommand1Clicked);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &Window::onCommand4Clicked);
    connect(control<QPushButton>("Command6"), &QPushButton::clicked, this, &Window::onCommand6Clicked);

    control("Text1")->setFocus();
}

void Window::load() {
    auto* zones = control<QComboBox>("Combo1");
    for (const char* item : zoneItems) zones->addItem(QString::fromLatin1(item));
    // No zone until the user picks one: the list's text stays empty.
    zones->setCurrentIndex(-1);
}

void Window::frameClosed() { onCommand4Clicked(); }

void Window::onCommand2Clicked() {
    const std::string easting = textOf(control<QLineEdit>("Text4"));
    const std::string northing = textOf(control<QLineEdit>("Text5"));
    const std::string zone = control<QComboBox>("Combo1")->currentText().toStdString();

    const auto outcome = calcular({easting, northing, zone});
    if (const auto* message = std::get_if<Message>(&outcome)) {
        working_.withdrawn();
        say(*message);
        return;
    }
    const auto& results = std::get<Results>(outcome);
    const std::pair<const char*, const std::string*> writes[] = {
        {"Text1", &results.text1}, {"Text2", &results.text2}, {"Text3", &results.text3},
        {"Text7", &results.text7}, {"Text8", &results.text8}, {"Text9", &results.text9},
    };
    for (const auto& [name, text] : writes) control<QLineEdit>(name)->setText(QString::fromStdString(*text));
    working_.calculated([easting, northing, zone] { return explain({easting, northing, zone}); });
}

void Window::onCommand5Clicked() {
    for (const char* name : {"Text1", "Text2", "Text3", "Text7", "Text8", "Text9"}) {
        control<QLineEdit>(name)->setText(QStringLiteral("00"));
    }
    for (const char* name : {"Text4", "Text5"}) control<QLineEdit>(name)->setText(QStringLiteral("0.0000"));
    working_.withdrawn();
}

void Window::onCommand3Clicked() {
    say({"Introduzca las coordenadas UTM en los campos apropiados, seleccione una zona UTM y haga click en el botón "
         "Calcular",
         MessageIcon::Information, "Ayuda UTM a Lat/Long"});
}

void Window::onCommand1Clicked() { navigation().showWindow(WindowId::utmzone); }

void Window::onCommand4Clicked() {
    navigation().unloadWindow(WindowId::utmtolatlong);
    navigation().showWindow(WindowId::Form1);
}

void Window::onCommand6Clicked() { working_.open(); }

}  // namespace tirasol::utmtolatlong

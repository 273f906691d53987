#include "windows/latlongtoutm/window.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <array>
#include <string>
#include <variant>

#include "windows/latlongtoutm/calcular.h"
#include "windows/latlongtoutm/explanation.h"

namespace tirasol::latlongtoutm {
namespace {

constexpr WindowDesign design{
    .title = "Conversión: de Latitud/Longitud a UTM",
    .client = {0, 0, 9390, 4245},
    .centred = true,
    .icon = globeIcon,
    .font = &msSansSerif,
};

// The blank run after "introducirse" is what breaks the note into its two
// lines at the label's width.
constexpr const char* noteFirstLine = "Nota: La longitud para el Oeste (W) debe introducirse";
constexpr const char* note =
    "Nota: La longitud para el Oeste (W) debe introducirse             como negativo. e.g.  104° W = -104";

// clang-format off
constexpr ControlSpec controls[] = {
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
     .tab = 8, .accessibleName = "Zona UTM"},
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

constexpr const char* angleFields[] = {"Text1", "Text2", "Text3", "Text7", "Text8", "Text9"};
constexpr const char* zones[] = {"  10", "  11", "  12", "  13", "  14", "  15", "  16", "  17", "  18"};

constexpr Message helpMessage{
    "Para transformar las coordenadas de Latitud /Longitud a UTM solo teclee las coordenadas geográficas en los "
    "campos correspondientes y seleccione una zona UTM, posteriormente haga 'click' en el botón calcular",
    MessageIcon::Information, "Conversión de Lat/Long a UTM"};

// The note was laid out for a face in which its first line, up to the blank
// run, fits the label; Liberation Sans, the nearest face here, is about 3
// pixels wider and would push "introducirse" down to a second line and the
// rest to a third. Tightening the letters by the fraction of a pixel that
// is missing keeps the face, its size and the exact text, and the line again
// breaks in the blanks. Where the first line fits, nothing changes.
void fitNoteToTwoLines(QLabel* label) {
    const QString firstLine = QString::fromUtf8(noteFirstLine);
    QFont font = label->font();
    const qreal excess = QFontMetricsF(font).horizontalAdvance(firstLine) - label->contentsRect().width();
    if (excess <= 0) return;
    // Qt adds the spacing after every character, the last one included; the
    // margin keeps the line clear of rounding in the layout.
    constexpr qreal margin = 0.5;
    font.setLetterSpacing(QFont::AbsoluteSpacing, -(excess + margin) / static_cast<qreal>(firstLine.size()));
    label->setFont(font);
}

[[nodiscard]] char localeDecimalMark() {
    const char mark = QLocale().decimalPoint().at(0).toLatin1();
    return mark != 0 ? mark : '.';
}

}  // namespace

Window::Window(Navigation& navigation, MessageBoxes& messages)
    : ProgramWindow(navigation, messages, design, controls),
      working_(*this, *control<QPushButton>("Command6"), messageBoxes()) {
    setObjectName("latlongtoutm");
    fitNoteToTwoLines(control<QLabel>("Label9"));

    auto* calcular = control<QPushButton>("Command1");
    calcular->setDefault(true);
    connect(calcular, &QPushButton::clicked, this, &Window::onCommand1Clicked);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Window::onCommand2Clicked);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &Window::onCommand3Clicked);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &Window::onCommand4Clicked);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &Window::onCommand5Clicked);
    connect(control<QPushButton>("Command6"), &QPushButton::clicked, this, &Window::onCommand6Clicked);

    control("Text1")->setFocus();
}

void Window::load() {
    auto* zoneList = control<QComboBox>("Combo1");
    for (const char* zone : zones) zoneList->addItem(QString::fromLatin1(zone));
    zoneList->setCurrentIndex(-1);
}

void Window::onCommand1Clicked() {
    std::array<std::string, 6> angles;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        angles[i] = control<QLineEdit>(angleFields[i])->text().toStdString();
    }
    const std::string zone = control<QComboBox>("Combo1")->currentText().toStdString();

    const auto outcome =
        calcular({{angles[0], angles[1], angles[2]}, {angles[3], angles[4], angles[5]}, zone}, localeDecimalMark());
    if (const auto* message = std::get_if<Message>(&outcome)) {
        working_.withdrawn();
        say(*message);
        return;
    }
    const auto& results = std::get<Results>(outcome);
    control<QLineEdit>("Text4")->setText(QString::fromStdString(results.text4));
    control<QLineEdit>("Text5")->setText(QString::fromStdString(results.text5));
    working_.calculated([angles, zone] {
        return explain({{angles[0], angles[1], angles[2]}, {angles[3], angles[4], angles[5]}, zone});
    });
}

void Window::onCommand2Clicked() { navigation().showWindow(WindowId::utmzone); }

void Window::onCommand3Clicked() { say(helpMessage); }

void Window::onCommand4Clicked() {
    navigation().unloadWindow(WindowId::latlongtoutm);
    navigation().showWindow(WindowId::Form1);
}

void Window::onCommand5Clicked() {
    for (const char* field : angleFields) control<QLineEdit>(field)->setText(QStringLiteral("00"));
    control<QLineEdit>("Text4")->setText(QStringLiteral("0.0000"));
    control<QLineEdit>("Text5")->setText(QStringLiteral("0.0000"));
    working_.withdrawn();
}

void Window::onCommand6Clicked() { working_.open(); }

void Window::frameClosed() { onCommand4Clicked(); }

}  // namespace tirasol::latlongtoutm

// A window written as data: its design values and a table of its controls,
// in the twips of the window's design (1440 per inch; 15 twips are one pixel
// at 96 dots per inch). Plain data, so that anyone can check a window against
// its table line by line, and every face of the program (the Qt windows, the
// web page) draws the same window from the same table.
#pragma once

#include <span>

namespace tirasol {

enum class ControlKind { Frame, Label, TextBox, Button, DropDownList, Picture, OptionButton, Rectangle, Line };
enum class Align { Left, Right, Centre };

struct FontStyle {
    const char* family = nullptr;  // "MS Sans Serif", "Arial" or "Courier New"; the nearest face there is used
    double points = 0;
    bool bold = false;
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

inline constexpr FontStyle msSansSerif{"MS Sans Serif", 8.25, false};
inline constexpr FontStyle msSansSerifBold{"MS Sans Serif", 8.25, true};
inline constexpr FontStyle arial9{"Arial", 9, false};
inline constexpr FontStyle arial9Bold{"Arial", 9, true};
// Fixed-width, for columns of numbers whose digits must line up.
inline constexpr FontStyle courierNew{"Courier New", 8.25, false};

inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb darkBlue{0, 0, 192};
inline constexpr Rgb darkRed{192, 0, 0};
inline constexpr Rgb maroon{128, 0, 0};
inline constexpr Rgb navy{0, 0, 128};
inline constexpr Rgb grey{128, 128, 128};

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};

[[nodiscard]] constexpr int twipsToPixels(int twips) { return twips / 15; }

// One row of a window's control table.
struct ControlRow {
    const char* name = nullptr;  // the control's name, its handle in tests and its accessible description: "Text1"
    ControlKind kind = ControlKind::Label;
    const char* parent = nullptr;  // the enclosing frame's name, or nullptr for the window
    const char* text = "";         // caption or initial text, UTF-8 ("&" marks the next letter as access key)
    TwipRect at;                   // relative to the parent's top-left corner
    const FontStyle* font = nullptr;  // nullptr: the window's font
    Align align = Align::Left;
    const Rgb* colour = nullptr;      // text or caption colour; nullptr: the system colour
    const Rgb* background = nullptr;  // nullptr: the parent's
    bool readOnly = false;
    int tab = -1;                          // place in the focus order; -1 takes no focus
    const char* accessibleName = nullptr;  // what a screen reader says for a field
    const char* picture = nullptr;         // name of a built-in picture: "assets/arrow.png"
    bool scaled = false;                   // picture scaled to fill the box, else natural size
    bool wordWrap = false;
    bool checked = false;                  // an option button chosen from the start
    std::span<const char* const> items = {};  // a list's items, put in by the window's load handler
};

// The window itself.
struct WindowDesign {
    const char* name;             // the window's name: "latlongtoutm"
    const char* title;            // UTF-8
    TwipRect client;              // left and top: the client area's place on the screen; ignored when centred
    bool centred = false;         // placed in the centre of the screen when shown
    const char* icon = nullptr;   // picture name of the icon's sizes, without "-16.png": "assets/globe"
    const FontStyle* font = &msSansSerif;
    bool fixedDialogFrame = false;     // no resizing, no minimise or maximise
    const Rgb* background = nullptr;   // nullptr: the system's window colour
    const char* defaultButton = nullptr;  // pressed by Enter wherever the focus is
    const char* cancelButton = nullptr;   // pressed by Esc
    // Enter presses a button only where the button has the focus: typed in a
    // field it presses nothing.
    bool enterOnlyOnFocusedButton = false;
};

// The buttons of a work window by what they do; nullptr where it has none.
struct WorkButtons {
    const char* calcular;
    const char* reset;
    const char* ayuda;  // its help message ("Información" in the distance window)
    const char* menu;   // back to the main menu ("Regresar" in the distance window)
    const char* zoneMap;
    const char* verCalculo;
};

// The icon of every window but the distance window.
inline constexpr const char* globeIcon = "assets/globe";

}  // namespace tirasol

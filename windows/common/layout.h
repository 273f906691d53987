// A window's controls written as data, in the twips of the window's design
// (1440 per inch; 15 twips are one pixel at 96 dots per inch), and the one
// builder that turns such a table into widgets.
#pragma once

#include <QHash>
#include <QString>
#include <span>

class QWidget;
class QFont;

namespace tirasol {

enum class ControlKind { Frame, Label, TextBox, Button, DropDownList, Picture, OptionButton, Rectangle, Line };
enum class Align { Left, Right, Centre };

struct FontSpec {
    const char* family = nullptr;  // "MS Sans Serif", "Arial" or "Courier New"; the nearest face here is used
    double points = 0;
    bool bold = false;
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

inline constexpr FontSpec msSansSerif{"MS Sans Serif", 8.25, false};
inline constexpr FontSpec msSansSerifBold{"MS Sans Serif", 8.25, true};
inline constexpr FontSpec arial9{"Arial", 9, false};
inline constexpr FontSpec arial9Bold{"Arial", 9, true};
// Fixed-width, for columns of numbers whose digits must line up.
inline constexpr FontSpec courierNew{"Courier New", 8.25, false};

inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb darkBlue{0, 0, 192};
inline constexpr Rgb darkRed{192, 0, 0};
inline constexpr Rgb maroon{128, 0, 0};
inline constexpr Rgb navy{0, 0, 128};
inline constexpr Rgb grey{128, 128, 128};

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// One row of a window's control table.
struct ControlSpec {
    const char* name = nullptr;    // objectName and accessible description: "Text1"
    ControlKind kind = ControlKind::Label;
    const char* parent = nullptr;  // the enclosing frame's name, or nullptr for the window
    const char* text = "";         // caption or initial text, UTF-8 ("&" marks an access key)
    TwipRect at;                   // relative to the parent's top-left corner
    const FontSpec* font = nullptr;  // nullptr: the window's font
    Align align = Align::Left;
    const Rgb* colour = nullptr;     // text or caption colour; nullptr: the system colour
    const Rgb* background = nullptr;  // nullptr: the parent's
    bool readOnly = false;
    int tab = -1;                       // place in the focus order; -1 takes no focus
    const char* accessibleName = nullptr;  // what a screen reader says for a field
    const char* picture = nullptr;      // name of a built-in picture: "assets/arrow.png"
    bool scaled = false;                // picture scaled to fill the box, else natural size
    bool wordWrap = false;
};

[[nodiscard]] constexpr int twipsToPixels(int twips) { return twips / 15; }

// The nearest face of this machine for a font of the window designs.
[[nodiscard]] QFont designFont(const FontSpec& font);

// Creates the controls of `rows` in `window`, in table order, and sets the
// focus order from their tab places. Every control carries its name as object
// name and accessible description; fonts and colours are set on each control,
// so that a frame's bold blue caption does not spill onto its contents.
// Returns the controls by name.
QHash<QString, QWidget*> buildControls(QWidget* window, std::span<const ControlSpec> rows, const FontSpec& windowFont);

}  // namespace tirasol

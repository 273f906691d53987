// The one builder that turns a window's table of controls
// (forms/common/layout.h) into widgets.
#pragma once

#include <QHash>
#include <QString>
#include <span>

#include "forms/common/layout.h"

class QWidget;
class QFont;

namespace tirasol {

// The nearest face of this machine for a font of the window designs.
[[nodiscard]] QFont designFont(const FontStyle& font);

// Creates the controls of `rows` in `window`, in table order, and sets the
// focus order from their tab places. Every control carries its name as object
// name and accessible description; fonts and colours are set on each control,
// so that a frame's bold blue caption does not spill onto its contents.
// Returns the controls by name.
QHash<QString, QWidget*> buildControls(QWidget* window, std::span<const ControlRow> rows, const FontStyle& windowFont);

// The first control in the focus order that takes the keyboard focus (a
// frame or a picture in the order does not): where the focus starts.
[[nodiscard]] const char* firstFocus(std::span<const ControlRow> rows);

}  // namespace tirasol

#include "windows/latlongtoutm/window.h"

#include <QFontMetricsF>
#include <QLabel>

#include "forms/latlongtoutm/form.h"
#include "forms/latlongtoutm/layout.h"

namespace tirasol::latlongtoutm {
namespace {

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

}  // namespace

Window::Window(Navigation& navigation, MessageBoxes& messages)
    : WorkWindow(navigation, messages, WindowId::latlongtoutm, design, controls, form) {
    fitNoteToTwoLines(control<QLabel>(noteLabel));
}

}  // namespace tirasol::latlongtoutm

#include "windows/common/builder.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <vector>

#include "windows/common/pictures.h"

namespace tirasol {
namespace {

// MS Sans Serif and Arial are not on a Debian desktop; Liberation Sans has
// Arial's metrics and is the nearest to both, DejaVu Sans the fallback.
// Liberation Mono has Courier New's metrics.
[[nodiscard]] QString nearestFamily(const char* family) {
    const QString wanted = QString::fromLatin1(family);
    const QStringList candidates =
        wanted == QLatin1String("MS Sans Serif")
            ? QStringList{wanted, "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}
        : wanted == QLatin1String("Courier New") ? QStringList{wanted, "Liberation Mono", "DejaVu Sans Mono"}
                                                 : QStringList{wanted, "Liberation Sans", "DejaVu Sans"};
    // The installed families by their own names: hasFamily would also ask
    // fontconfig to resolve each missing name as an alias, which costs more
    // than the rest of building a window.
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate)) return candidate;
    }
    return wanted;
}

[[nodiscard]] Qt::Alignment alignment(Align align) {
    switch (align) {
        case Align::Right: return Qt::AlignRight | Qt::AlignTop;
        case Align::Centre: return Qt::AlignHCenter | Qt::AlignTop;
        case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

[[nodiscard]] QColor toColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QWidget* createControl(const ControlRow& row, QWidget* parent) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
        case ControlKind::Frame: return new QGroupBox(text, parent);
        case ControlKind::Label: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(alignment(row.align));
            label->setWordWrap(row.wordWrap);
            return label;
        }
        case ControlKind::TextBox: {
            auto* field = new QLineEdit(text, parent);
            field->setReadOnly(row.readOnly);
            // Any text of any length: the default limit of 32767 characters
            // would cut what the user typed.
            field->setMaxLength(std::numeric_limits<int>::max());
            return field;
        }
        case ControlKind::Button: return new QPushButton(text, parent);
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(parent);
            list->setEditable(false);
            return list;
        }
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            if (row.picture) picture->setPixmap(readPicture(QString::fromLatin1(row.picture)));
            picture->setScaledContents(row.scaled);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return picture;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(text, parent);
            option->setChecked(row.checked);
            return option;
        }
        case ControlKind::Rectangle: {
            auto* box = new QFrame(parent);
            box->setFrameShape(QFrame::Box);
            box->setLineWidth(1);
            return box;
        }
        case ControlKind::Line: {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::NoFrame);
            line->setAutoFillBackground(true);
            return line;
        }
    }
    return nullptr;
}

}  // namespace

const char* firstFocus(std::span<const ControlRow> rows) {
    const ControlRow* first = nullptr;
    for (const ControlRow& row : rows) {
        const bool takesFocus = row.kind != ControlKind::Frame && row.kind != ControlKind::Label &&
                                row.kind != ControlKind::Picture && row.kind != ControlKind::Rectangle &&
                                row.kind != ControlKind::Line;
        if (row.tab >= 0 && takesFocus && (first == nullptr || row.tab < first->tab)) first = &row;
    }
    return first ? first->name : nullptr;
}

QFont designFont(const FontStyle& font) {
    QFont face(nearestFamily(font.family));
    // Where no fixed-width face of the list is installed, fontconfig picks one.
    if (QLatin1String(font.family) == QLatin1String("Courier New")) face.setStyleHint(QFont::TypeWriter);
    face.setPointSizeF(font.points);
    face.setBold(font.bold);
    return face;
}

QHash<QString, QWidget*> buildControls(QWidget* window, std::span<const ControlRow> rows, const FontStyle& windowFont) {
    QHash<QString, QWidget*> controls;
    std::vector<std::pair<int, QWidget*>> focusOrder;
    const QPalette systemPalette = window->palette();
    for (const ControlRow& row : rows) {
        QWidget* parent = row.parent ? controls.value(QString::fromLatin1(row.parent)) : window;
        QWidget* control = createControl(row, parent);
        const QString name = QString::fromLatin1(row.name);
        control->setObjectName(name);
        control->setAccessibleDescription(name);
        if (row.accessibleName) control->setAccessibleName(QString::fromUtf8(row.accessibleName));

        const TwipRect& at = row.at;
        const int height = row.kind == ControlKind::Line ? 1 : twipsToPixels(at.height);
        control->setGeometry(twipsToPixels(at.left), twipsToPixels(at.top), twipsToPixels(at.width), height);
        control->setFont(designFont(row.font ? *row.font : windowFont));

        // Every text role is set on every control, so none is inherited from
        // a frame whose caption has a colour of its own. Only the enabled
        // groups take it: a disabled control keeps the system's disabled
        // colours, and looks disabled.
        QPalette palette = systemPalette;
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(group, role, row.colour ? toColor(*row.colour) : systemPalette.color(group, role));
            }
        }
        if (row.kind == ControlKind::Line && row.colour) palette.setColor(QPalette::Window, toColor(*row.colour));
        if (row.background) {
            palette.setColor(QPalette::Window, toColor(*row.background));
            control->setAutoFillBackground(true);
        }
        control->setPalette(palette);

        if (row.tab >= 0) {
            focusOrder.emplace_back(row.tab, control);
        } else {
            control->setFocusPolicy(Qt::NoFocus);
        }
        // Frames and rectangles are backdrops: controls that overlap one
        // without belonging to it (a row of buttons on a captionless frame,
        // option buttons inside an outline) stand in front and take the clicks.
        if (row.kind == ControlKind::Frame || row.kind == ControlKind::Rectangle) control->lower();
        controls.insert(name, control);
    }
    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusOrder.size(); ++i) {
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    }
    return controls;
}

}  // namespace tirasol

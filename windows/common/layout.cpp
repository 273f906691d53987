#include "windows/common/layout.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <vector>

namespace tirasol {
namespace {

// MS Sans Serif and Arial are not on a Debian desktop; Liberation Sans has
// Arial's metrics and is the nearest to both, DejaVu Sans the fallback.
[[nodiscard]] QString nearestFamily(const char* family) {
    const QString wanted = QString::fromLatin1(family);
    const QStringList candidates = wanted == QLatin1String("MS Sans Serif")
                                       ? QStringList{wanted, "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}
                                       : QStringList{wanted, "Liberation Sans", "DejaVu Sans"};
    for (const QString& candidate : candidates) {
        if (QFontDatabase::hasFamily(candidate)) return candidate;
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

QWidget* createControl(const ControlSpec& spec, QWidget* parent) {
    const QString text = QString::fromUtf8(spec.text);
    switch (spec.kind) {
        case ControlKind::Frame: return new QGroupBox(text, parent);
        case ControlKind::Label: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(alignment(spec.align));
            label->setWordWrap(spec.wordWrap);
            return label;
        }
        case ControlKind::TextBox: {
            auto* field = new QLineEdit(text, parent);
            field->setReadOnly(spec.readOnly);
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
            if (spec.picture) picture->setPixmap(QPixmap(QString::fromLatin1(spec.picture)));
            picture->setScaledContents(spec.scaled);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return picture;
        }
        case ControlKind::OptionButton: return new QRadioButton(text, parent);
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

QFont designFont(const FontSpec& spec) {
    QFont font(nearestFamily(spec.family));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    return font;
}

QHash<QString, QWidget*> buildControls(QWidget* window, std::span<const ControlSpec> specs, const FontSpec& windowFont) {
    QHash<QString, QWidget*> controls;
    std::vector<std::pair<int, QWidget*>> focusOrder;
    const QPalette systemPalette = window->palette();
    for (const ControlSpec& spec : specs) {
        QWidget* parent = spec.parent ? controls.value(QString::fromLatin1(spec.parent)) : window;
        QWidget* control = createControl(spec, parent);
        const QString name = QString::fromLatin1(spec.name);
        control->setObjectName(name);
        control->setAccessibleDescription(name);
        if (spec.accessibleName) control->setAccessibleName(QString::fromUtf8(spec.accessibleName));

        const TwipRect& at = spec.at;
        const int height = spec.kind == ControlKind::Line ? 1 : twipsToPixels(at.height);
        control->setGeometry(twipsToPixels(at.left), twipsToPixels(at.top), twipsToPixels(at.width), height);
        control->setFont(designFont(spec.font ? *spec.font : windowFont));

        // Every text role is set on every control, so none is inherited from
        // a frame whose caption has a colour of its own.
        QPalette palette = systemPalette;
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, spec.colour ? toColor(*spec.colour) : systemPalette.color(role));
        }
        if (spec.kind == ControlKind::Line && spec.colour) palette.setColor(QPalette::Window, toColor(*spec.colour));
        if (spec.background) {
            palette.setColor(QPalette::Window, toColor(*spec.background));
            control->setAutoFillBackground(true);
        }
        control->setPalette(palette);

        if (spec.tab >= 0) {
            focusOrder.emplace_back(spec.tab, control);
        } else {
            control->setFocusPolicy(Qt::NoFocus);
        }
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

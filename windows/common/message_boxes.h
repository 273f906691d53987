// Modal message boxes behind one small interface, so that tests can record
// what would have been shown without a modal loop.
#pragma once

#include "forms/common/message.h"

class QWidget;

namespace tirasol {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box with an OK button only and returns when it is closed.
    virtual void show(QWidget* over, const Message& message) = 0;
};

// The real boxes: a QMessageBox with the message's icon and an OK button only.
// A message without a title of its own carries the application's title.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* over, const Message& message) override;
};

}  // namespace tirasol

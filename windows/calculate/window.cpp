#include "windows/calculate/window.h"

#include "forms/calculate/form.h"
#include "forms/calculate/layout.h"

namespace tirasol::calculate {

Window::Window(Navigation& navigation, MessageBoxes& messages)
    : WorkWindow(navigation, messages, WindowId::calculate, design, controls, form) {}

}  // namespace tirasol::calculate

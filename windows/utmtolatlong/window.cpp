#include "windows/utmtolatlong/window.h"

#include "forms/utmtolatlong/form.h"
#include "forms/utmtolatlong/layout.h"

namespace tirasol::utmtolatlong {

Window::Window(Navigation& navigation, MessageBoxes& messages)
    : WorkWindow(navigation, messages, WindowId::utmtolatlong, design, controls, form) {}

}  // namespace tirasol::utmtolatlong

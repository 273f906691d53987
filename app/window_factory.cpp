// The only place that knows every window type.
#include "app/window_registry.h"
#include "windows/Form1/window.h"
#include "windows/calculate/window.h"
#include "windows/frmAbout/window.h"
#include "windows/latlongtoutm/window.h"
#include "windows/utmtolatlong/window.h"
#include "windows/utmzone/window.h"

namespace tirasol {

std::unique_ptr<ProgramWindow> createProgramWindow(WindowId id, Navigation& navigation, MessageBoxes& messages) {
    switch (id) {
        case WindowId::Form1: return std::make_unique<Form1::Window>(navigation, messages);
        case WindowId::latlongtoutm: return std::make_unique<latlongtoutm::Window>(navigation, messages);
        case WindowId::utmtolatlong: return std::make_unique<utmtolatlong::Window>(navigation, messages);
        case WindowId::calculate: return std::make_unique<calculate::Window>(navigation, messages);
        case WindowId::utmzone: return std::make_unique<utmzone::Window>(navigation, messages);
        case WindowId::frmAbout: return std::make_unique<frmAbout::Window>(navigation, messages);
    }
    return nullptr;
}

}  // namespace tirasol

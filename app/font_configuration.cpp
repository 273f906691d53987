#include "app/font_configuration.h"

#if defined(TIRASOL_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#include <sched.h>
#endif

namespace tirasol {

FontConfigurationLoader::FontConfigurationLoader() {
#if defined(TIRASOL_HAS_FONTCONFIG)
    reader_ = std::thread([] {
        // The lowest priority: the application object talks to the display
        // server all along, and the server must not wait for this thread.
        sched_param idle{};
        sched_setscheduler(0, SCHED_IDLE, &idle);
        // FcInit may run at the same time as fontconfig calls of Qt: the
        // library keeps one configuration, and the second reader's is dropped.
        FcInit();
    });
#endif
}

FontConfigurationLoader::~FontConfigurationLoader() { wait(); }

void FontConfigurationLoader::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace tirasol

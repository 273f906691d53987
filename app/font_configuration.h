// Reads this machine's font configuration on a thread of its own while the
// application object is being made, so that the first window does not wait
// for it. Qt reads it (through fontconfig) when a window first measures a
// text; that is some 60 XML files and a cache file per font folder, about a
// tenth of the start of the program. Where Qt does not use fontconfig this
// does nothing.
#pragma once

#include <thread>

namespace tirasol {

class FontConfigurationLoader {
public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader&) = delete;
    FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;

    // Waits until the configuration is read; call it before the first window.
    void wait();

private:
    std::thread reader_;
};

}  // namespace tirasol

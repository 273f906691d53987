// How a window reaches the others: by id, through the program's window
// registry. No window knows another window's type.
#pragma once

namespace tirasol {

enum class WindowId { Form1, latlongtoutm, utmtolatlong, calculate, utmzone, frmAbout };

class Navigation {
public:
    virtual ~Navigation() = default;
    // Creates the window if it does not exist (design values, then its load
    // handler), makes it visible and brings it to the front.
    virtual void showWindow(WindowId id) = 0;
    // Makes it invisible; it keeps its contents.
    virtual void hideWindow(WindowId id) = 0;
    // Destroys it and its contents. A window may unload itself from one of its
    // own handlers; the rest of that handler still runs.
    virtual void unloadWindow(WindowId id) = 0;
    // Ends the program at once, whatever windows exist.
    virtual void endProgram() = 0;
};

}  // namespace tirasol

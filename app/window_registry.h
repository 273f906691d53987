// The one place where windows are created, shown, hidden and destroyed, and
// where the program ends. It holds at most one instance of each window.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "windows/common/message_boxes.h"
#include "windows/common/navigation.h"
#include "windows/common/program_window.h"

namespace tirasol {

class WindowRegistry final : public Navigation {
public:
    // Makes a window from its design values; `app/` knows every window type.
    using Factory = std::function<std::unique_ptr<ProgramWindow>(WindowId, Navigation&, MessageBoxes&)>;
    using EndAction = std::function<void()>;

    WindowRegistry(MessageBoxes& messages, Factory factory, EndAction end);
    ~WindowRegistry() override;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void showWindow(WindowId id) override;
    void hideWindow(WindowId id) override;
    void unloadWindow(WindowId id) override;
    void endProgram() override;

    // The window in a slot, or nullptr when it does not exist.
    [[nodiscard]] ProgramWindow* window(WindowId id) const;
    [[nodiscard]] bool ended() const { return ended_; }

private:
    [[nodiscard]] QPointer<ProgramWindow>& slot(WindowId id);

    MessageBoxes& messages_;
    Factory factory_;
    EndAction end_;
    std::array<QPointer<ProgramWindow>, 6> slots_;
    bool ended_ = false;
};

// The factory of the program's six windows.
[[nodiscard]] std::unique_ptr<ProgramWindow> createProgramWindow(WindowId id, Navigation& navigation,
                                                                 MessageBoxes& messages);

}  // namespace tirasol

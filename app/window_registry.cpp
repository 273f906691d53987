#include "app/window_registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace tirasol {

WindowRegistry::WindowRegistry(MessageBoxes& messages, Factory factory, EndAction end)
    : messages_(messages), factory_(std::move(factory)), end_(std::move(end)) {}

WindowRegistry::~WindowRegistry() {
    for (auto& window : slots_) delete window.data();
    // Windows unloaded since the event loop last ran are still waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPointer<ProgramWindow>& WindowRegistry::slot(WindowId id) { return slots_[static_cast<std::size_t>(id)]; }

ProgramWindow* WindowRegistry::window(WindowId id) const { return slots_[static_cast<std::size_t>(id)].data(); }

void WindowRegistry::showWindow(WindowId id) {
    if (ended_) return;
    if (!slot(id)) {
        slot(id) = factory_(id, *this, messages_).release();
        slot(id)->load();
        // The load handler may have unloaded the window or ended the program.
        if (!slot(id) || ended_) return;
    }
    ProgramWindow* window = slot(id);
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowRegistry::hideWindow(WindowId id) {
    if (ProgramWindow* window = slot(id)) window->hide();
}

void WindowRegistry::unloadWindow(WindowId id) {
    ProgramWindow* window = slot(id);
    if (!window) return;
    slot(id) = nullptr;
    window->hide();
    // The window may be running one of its own handlers: it goes once that
    // handler has returned to the event loop.
    window->deleteLater();
}

void WindowRegistry::endProgram() {
    if (ended_) return;
    ended_ = true;
    for (auto& window : slots_) {
        if (window) window->hide();
    }
    end_();
}

}  // namespace tirasol

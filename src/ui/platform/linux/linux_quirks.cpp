// linux_quirks.cpp: what the game does about the Linux desktop, on X11 or Wayland: the screen
// reader bridge's noise before the application object (screen_reader_key_timeouts.h), the
// windows other X clients destroy (x11/foreign_destroy_watcher.h), and the frames, which the
// window manager draws and the game leaves to it.
#include <QApplication>

#include "platform/linux/screen_reader_key_timeouts.h"
#include "platform/platform_quirks.h"
#include "platform/x11/foreign_destroy_watcher.h"

namespace quorvale::ui {

void platformBeforeApplication() {
    quietScreenReaderKeyTimeouts();
}

std::unique_ptr<QAbstractNativeEventFilter> watchNativeEvents(QApplication* app) {
    return ForeignDestroyWatcher::install(app);
}

void frameFixedSizeWindow(QWidget*) {}

} // namespace quorvale::ui

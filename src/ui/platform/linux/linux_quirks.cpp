// linux_quirks.cpp: what the game does about the Linux desktop (Debian 12 and 13, Qt 6.4 and
// 6.8), on X11 or Wayland: the noise of Qt's screen-reader bridge, quieted before the
// application object (screen_reader_key_timeouts.h); the windows that other X clients destroy
// unnoticed by Qt (x11/foreign_destroy_watcher.h); and the frames, which the window manager
// draws and holds, so the game leaves them to it.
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

// linux_quirks.cpp: what the game does about the Linux desktop (Debian 12 and 13, Qt 6.4 and
// 6.8), on X11 or Wayland: the noise of Qt's screen-reader bridge, quieted before the
// application object (screen_reader_key_timeouts.h); the windows that other X clients destroy
// unnoticed by Qt (x11/foreign_destroy_watcher.h); Alt+F4, which some window managers leave to
// the game (close_key.h); and the frames, which the window manager draws and holds, so the
// game leaves them to it, but where a Wayland compositor draws none, the game draws its own
// title bars rather than Qt's (wayland/own_title_bars.h). Under sway, whose stacking buries a
// modal under the window it blocks once that window is clicked, the game gives the modal the
// focus back (sway_modal_focus.h); and a Wayland compositor's close of the window a modal
// blocks, which Qt lets through there, is refused (wayland/blocked_window_close.h).
#include <QApplication>

#include "platform/linux/close_key.h"
#include "platform/linux/screen_reader_key_timeouts.h"
#include "platform/linux/sway_modal_focus.h"
#include "platform/platform_quirks.h"
#include "platform/wayland/blocked_window_close.h"
#include "platform/wayland/own_title_bars.h"
#include "platform/x11/foreign_destroy_watcher.h"

namespace quorvale::ui {

void platformBeforeApplication() {
    quietScreenReaderKeyTimeouts();
}

void platformWithApplication(QApplication* app) {
    closeWindowsOnAltF4(app);
    drawOwnTitleBarsWhereNeeded(app);
    keepModalsInFrontUnderSway(app);
    refuseClosingBlockedWindows(app);
}

std::unique_ptr<QAbstractNativeEventFilter> watchNativeEvents(QApplication* app) {
    return ForeignDestroyWatcher::install(app);
}

void frameFixedSizeWindow(QWidget*) {}

} // namespace quorvale::ui

// foreign_destroy_watcher.cpp: X11 DestroyNotify on one of our windows closes its widget. Qt's
// X11 platform (6.4, 6.8) does not notice when another client destroys one of its windows.
//
// The close is done at once, inside the filter, before Qt reads the next X event. The events
// queued behind the DestroyNotify were sent after the window died: above all the FocusIn that
// the destroying program or the window manager gives the main window next. Qt's X11 platform
// hands a FocusIn on a window blocked by a modal dialog on to that dialog and drops it
// (QXcbWindow::relayFocusToModalWindow). Were the dead dialog still modal when that FocusIn is
// read, as with a close put off to a later turn of the event loop while the game is too busy to
// read its events one by one, the main window would hold the X focus without Qt knowing: no
// further FocusIn ever comes, no window is active and no key reaches the game again.
#include "platform/x11/foreign_destroy_watcher.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xproto.h>

#include <algorithm>

namespace quorvale::ui {

namespace {

// The window lost its native window: Qt must not touch that one again, and makes a new one
// if the widget is shown again.
void closeDestroyedWindow(QWidget* widget) {
    widget->close();
    if (QWindow* window = widget->windowHandle()) {
        window->destroy();
    }
}

} // namespace

std::unique_ptr<ForeignDestroyWatcher> ForeignDestroyWatcher::install(QApplication* app) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    std::unique_ptr<ForeignDestroyWatcher> watcher(new ForeignDestroyWatcher);
    app->installNativeEventFilter(watcher.get());
    return watcher;
}

ForeignDestroyWatcher::~ForeignDestroyWatcher() = default;

bool ForeignDestroyWatcher::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // A window Qt destroyed itself has no native window any more, so it never matches; one that
    // is shown again has its new window's id.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto dead = std::find_if(windows.begin(), windows.end(), [destroyed](QWidget* widget) {
        return widget->internalWinId() == destroyed->window;
    });
    if (dead != windows.end()) {
        closeDestroyedWindow(*dead);
    }
    // Qt looks the window up after this and no longer finds it.
    return false;
}

} // namespace quorvale::ui

// foreign_destroy_watcher.cpp: X11 DestroyNotify on one of our windows closes its widget. Qt's
// X11 platform (6.4, 6.8) does not notice when another client destroys one of its windows.
//
// Qt's X11 platform hands a FocusIn on a window blocked by a modal dialog on to that dialog and
// drops it (QXcbWindow::relayFocusToModalWindow). When the dialog is dead, the main window then
// holds the X focus without Qt knowing; X sends no further FocusIn while the focus stays put, so
// no window is active and no key reaches the game again. Two orders of events lead there:
// - the FocusIn comes after the DestroyNotify: the one the destroying program or the window
//   manager gives the main window as the dialog goes. The close is therefore done at once,
//   inside the filter, before Qt reads the next event: a close put off to a later turn of the
//   event loop came too late whenever the game was too busy to read its events one by one.
// - the FocusIn comes before: the main window is given the keyboard, then the dialog destroyed,
//   and the game reads both only once the dialog is dead. Nothing that comes later can undo
//   that, so after the close the watcher asks the server where the focus is and, where it is
//   on one of the game's windows that Qt does not take for focused, tells Qt with a FocusIn of
//   its own.
#include "platform/x11/foreign_destroy_watcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/x11/xcb_event.h"

namespace quorvale::ui {

namespace {

// The window of the game's whose native window is `id`, if any.
QWidget* windowWithId(xcb_window_t id) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [id](QWidget* widget) {
        return widget->internalWinId() == id;
    });
    return found == windows.end() ? nullptr : *found;
}

// The window lost its native window: Qt must not touch that one again, and makes a new one
// if the widget is shown again.
void closeDestroyedWindow(QWidget* widget) {
    widget->close();
    if (QWindow* window = widget->windowHandle()) {
        window->destroy();
    }
}

// Where the X focus is on a window of the game's that Qt does not take for focused, sends that
// window a FocusIn, as the server would have had the focus just come to it. It goes to that
// window alone: no other client sees it.
void tellQtOfLostFocus() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return;
    }
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!reply) {
        return;
    }
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    // None (no focus) is also the id of every widget without a native window.
    QWidget* focused = focus == XCB_NONE ? nullptr : windowWithId(focus);
    if (!focused || !focused->isVisible() ||
        focused->windowHandle() == QGuiApplication::focusWindow()) {
        return;
    }
    xcb_focus_in_event_t focusIn{};
    focusIn.response_type = XCB_FOCUS_IN;
    focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focusIn.event = focus;
    focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
    // xcb_send_event sends 32 bytes, whatever the event's own size.
    std::array<char, 32> sent{};
    std::memcpy(sent.data(), &focusIn, sizeof(focusIn));
    xcb_send_event(connection, false, focus, XCB_EVENT_MASK_FOCUS_CHANGE, sent.data());
    xcb_flush(connection);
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
    const auto* destroyed =
        xcbEventOf<xcb_destroy_notify_event_t>(eventType, message, XCB_DESTROY_NOTIFY);
    if (destroyed == nullptr) {
        return false;
    }
    // A window Qt destroyed itself has no native window any more, so it never matches; one that
    // is shown again has its new window's id.
    if (QWidget* dead = windowWithId(destroyed->window)) {
        closeDestroyedWindow(dead);
        tellQtOfLostFocus();
    }
    // Qt looks the window up after this and no longer finds it.
    return false;
}

} // namespace quorvale::ui

// foreign_destroy_watcher.cpp: X11 DestroyNotify on one of our windows closes its widget. Qt's
// X11 platform (6.4, 6.8) does not notice when another client destroys one of its windows.
#include "platform/x11/foreign_destroy_watcher.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xproto.h>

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
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A window Qt destroyed itself has no native window any more, so it never matches.
        if (widget->internalWinId() == destroyed->window) {
            QTimer::singleShot(0, widget, [widget = QPointer<QWidget>(widget)] {
                if (widget) {
                    closeDestroyedWindow(widget);
                }
            });
        }
    }
    return false;
}

} // namespace quorvale::ui

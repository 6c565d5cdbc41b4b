// blocked_window_close.cpp: a desktop's close of a window that a modal blocks, refused under
// Wayland (qt6-wayland 6.4 lets it through; see the header).
#include "platform/wayland/blocked_window_close.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include "platform/linux/window_ownership.h"

namespace quorvale::ui {

namespace {

// Whether the modal up now holds back input to window: every window but the modal itself
// and the windows it owns.
bool blockedByModal(const QWindow* window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal != nullptr && !belongsTo(window, modal);
}

class RefuseBlockedClose final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The compositor's request reaches the window as a spontaneous close event; a close
        // the game asks for itself does not.
        if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWindowType() ||
            !blockedByModal(static_cast<QWindow*>(watched))) {
            return false;
        }
        event->ignore();
        return true;
    }
};

} // namespace

void refuseClosingBlockedWindows(QApplication* app) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    app->installEventFilter(new RefuseBlockedClose(app));
}

} // namespace quorvale::ui

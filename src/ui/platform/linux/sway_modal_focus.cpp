// sway_modal_focus.cpp: the modal back in front under sway, through its control socket (see the
// header).
#include "platform/linux/sway_modal_focus.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <optional>

#include "platform/linux/sway_ipc.h"
#include "platform/linux/window_ownership.h"
#include "platform/x11/xcb_event.h"

namespace quorvale::ui {

namespace {

// Whether sway's node (a container of its tree, as get_tree gives it) shows `window`.
bool nodeShows(const QJsonObject& node, const QWindow* window, bool underX11) {
    if (node.value(QLatin1String("pid")).toInteger(-1) != QCoreApplication::applicationPid()) {
        return false;
    }
    if (underX11) {
        // Xwayland's windows carry their X window's number.
        const QJsonValue x11Window = node.value(QLatin1String("window"));
        return x11Window.isDouble() && static_cast<WId>(x11Window.toInteger()) == window->winId();
    }
    // Native windows are known to sway by their title and the process alone; the game's
    // windows have titles of their own.
    return node.value(QLatin1String("shell")).toString() == QLatin1String("xdg_shell") &&
           node.value(QLatin1String("name")).toString() == window->title();
}

// The number of sway's container that shows `window`, searched through the whole tree: the
// outputs, their workspaces, and the tiled and floating containers on them.
std::optional<qint64> containerOf(const QJsonObject& node, const QWindow* window, bool underX11) {
    if (nodeShows(node, window, underX11)) {
        return node.value(QLatin1String("id")).toInteger();
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
            if (const auto found = containerOf(child.toObject(), window, underX11)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

void focusInSway(const QWindow* modal) {
    const std::optional<QByteArray> tree = askSway(SwayRequest::GetTree);
    if (!tree) {
        return;
    }
    const bool underX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const auto container = containerOf(QJsonDocument::fromJson(*tree).object(), modal, underX11);
    if (!container) {
        return; // not mapped yet, or not on this sway
    }
    // The command is made of sway's own number alone: no text from outside goes into it.
    askSway(SwayRequest::RunCommand,
            QByteArray("[con_id=") + QByteArray::number(*container) + QByteArray("] focus"));
}

void modalBackInFront(QWindow* focused) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (focused == nullptr || modal == nullptr || modal->windowHandle() == nullptr) {
        return;
    }
    const QWindow* modalWindow = modal->windowHandle();
    if (belongsTo(focused, modalWindow) || !modalWindow->isVisible()) {
        return;
    }
    focusInSway(modalWindow);
}

// Through Xwayland, Qt's X11 plug-in (6.4) never lets a blocked window become its focus window:
// when the X server hands that window the focus, Qt asks for the modal to be activated instead
// (which sway only marks urgent). The game reads the X server's FocusIn itself, before Qt.
class BlockedWindowFocusIn final : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* focusIn = xcbEventOf<xcb_focus_in_event_t>(eventType, message, XCB_FOCUS_IN);
        // Only the focus of the window itself, as Qt takes it, not the pointer's way into it.
        if (focusIn == nullptr || focusIn->detail == XCB_NOTIFY_DETAIL_POINTER) {
            return false;
        }
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->handle() != nullptr && window->winId() == focusIn->event) {
                modalBackInFront(window);
                break;
            }
        }
        return false; // Qt goes on with it as ever
    }
};

} // namespace

void keepModalsInFrontUnderSway(QApplication* app) {
    const char* socket = std::getenv("SWAYSOCK");
    if (socket == nullptr || *socket == '\0') {
        return;
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        app->installNativeEventFilter(new BlockedWindowFocusIn(app));
    } else {
        QObject::connect(app, &QGuiApplication::focusWindowChanged, app, &modalBackInFront);
    }
}

} // namespace quorvale::ui

// own_title_bars.cpp: the game's own title bars where a Wayland compositor draws none
// (qt6-wayland 6.4's own bar has minimise and maximise boxes on every window; see the header).
#include "platform/wayland/own_title_bars.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>

#include <wayland-client.h>

namespace quorvale::ui {

namespace {

constexpr int kBarHeight = 24;
constexpr int kCloseBoxSize = 18;
// The bar's object name: the bar has no meta-object of its own for findChild to tell it by.
const char* const kBarName = "quorvale-title-bar";

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

// Whether the compositor draws title bars for programs that ask: it offers xdg-decoration.
// Asked on a connection of its own, once, before any window is shown.
bool compositorDrawsTitleBars() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return true; // nothing to decide on: leave it to Qt
    }
    bool offered = false;
    static const wl_registry_listener listener = {noteGlobal, forgetGlobal};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

// The bar across the top of one window: its title, and a close box at the right.
class TitleBar final : public QWidget {
public:
    explicit TitleBar(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_NoMousePropagation);
        setObjectName(QLatin1String(kBarName));
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, window->width(), kBarHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor face = palette().color(QPalette::Dark);
        // Black or white, whichever reads better on the theme's face.
        const QColor ink = face.lightnessF() > 0.45 ? Qt::black : Qt::white;
        painter.fillRect(rect(), face);
        painter.setPen(ink);
        const QRect text = rect().adjusted(8, 0, -(kCloseBoxSize + 12), 0);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, window()->windowTitle());
        const QRectF box = QRectF(closeBox()).adjusted(5, 5, -5, -5);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1.5));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        pressedOnClose_ = closeBox().contains(event->position().toPoint());
        if (!pressedOnClose_ && window()->windowHandle() != nullptr) {
            window()->windowHandle()->startSystemMove();
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // As a close box does: the click counts where the button comes up.
        if (event->button() == Qt::LeftButton && pressedOnClose_ &&
            closeBox().contains(event->position().toPoint())) {
            window()->close();
        }
        pressedOnClose_ = false;
    }

private:
    QRect closeBox() const {
        return QRect(width() - kCloseBoxSize - 4, (kBarHeight - kCloseBoxSize) / 2, kCloseBoxSize,
                     kCloseBoxSize);
    }

    bool pressedOnClose_ = false;
};

// Gives each top-level window of the game's, as it is first shown, the bar in place of Qt's.
class OwnTitleBars final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window->isWindow() && isOwnWindow(window) &&
            barOf(window) == nullptr) {
            addBar(window);
        } else if (event->type() == QEvent::Resize && window->isWindow()) {
            if (QWidget* bar = barOf(window)) {
                bar->resize(window->width(), kBarHeight);
            }
        }
        return false;
    }

private:
    static QWidget* barOf(const QWidget* window) {
        return window->findChild<QWidget*>(QLatin1String(kBarName), Qt::FindDirectChildrenOnly);
    }

    static bool isOwnWindow(const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return type == Qt::Window || type == Qt::Dialog;
    }

    // The Show event comes before the window is mapped, so it is mapped with the bar.
    static void addBar(QWidget* window) {
        // The flag goes to the native window alone: set on the widget, it would make the
        // widget's native window anew, and hide it, in the middle of its showing.
        QWindow* native = window->windowHandle();
        if (native == nullptr) {
            return;
        }
        native->setFlags(native->flags() | Qt::FramelessWindowHint);
        if (QLayout* layout = window->layout()) {
            // The layout (the main window's, a box's) makes room for the bar itself.
            const QMargins margins = window->contentsMargins();
            window->setContentsMargins(margins.left(), margins.top() + kBarHeight, margins.right(),
                                       margins.bottom());
            layout->activate();
        } else {
            // A dialog placed by hand: everything on it moves down, and it grows by the bar.
            for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                child->move(child->x(), child->y() + kBarHeight);
            }
            window->setFixedSize(window->width(), window->height() + kBarHeight);
        }
        auto* bar = new TitleBar(window);
        bar->raise();
        bar->show();
    }
};

} // namespace

void drawOwnTitleBarsWhereNeeded(QApplication* app) {
    if (!QApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    // Whoever asks Qt for no title bar at all, or for a title bar of their choice, gets it.
    for (const char* name : {"QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_DECORATION"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return;
        }
    }
    if (compositorDrawsTitleBars()) {
        // The compositor may still hand a window's bar back to the program later (sway's
        // "border csd"): Qt 6.4 then puts up its own, with its minimise and maximise boxes,
        // and leaves the window's content blank until something repaints it. Without Qt's
        // bars the window just loses its bar there, as a program that draws none does, and
        // its content stays. Qt reads this as it makes its first window's frame.
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        return;
    }
    app->installEventFilter(new OwnTitleBars(app));
}

} // namespace quorvale::ui

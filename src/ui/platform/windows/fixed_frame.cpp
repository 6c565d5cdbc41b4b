// fixed_frame.cpp: the frame of a fixed-size window on Windows, and its fixed size under Wine.
// Qt (6.4, 6.8) leaves the maximise box out of a fixed-size window unless it is asked for by
// name. Under Wine (8.0 on Debian 12, 10.0 on Debian 13) the X window manager, not Windows,
// sizes and maximises the window, and Wine tells it of fixed limits only for a window without
// a sizing frame, so there the frame goes.
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <windows.h>

#include "platform/platform_quirks.h"
#include "platform/windows/under_wine.h"

namespace quorvale::ui {

namespace {

// Windows keeps a fixed-size window at its size through the limits the window gives it
// (WM_GETMINMAXINFO, which Qt answers), and its sizing frame stays. Under Wine the X window
// manager sizes and maximises the window, and Wine tells it of fixed limits only for a window
// without a sizing frame: so there the frame goes, once the window exists, and the window is
// made larger by what the thinner frame gave back to the client area.
class DropSizingFrameOnShow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            dropSizingFrame(reinterpret_cast<HWND>(window->winId()));
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    static void dropSizingFrame(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        SetWindowLongPtrW(window, GWL_STYLE, style & ~LONG_PTR(WS_THICKFRAME));
        constexpr UINT keep = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
        SetWindowPos(window, nullptr, 0, 0, 0, 0, keep | SWP_NOSIZE | SWP_FRAMECHANGED);
        RECT thinner;
        GetClientRect(window, &thinner);
        RECT outer;
        GetWindowRect(window, &outer);
        const int width = outer.right - outer.left - (thinner.right - client.right);
        const int height = outer.bottom - outer.top - (thinner.bottom - client.bottom);
        SetWindowPos(window, nullptr, 0, 0, width, height, keep);
    }
};

} // namespace

void frameFixedSizeWindow(QWidget* window) {
    // Only Windows' own platform has these frames (and window handles to change them through).
    // A dialog's fixed-size frame (Qt::MSWindowsFixedSizeDialogHint) has no sizing border, and
    // both Windows and Wine hold it as it is.
    if (QGuiApplication::platformName() != QLatin1String("windows") ||
        window->windowType() == Qt::Dialog) {
        return;
    }
    // Qt leaves the maximise box out of a fixed-size window unless it is asked for by name.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint);
    if (runsUnderWine()) {
        window->installEventFilter(new DropSizingFrameOnShow(window));
    }
}

} // namespace quorvale::ui

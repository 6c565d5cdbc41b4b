// refuse_maximise.cpp: Windows' maximise command declined for one window.
#include "platform/windows/refuse_maximise.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <windows.h>

namespace quorvale::ui {

namespace {

// The window procedure Qt gave the window, kept on the window itself.
constexpr wchar_t kQtProcedure[] = L"QuorvaleQtWindowProcedure";

// Qt passes the command on to Windows, which sends it straight to the window procedure from
// its maximise box, title bar and system menu (no event filter of Qt's sees it there): so the
// window's own procedure declines it before Qt's. The low four bits say where it came from.
LRESULT CALLBACK declineMaximise(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto qtProcedure = reinterpret_cast<WNDPROC>(GetPropW(window, kQtProcedure));
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MAXIMIZE) {
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kQtProcedure);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(qtProcedure));
    }
    return CallWindowProcW(qtProcedure, window, message, wParam, lParam);
}

void declineMaximiseIn(HWND window) {
    if (window == nullptr || GetPropW(window, kQtProcedure) != nullptr) {
        return;
    }
    const LONG_PTR qtProcedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    SetPropW(window, kQtProcedure, reinterpret_cast<HANDLE>(qtProcedure));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&declineMaximise));
}

// Each native window the widget gets (Qt makes a new one when its flags change) declines it.
class MaximiseRefusal final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
            declineMaximiseIn(
                reinterpret_cast<HWND>(static_cast<QWidget*>(watched)->internalWinId()));
        }
        return false;
    }
};

} // namespace

void refuseMaximise(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return;
    }
    window->installEventFilter(new MaximiseRefusal(window));
    declineMaximiseIn(reinterpret_cast<HWND>(window->internalWinId()));
}

} // namespace quorvale::ui

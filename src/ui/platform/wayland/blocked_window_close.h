// blocked_window_close.h: under Wayland, the compositor's close of a window that a modal
// blocks is refused, as it is under X11.
#pragma once

class QApplication;

namespace quorvale::ui {

// A compositor asks a window to close (its close box, Alt+F4, sway's kill) with
// xdg_toplevel.close, and Qt's Wayland plug-in 6.4 answers by calling QWindow::close(), which
// passes the modality that holds back every other input: the main window closed under an
// open dialog, and the game ended with the dialog still up. Qt's X11 platform, and Qt 6.8's
// Wayland plug-in, refuse the same request while a modal is up, as the main window takes no
// input then. So under Wayland the game refuses it on every Qt; the modal's own close, and the
// windows' programmatic closes, are left alone. Call once the application object exists;
// nothing happens on other platforms.
void refuseClosingBlockedWindows(QApplication* app);

} // namespace quorvale::ui

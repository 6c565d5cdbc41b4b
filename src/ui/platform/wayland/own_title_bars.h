// own_title_bars.h: on a Wayland compositor that leaves title bars to the program, the
// game's windows get a title bar of the game's own, with a close box and nothing else.
#pragma once

class QApplication;

namespace quorvale::ui {

// Compositors without the xdg-decoration protocol (weston, GNOME's) leave the title bar to the
// program, and Qt's own (qt6-wayland 6.4) draws minimise and maximise boxes on every window,
// whatever its flags. None of the game's windows can grow, and the dialogs and boxes are to
// have a close box only. The boxes are worse than out of place there: weston, which has no
// task bar, never brings a minimised window back (a minimised box leaves the game blocked for
// good), and a maximised one must take the size of the work area, which a fixed-size window
// cannot: weston has been seen to end the game for it with a protocol error ("xdg_surface
// geometry ... does not match the configured maximized state"). So there the windows go without
// Qt's title bar, and each gets one of the game's: its title, dragging moves the window, the close
// box closes it as the compositor's close would. Compositors that draw title bars themselves (sway,
// KDE's) are left to do so, and should one hand a window's bar back to the game later, the
// window goes without a bar rather than with Qt's. Call once the application object exists,
// before any window; nothing happens on other platforms.
void drawOwnTitleBarsWhereNeeded(QApplication* app);

} // namespace quorvale::ui

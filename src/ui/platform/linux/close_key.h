// close_key.h: on the Linux desktop, Alt+F4 closes the game's window that has the keyboard, as its
// close box would, on a desktop that leaves the key to the program.
#pragma once

class QApplication;

namespace quorvale::ui {

// Most desktops take Alt+F4 for themselves and send the window a close: the game never sees
// the key there, and only that close happens. With no window manager, or under one that binds
// nothing to the key (evilwm 1.4, ratpoison 1.4, sway 1.7 and 1.10), it reaches the game, and
// the game closes the
// window itself: a dialog or a message box closes, the main window's close ends the game.
// (Windows closes a window on Alt+F4 by itself, and needs nothing of this.)
void closeWindowsOnAltF4(QApplication* app);

} // namespace quorvale::ui

// sway_modal_focus.h: under sway (1.7 in Debian 12 and 1.10 in Debian 13, natively and through
// Xwayland alike), a click on a window that a modal box or dialog blocks raises that window over
// the modal, which lies within it: the modal vanishes behind it and the game looks frozen. The
// game gives the focus back to the modal through sway's control socket, and sway raises the modal
// with it.
#pragma once

class QApplication;

namespace quorvale::ui {

// sway stacks its floating windows by focus alone: whichever it focuses comes to the front, and
// it focuses the window that is clicked, blocked or not. A program cannot take the focus back
// by itself there: sway only marks a window urgent when it asks to be activated (xdg-activation,
// under sway's default `focus_on_window_activation urgent`). sway's own control socket (the one
// its environment variable SWAYSOCK names, as swaymsg uses) does focus a window on request. So
// whenever one of the game's windows takes the focus while a modal blocks it, the game asks the
// sway it runs on, through that socket and only if it is the same user's, to focus the modal:
// by its container's number in sway's tree, found by the game's process id and the modal's own
// window (its X window under Xwayland, its title natively). Call once the application object
// exists; where SWAYSOCK is not set (any other desktop), nothing happens.
void keepModalsInFrontUnderSway(QApplication* app);

} // namespace quorvale::ui

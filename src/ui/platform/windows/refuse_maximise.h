// refuse_maximise.h: a fixed-size window that declines Windows' maximise command.
#pragma once

class QWidget;

namespace quorvale::ui {

// On Windows' platform, the window declines the maximise command (SC_MAXIMIZE), which its
// maximise box, a double-click on its title bar and its system menu send: it keeps its size
// and does not become a maximised window. Wine's desktop, which places windows by Windows'
// rules, grew it to the whole screen otherwise, with the rest of the window left blank.
// Call once the window exists as a widget; it holds for the window's life.
void refuseMaximise(QWidget* window);

} // namespace quorvale::ui

// fixed_frame.h: the main window's frame on Windows, and its fixed size under Wine.
#pragma once

class QWidget;

namespace quorvale::ui {

// Gives a fixed-size top-level window the frame it is designed with on Windows: a system menu,
// minimise and maximise boxes and a close box, though neither dragging the frame nor
// maximising changes its size. Call before the window is first shown; elsewhere it does nothing.
void keepFixedSizeFrame(QWidget* window);

} // namespace quorvale::ui

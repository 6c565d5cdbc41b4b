// high_dpi_policy.h: how the game maps the desktop's scale factor onto its fixed layout.
#pragma once

#include <QGuiApplication>

namespace quorvale::ui {

// Must run before the application object is made. The layout is designed in logical pixels;
// passing the desktop's factor through unrounded keeps the window at the size the desktop
// asks for (150 % stays 1.5, not 2) with text laid out at device resolution. The grid's
// 2-pixel lines then land on 2 or 3 device pixels at 125 %, which neither loses nor doubles
// a line; rounding would shrink 125 % to 1 and blow 150 % up to 2.
inline void applyHighDpiPolicy() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

} // namespace quorvale::ui

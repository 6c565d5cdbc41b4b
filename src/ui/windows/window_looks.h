// window_looks.h: how each of the game's three windows puts on its designed looks and holds its
// designed size.
#pragma once

#include <QSize>

#include <vector>

#include "looks/colour_schemes.h"
#include "looks/fonts.h"

class QWidget;

namespace quorvale::ui {

// The font a form gives one of its widgets.
struct DesignedFont {
    QWidget* widget;
    Face face;
    int pixelSize;
    bool bold;
};

// Paints widget's face (the Window colour) and the text drawn straight on it (WindowText) in
// the given colours; its other colours stay the theme's.
void paintFace(QWidget* widget, const ColourPair& colours);

// Gives window Tahoma 11 px and each listed widget its own font, then sizes every listed label
// to its text; once every label has its size, and so each one its room, fits the texts of the
// widgets designed alike together (fitTogether, so they stay alike), and draws overstruck the
// bold that would come out regular (OverstruckBoldStyle). Run once the texts are written.
void putOnFonts(QWidget* window, const std::vector<DesignedFont>& fonts);

// Holds window at its designed client size for good: the client area is `client` (a dialog
// itself, a main window's central widget), `designed` both the least and the most that the
// window manager, a maximise or the program can have it take; the window can still be moved.
// Gives it the frame the platform needs for that (frameFixedSizeWindow). Call before the
// window is first shown.
void holdDesignedSize(QWidget* window, QWidget* client, QSize designed);

} // namespace quorvale::ui

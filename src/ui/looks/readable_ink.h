// readable_ink.h: the game's least contrast for text, and the colours of text that meet it.
#pragma once

#include <QColor>

namespace quorvale::ui {

// The text colour for a fill: the preferred one where it reads at least 4.5 : 1 on the fill
// (the web's accessibility guidelines' least contrast for text), else black or white,
// whichever reads better. Some themes' highlighted text is white on a light blue (3.7 : 1 on
// Qt's own light palette, 2.5 : 1 on KDE's Breeze).
QColor readableOn(const QColor& fill, const QColor& preferred);

// Greyed text that still reads, as the system's grey text on a button face reads at about
// 5 : 1: the theme's own greyed text where it reads that well on background, else the colour
// on the way from background to text that reads 5 : 1 (text itself if even it reads less). A
// light theme's usual grey on its face reads only 1.6 : 1.
QColor readableGreyedText(const QColor& greyed, const QColor& text, const QColor& background);

} // namespace quorvale::ui

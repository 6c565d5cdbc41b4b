// readable_ink.h: the game's least contrast for text, and the colour of text that meets it.
#pragma once

#include <QColor>

namespace quorvale::ui {

// The text colour for a fill: the preferred one where it reads at least 4.5 : 1 on the fill
// (the web's accessibility guidelines' least contrast for text), else black or white,
// whichever reads better. Some themes' highlighted text is white on a light blue (3.7 : 1 on
// Qt's own light palette, 2.5 : 1 on KDE's Breeze).
QColor readableOn(const QColor& fill, const QColor& preferred);

} // namespace quorvale::ui

// colour_schemes.cpp: the palette of a control on a fixed face.
#include "looks/colour_schemes.h"

#include <QApplication>

namespace quorvale::ui {

QPalette fixedFacePalette(const ColourPair& colours) {
    // Shades as in Qt's standard light palette, so a light desktop sees the very same pixels.
    const QColor face = colours.background;
    const QColor dark = face.darker(150);
    const QColor mid = face.darker(130);
    QPalette palette = QApplication::palette();
    // Every colour group, so that a change of the parent's colours (a colour scheme) leaves
    // nothing to inherit: the palette stays the same object, and the style's pixmaps cached
    // for it stay valid instead of piling up.
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, colours.text);
    palette.setColor(QPalette::WindowText, colours.text);
    palette.setColor(QPalette::Light, face.lighter(150));
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Mid, mid);
    palette.setColor(QPalette::Dark, dark);
    palette.setColor(QPalette::Shadow, dark.darker(135));
    // Greyed text, as the standard light palette greys it.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dark);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dark);
    return palette;
}

} // namespace quorvale::ui

// colour_schemes.h: the colours the game fixes, each with the colour of the text drawn on it:
// the four backgrounds of the Color menu, the buttons' face and the rules dialog.
#pragma once

#include <QColor>
#include <QPalette>

#include <array>

namespace quorvale::ui {

// A background the game fixes and the text it draws on it. Fixing one and leaving the other
// to the desktop theme would put light text on a light colour under a dark theme.
struct ColourPair {
    QColor background;
    QColor text;
};

inline constexpr int kColourSchemeCount = 4;

// Scheme 1 is the window's designed colour. Each text colour is the one of black and white
// that reads better on it: black on teal is only 4.4 : 1, white 4.8 : 1.
inline const std::array<ColourPair, kColourSchemeCount> kColourSchemes = {{
    {QColor(128, 128, 255), QColor(0, 0, 0)},
    {QColor(0, 128, 128), QColor(255, 255, 255)}, // teal
    {QColor(128, 128, 128), QColor(0, 0, 0)},     // grey
    {QColor(166, 202, 240), QColor(0, 0, 0)},     // sky blue
}};

// The three buttons of the main window: their designed dark red text on the light face of a
// standard light desktop.
inline const ColourPair kButtonColours{QColor(239, 239, 239), QColor(64, 0, 0)};

// The rules dialog: black text on medium grey.
inline const ColourPair kRulesDialogColours{QColor(160, 160, 164), QColor(0, 0, 0)};

// A complete palette for a control drawn on a fixed face: the face and its text as given,
// the bevel shades worked out from the face as Qt works out its standard light palette, the
// rest from the application. Complete, it no longer changes when the parent's colours do.
QPalette fixedFacePalette(const ColourPair& colours);

} // namespace quorvale::ui

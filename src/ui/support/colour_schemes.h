// colour_schemes.h: the four background colours the player can choose from the Color menu.
#pragma once

#include <QColor>

#include <array>

namespace quorvale::ui {

inline constexpr int kColourSchemeCount = 4;

// Scheme 1 is the window's designed colour.
inline const std::array<QColor, kColourSchemeCount> kColourSchemes = {
    QColor(128, 128, 255),
    QColor(0, 128, 128),   // teal
    QColor(128, 128, 128), // grey
    QColor(166, 202, 240), // sky blue
};

} // namespace quorvale::ui

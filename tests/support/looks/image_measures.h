// image_measures.h: what a reader sees of a text in a grabbed picture: its colours against its
// background, where its ink lies and how much ink it has.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace quorvale::testing {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them:
// 1 : 1 for equal colours, 21 : 1 for black on white.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The colour most pixels of area have: the background a text is drawn on.
QColor dominantColour(const QImage& image, const QRect& area);

// A text's colours as measured: the background, the ink (the pixel that stands out most from
// it: the full-strength core of a stroke) and their contrast.
struct TextColours {
    QColor background;
    QColor ink;
    double contrast = 1.0;
};
TextColours measureText(const QImage& image, const QRect& area);

// Which pixels of area are ink: those that differ from the background by more than a faint
// anti-aliasing fringe, reckoned from the strongest pixel there.
std::function<bool(QRgb)> inkAgainst(const QImage& image, const QRect& area,
                                     const QColor& background);

// The smallest rectangle holding every ink pixel of area, or an empty one.
QRect inkBox(const QImage& image, const QRect& area, const QColor& background);
QRect inkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& isInkPixel);

// How much ink area holds: each pixel counts its share of the way from the background to the
// ink colour, 1 for a full-strength pixel (in grey levels, as anti-aliasing blends them).
double inkAmount(const QImage& image, const QRect& area, const QColor& background,
                 const QColor& ink);

// The number of separate bands of rows holding ink: a text's lines.
int inkLines(const QImage& image, const QRect& area, const QColor& background);

} // namespace quorvale::testing

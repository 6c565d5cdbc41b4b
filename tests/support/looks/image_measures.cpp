// image_measures.cpp: colour, contrast and ink measured pixel by pixel.
#include "image_measures.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace quorvale::testing {

namespace {

// Measures text in a picture from its pixels alone. One path turns colours into luminance and
// contrast, undoing the sRGB curve of each channel first, and measureText() uses it to pick the
// ink that stands out most from the commonest colour. The other path takes a known background,
// derives a threshold from the strongest difference in the area, and uses it to box the ink or
// count its lines. Areas are clipped to the image, so one that reaches outside it is harmless.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The largest of the three channel differences, so a change in one channel counts in full: (250,
// 250, 250) against (255, 255, 200) gives 50. Alpha is ignored.
int channelDistance(QRgb pixel, const QColor& colour) {
    return std::max({std::abs(qRed(pixel) - colour.red()), std::abs(qGreen(pixel) - colour.green()),
                     std::abs(qBlue(pixel) - colour.blue())});
}

} // namespace

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The order of the colours does not matter. The 0.05 keeps the division finite for black: white on
// black is 1.05 / 0.05 = 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor dominantColour(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Forcing the alpha to opaque counts pixels together that differ only in alpha.
            ++counts[image.pixel(x, y) | 0xff000000];
        }
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // On a tie the colour met first in the hash wins, and that order is not to be relied on.
        // With no pixels at all, best stays 0 and the result is black.
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

TextColours measureText(const QImage& image, const QRect& area) {
    TextColours colours;
    colours.background = dominantColour(image, area);
    // In an area of one colour nothing beats the starting contrast of 1, so the ink stays equal to
    // the background.
    colours.ink = colours.background;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            const double contrast = contrastRatio(pixel, colours.background);
            if (contrast > colours.contrast) {
                colours.contrast = contrast;
                colours.ink = pixel;
            }
        }
    }
    return colours;
}

std::function<bool(QRgb)> inkAgainst(const QImage& image, const QRect& area,
                                     const QColor& background) {
    // A third of the way to the strongest pixel: clear of the faint anti-aliasing fringe, low
    // enough for greyed text.
    int strongest = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            strongest = std::max(strongest, channelDistance(image.pixel(x, y), background));
        }
    }
    // A strongest difference of 200 gives 66, so ink starts at 67. The floor of 16 keeps slight
    // noise in a nearly blank area from passing as ink.
    const int threshold = std::max(strongest / 3, 16);
    // Both values are captured by copy, so the test can outlive this call and be used on other
    // areas.
    return [background, threshold](QRgb pixel) {
        return channelDistance(pixel, background) > threshold;
    };
}

QRect inkBox(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& isInkPixel) {
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInkPixel(image.pixel(x, y))) {
                // Uniting with the null starting rectangle gives the pixel itself, so the first
                // ink pixel sets the box and later ones stretch it.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QRect inkBox(const QImage& image, const QRect& area, const QColor& background) {
    return inkBox(image, area, inkAgainst(image, area, background));
}

double inkAmount(const QImage& image, const QRect& area, const QColor& background,
                 const QColor& ink) {
    // Coverage as the renderer blends it, in the picture's own (sRGB) values.
    const double full = std::abs(qGray(ink.rgb()) - qGray(background.rgb()));
    // An ink with the background's grey level would divide by zero, even if its hue differs.
    if (full == 0) {
        return 0;
    }
    double amount = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double share =
                std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) / full;
            // With background 255 and ink 55, a pixel of 155 adds 0.5. One further from the
            // background than the ink adds no more than 1.
            amount += std::min(share, 1.0);
        }
    }
    return amount;
}

int inkLines(const QImage& image, const QRect& area, const QColor& background) {
    // The threshold is set once for the whole area; set row by row, it would fall in faint rows
    // and let their fringe count as ink.
    const auto isInkPixel = inkAgainst(image, area, background);
    int lines = 0;
    bool inLine = false;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const bool rowHasInk =
            !inkBox(image, QRect(inside.left(), y, inside.width(), 1), isInkPixel).isEmpty();
        // Only the step from a blank row to an inked one counts, so rows of ink, ink, blank, ink
        // make two lines.
        if (rowHasInk && !inLine) {
            ++lines;
        }
        inLine = rowHasInk;
    }
    return lines;
}

} // namespace quorvale::testing

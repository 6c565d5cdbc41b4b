// readable_ink.cpp: contrast as the web's accessibility guidelines measure it.
#include "looks/readable_ink.h"

#include <algorithm>
#include <cmath>

namespace quorvale::ui {

QColor readableOn(const QColor& fill, const QColor& preferred) {
    const auto luminance = [](const QColor& colour) {
        // Channels are gamma-encoded sRGB, from 0 to 1; luminance needs linear light.
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f
                                       : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        // The weights sum to 1, so black gives 0 and white 1; alpha is ignored.
        return 0.2126f * linear(colour.redF()) + 0.7152f * linear(colour.greenF()) +
               0.0722f * linear(colour.blueF());
    };
    // Symmetric in its arguments: 1 for equal colours, 21 for black on white (1.05 / 0.05).
    const auto contrast = [&luminance](const QColor& a, const QColor& b) {
        const float la = luminance(a);
        const float lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    if (contrast(preferred, fill) >= 4.5f) {
        return preferred;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // These two contrasts multiply to 21, so the larger is at least 4.58 and clears 4.5 on any
    // fill.
    return contrast(black, fill) >= contrast(white, fill) ? black : white;
}

} // namespace quorvale::ui

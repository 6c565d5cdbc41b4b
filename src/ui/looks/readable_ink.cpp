// readable_ink.cpp: contrast as the web's accessibility guidelines measure it.
#include "looks/readable_ink.h"

#include <algorithm>
#include <cmath>

namespace quorvale::ui {

namespace {

float luminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.redF()) + 0.7152f * linear(colour.greenF()) +
           0.0722f * linear(colour.blueF());
}

float contrast(const QColor& a, const QColor& b) {
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

QColor mixed(const QColor& from, const QColor& to, float share) {
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

QColor readableOn(const QColor& fill, const QColor& preferred) {
    if (contrast(preferred, fill) >= 4.5f) {
        return preferred;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrast(black, fill) >= contrast(white, fill) ? black : white;
}

QColor readableGreyedText(const QColor& greyed, const QColor& text, const QColor& background) {
    constexpr float kGreyedContrast = 5.0f;
    if (contrast(greyed, background) >= kGreyedContrast) {
        return greyed;
    }
    if (contrast(text, background) <= kGreyedContrast) {
        return text;
    }
    // The least share of the text that reads well enough: contrast grows with the share.
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < 16; ++step) {
        const float middle = (low + high) / 2;
        (contrast(mixed(background, text, middle), background) >= kGreyedContrast ? high : low) =
            middle;
    }
    return mixed(background, text, high);
}

} // namespace quorvale::ui

// colour_schemes.cpp: the palette and the style of a control on a fixed face.
#include "colour_schemes.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace quorvale::ui {

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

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

QColor readableGreyedText(const QColor& greyed, const QColor& text, const QColor& background) {
    constexpr double kGreyedContrast = 5.0;
    if (contrast(greyed, background) >= kGreyedContrast) {
        return greyed;
    }
    if (contrast(text, background) <= kGreyedContrast) {
        return text;
    }
    // The least share of the text that reads well enough: contrast grows with the share.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (contrast(mixed(background, text, middle), background) >= kGreyedContrast ? high : low) =
            middle;
    }
    return mixed(background, text, high);
}

QStyle* fixedFaceStyle() {
    static QStyle* const style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(qApp); // goes with the application, after every window
        return fusion;
    }();
    return style;
}

} // namespace quorvale::ui

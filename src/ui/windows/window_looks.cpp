// window_looks.cpp: the fonts, fitting, colours and fixed size of the game's windows.
#include "windows/window_looks.h"

#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "looks/overstruck_bold_style.h"
#include "looks/text_fitting.h"
#include "platform/platform_quirks.h"

namespace quorvale::ui {

void paintFace(QWidget* widget, const ColourPair& colours) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colours.background);
    palette.setColor(QPalette::WindowText, colours.text);
    widget->setPalette(palette);
}

void putOnFonts(QWidget* window, const std::vector<DesignedFont>& fonts) {
    // Loading a face and measuring text with it is most of what building a window costs. The
    // listed widgets take their own fonts first, so that the window's font then reaches only
    // the widgets that inherit it, and no listed widget changes its font twice.
    for (const DesignedFont& designed : fonts) {
        designed.widget->setFont(designFont(designed.face, designed.pixelSize, designed.bold));
    }
    window->setFont(designFont(Face::Tahoma, 11));
    for (const DesignedFont& designed : fonts) {
        if (auto* label = qobject_cast<QLabel*>(designed.widget)) {
            label->adjustSize();
        }
    }
    std::vector<QList<QWidget*>> alike;
    for (const DesignedFont& designed : fonts) {
        const auto group = std::find_if(alike.begin(), alike.end(), [&](const auto& widgets) {
            return widgets.first()->font() == designed.widget->font();
        });
        if (group == alike.end()) {
            alike.push_back({designed.widget});
        } else {
            group->append(designed.widget);
        }
    }
    for (const QList<QWidget*>& widgets : alike) {
        fitTogether(widgets);
    }
    for (const DesignedFont& designed : fonts) {
        if (boldDrawnRegular(designed.widget->font())) {
            designed.widget->setStyle(OverstruckBoldStyle::instance());
        }
    }
}

void holdDesignedSize(QWidget* window, QWidget* client, QSize designed) {
    client->setFixedSize(designed);
    if (client != window) {
        // The window's own layout (a main window's menu bar above its client area) holds the
        // window at what the client area and the rest of it take.
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    // And the frame, where the platform needs it for the size to hold (under Wine).
    frameFixedSizeWindow(window);
}

} // namespace quorvale::ui

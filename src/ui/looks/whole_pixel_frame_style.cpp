// whole_pixel_frame_style.cpp: frames drawn on the device pixels nearest to their lines.
#include "whole_pixel_frame_style.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace quorvale::ui {

void WholePixelFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    // Only a frame of one line: styles draw wider ones side by side, lines each of its own.
    if (element != PE_Frame || ratio == std::floor(ratio) ||
        pixelMetric(PM_DefaultFrameWidth, option, widget) != 1) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->translate(0.5 / ratio, 0.5 / ratio);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
}

WholePixelFrameStyle* WholePixelFrameStyle::instance() {
    static WholePixelFrameStyle* const style = [] {
        auto* proxy = new WholePixelFrameStyle;
        proxy->setParent(qApp); // goes with the application, after every window
        return proxy;
    }();
    return style;
}

} // namespace quorvale::ui

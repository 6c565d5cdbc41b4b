// whole_pixel_frame_style.cpp: frames drawn on the device pixels nearest to their lines.
#include "looks/whole_pixel_frame_style.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

#include "looks/style_for_run.h"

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
    return styleForRun([] { return new WholePixelFrameStyle; });
}

} // namespace quorvale::ui

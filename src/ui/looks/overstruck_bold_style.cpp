// overstruck_bold_style.cpp: bold text thickened by drawing it again a fraction to the right.
#include "looks/overstruck_bold_style.h"

#include <QFontInfo>
#include <QPainter>

#include "looks/style_for_run.h"

namespace quorvale::ui {

void OverstruckBoldStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                       const QPalette& palette, bool enabled, const QString& text,
                                       QPalette::ColorRole textRole) const {
    const QFont font = painter->font();
    if (!font.bold()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // Three strokes: at 0, half and all of the thickening.
    const qreal thickening = QFontInfo(font).pixelSize() / 12.0;
    for (const qreal share : {0.0, 0.5, 1.0}) {
        painter->save();
        painter->translate(share * thickening, 0);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        painter->restore();
    }
}

OverstruckBoldStyle* OverstruckBoldStyle::instance() {
    return styleForRun([] { return new OverstruckBoldStyle; });
}

} // namespace quorvale::ui

// whole_pixel_frame_style.h: a text box's 1-px frame that keeps all four sides at any scale.
#pragma once

#include <QProxyStyle>

namespace quorvale::ui {

// At a fractional scale a style's 1-px frame lines fall between device pixels, and each is
// drawn on the pixel before its position. The widget owns, and the text box's inner area
// leaves uncovered, the pixels nearest to the positions instead: at 1.5 the top side fell
// outside the widget and the right and bottom sides under its inner area, at 1.25 the right
// one. A frame of one line is drawn half a device pixel on, so each side lands on its nearest
// pixel; at a whole-number scale nothing moves.
class WholePixelFrameStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // One for the whole run, on the application's style, owned by the application.
    static WholePixelFrameStyle* instance();
};

} // namespace quorvale::ui

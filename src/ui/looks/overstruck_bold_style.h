// overstruck_bold_style.h: bold text drawn bold in a face whose bold outlines are regular.
#pragma once

#include <QProxyStyle>

namespace quorvale::ui {

// For labels whose bold face draws regular strokes (see boldDrawnRegular): their text is drawn
// a few times, moved right by fractions of a pixel, thickening every stem by a twelfth of the
// font's pixel size, about what a true bold adds. The face's bold widths are kept, so the text
// takes the room the layout gave it.
class OverstruckBoldStyle final : public QProxyStyle {
public:
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // One for the whole run, on the application's style, owned by the application.
    static OverstruckBoldStyle* instance();
};

} // namespace quorvale::ui

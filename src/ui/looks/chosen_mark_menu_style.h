// chosen_mark_menu_style.h: the look of a menu of choices: a check mark on the chosen item only.
#pragma once

#include <QProxyStyle>

namespace quorvale::ui {

// Styles draw an empty check box or radio circle on every unchosen item of a checkable menu,
// and a radio bullet on the chosen item of an exclusive group; the game's Color menu shows a
// check mark on the chosen item and nothing on the others. The items keep their check column,
// so the texts stay where they were.
class ChosenMarkMenuStyle final : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // One for the whole run, on the application's style, owned by the application.
    static ChosenMarkMenuStyle* instance();
};

} // namespace quorvale::ui

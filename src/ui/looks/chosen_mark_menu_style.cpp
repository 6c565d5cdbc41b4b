// chosen_mark_menu_style.cpp: a check mark on the chosen menu item, nothing on the others.
#include "looks/chosen_mark_menu_style.h"

#include <QStyleOptionMenuItem>

#include "looks/style_for_run.h"

namespace quorvale::ui {

void ChosenMarkMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr ||
        item->checkType == QStyleOptionMenuItem::NotCheckable) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem shown(*item);
    if (item->checked) {
        // The items of one choice are an exclusive group, which styles mark with a radio
        // bullet; the game marks its choice with a check.
        shown.checkType = QStyleOptionMenuItem::NonExclusive;
    } else {
        shown.checkType = QStyleOptionMenuItem::NotCheckable;
        shown.menuHasCheckableItems = true;
    }
    QProxyStyle::drawControl(element, &shown, painter, widget);
}

ChosenMarkMenuStyle* ChosenMarkMenuStyle::instance() {
    return styleForRun([] { return new ChosenMarkMenuStyle; });
}

} // namespace quorvale::ui

// chosen_mark_menu_style.cpp: unchosen menu items drawn without their empty mark.
#include "looks/chosen_mark_menu_style.h"

#include <QStyleOptionMenuItem>

#include "looks/style_for_run.h"

namespace quorvale::ui {

void ChosenMarkMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only a checkable item that is not checked is altered; checked items, plain items and other
    // elements reach the base style untouched.
    if (element == CE_MenuItem && item != nullptr &&
        item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
        // The option is const and belongs to the caller, so the change goes into a copy.
        QStyleOptionMenuItem blank(*item);
        blank.checkType = QStyleOptionMenuItem::NotCheckable;
        // Keeps the check column's space reserved, so this item's text stays aligned with checked
        // ones.
        blank.menuHasCheckableItems = true;
        QProxyStyle::drawControl(element, &blank, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

ChosenMarkMenuStyle* ChosenMarkMenuStyle::instance() {
    return styleForRun([] { return new ChosenMarkMenuStyle; });
}

} // namespace quorvale::ui

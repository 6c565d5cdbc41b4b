// window_texts.cpp: finding a window's texts and where they are drawn.
#include "window_texts.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

#include "grid/string_grid.h"

namespace quorvale::testing {

namespace {

// Lists the texts of a window's visible child widgets, each with a rectangle in the coordinates of
// the top-level window. A rectangle is worked out in the widget's own coordinates first, then
// shifted by the widget's origin in its window. Each kind of widget has its own way to find the
// part that holds text, and grids yield one entry per cell.
QRect inWindow(const QWidget* widget, const QRect& local) {
    return local.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

// What of a widget is not hidden by its parents.
QRect visibleArea(const QWidget* widget) {
    // A partly covered widget can have an irregular visible region; this is the rectangle around
    // all of it.
    return inWindow(widget, widget->visibleRegion().boundingRect());
}

} // namespace

// Empty when the cell is scrolled wholly out of view.
QRect cellArea(const StringGrid* grid, int col, int row) {
    return inWindow(grid, grid->cellRect(col, row)) & visibleArea(grid);
}

QList<ShownText> textsOf(const QWidget* window) {
    QList<ShownText> texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // A child counts as visible only when its ancestors are shown too, so a window not yet
        // shown yields no texts.
        if (!widget->isVisible()) {
            continue;
        }
        const QString name = widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty()) {
                // Entries other than grid cells leave cell at (0, 0), which is also a real cell,
                // so tell them apart by widget.
                texts.append({name, widget, visibleArea(label), {}});
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The style's contents rectangle leaves out the button's border, which would otherwise
            // be measured with the text.
            const QRect face =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            texts.append(
                {name.isEmpty() ? button->text() : name, widget, inWindow(button, face), {}});
        } else if (const auto* box = qobject_cast<const QTextEdit*>(widget)) {
            // The viewport excludes the frame and scroll bars. The box is listed even when it
            // holds no text.
            texts.append({name, widget, inWindow(box->viewport(), box->viewport()->rect()), {}});
        } else if (const auto* grid = qobject_cast<const StringGrid*>(widget)) {
            for (int row = 0; row < grid->RowCount(); ++row) {
                for (int col = 0; col < grid->ColCount(); ++col) {
                    // Inside the cell's 1-pixel raised edge and focus frame: only its text
                    // stands out from the fill there.
                    const QRect area = cellArea(grid, col, row).adjusted(1, 1, -1, -1);
                    // The trimmed area is tested, so a cell with a strip of 2 pixels or less in
                    // view is skipped.
                    if (!grid->cellText(col, row).isEmpty() && !area.isEmpty()) {
                        texts.append({QStringLiteral("%1 (%2, %3)").arg(name).arg(col).arg(row),
                                      widget, area, QPoint(col, row)});
                    }
                }
            }
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                // The title is kept as the action holds it, with the ampersand that marks its
                // shortcut key.
                texts.append({QStringLiteral("menu ") + action->text(),
                              widget,
                              inWindow(bar, bar->actionGeometry(action)),
                              {}});
            }
        }
    }
    return texts;
}

} // namespace quorvale::testing

// window_texts.h: every text a window shows, with where it is drawn, for the looks tests.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;
class StringGrid;

namespace quorvale::testing {

// One text on screen: what it belongs to and the area it is drawn in, in the coordinates of
// its top-level window (as in that window's grab).
struct ShownText {
    QString name;
    const QWidget* widget = nullptr;
    QRect area;
    QPoint cell; // (column, row) of a grid's cell
};

// The texts of a window: its labels with text, its push buttons' faces, its text boxes, the
// cells of its text grids that hold text (only their visible part), and the titles of its menu
// bar. Named by object name ("Label3", "StringGrid2 (3, 0)", "menu &Color").
QList<ShownText> textsOf(const QWidget* window);

// The visible area of one grid cell, in its window's coordinates.
QRect cellArea(const StringGrid* grid, int col, int row);

} // namespace quorvale::testing

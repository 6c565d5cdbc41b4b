// text_fitting.h: fonts made to fit where a substitute face is wider than the designed one.
#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

#include <functional>

class QWidget;
class StringGrid;

namespace quorvale::ui {

// Whether a widget's text, set in a candidate font, fits the room the layout gives it.
using FitsTest = std::function<bool(const QFont&)>;

// The designed faces, or their metric-compatible substitutes, fit every text of the layout as
// designed; a fallback face may be wider. Returns font itself when it is in such a face or its
// text fits; otherwise, from its own
// pixel size down, a narrower installed face first and then its own face, one pixel smaller
// each round, until the text fits (the smallest tried if nothing does).
QFont fittedFont(const QFont& font, const FitsTest& fits);

// Fits widgets that share a font to their rooms in their parents, with one font for all of
// them, so that lines set alike stay alike: a label's text stays left of the nearest control on
// its line, above the nearest one below it and inside its parent; a button's text inside the
// button's face; a text box's lines unwrapped and all visible. Labels are sized to their text
// again.
void fitTogether(const QList<QWidget*>& widgets);

// Fits a grid's font so that each of the texts (its headers and what its cells may hold) fits
// a cell after the grid's text inset.
void fitToCells(StringGrid* grid, const QStringList& texts);

} // namespace quorvale::ui

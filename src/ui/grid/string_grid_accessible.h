// stringgrid_accessible.h: the text grid as screen readers see it: a table of cells named by
// their row and column headers, whose texts are their values.
#pragma once

class StringGrid;

namespace quorvale::ui {

// Makes every StringGrid show itself as a table to assistive technology. Runs once, however
// often it is called; it must run before anything asks for a grid's accessible interface.
void installStringGridAccessibility();

// What a grid tells assistive technology about its changes; nothing while none listens.
// A written cell's new value; when the write fills the last empty playing cell of its row
// (a turn's history line), the row is announced as well.
void announceCellWritten(StringGrid* grid, int col, int row, bool wasEmpty);
// The current cell moved or the grid took the focus: the cell takes the focus, if the grid has it.
void announceCurrentCell(StringGrid* grid);

} // namespace quorvale::ui

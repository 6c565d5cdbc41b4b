// string_grid_accessible.h: the text grid as screen readers see it: its cells, each read as what
// it shows and described by its headers or by what the grid's owner says of it.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class StringGrid;

// The accessibility factory for StringGrid: the grid's interface for a grid, null for any other
// object. The grid installs it once, when the application starts.
QAccessibleInterface* stringGridAccessibleFactory(const QString& className, QObject* object);

// The index among the grid's accessible children of cell (col, row): all cells, headers
// included, row by row. Events about a cell name it by this index.
int stringGridChildIndex(const StringGrid* grid, int col, int row);

// Makes the cell (col, row) a new object to assistive technology, with a new id: a screen
// reader reads an object as it takes the focus, and does not read again one that has it.
void stringGridRenewCell(StringGrid* grid, int col, int row);

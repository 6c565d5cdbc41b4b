// string_grid_accessible.h: the text grid as screen readers see it: a table of cells named by
// their row and column headers, whose texts are their values.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory for StringGrid: a table interface for a grid, null for any other
// object. The grid installs it once, when the application starts.
QAccessibleInterface* stringGridAccessibleFactory(const QString& className, QObject* object);

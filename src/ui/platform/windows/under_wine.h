// under_wine.h: what tells the Windows game that it runs under Wine.
#pragma once

#include <QString>

namespace quorvale::ui {

// Whether this is the Windows program running under Wine; false on Windows.
bool runsUnderWine();

// Under Wine, the Windows name of a file of the machine Wine runs on (e.g. "Z:\usr\...");
// empty on Windows, or when Wine has no drive for it. A Unix path given to Windows as it is
// names a file on the current drive: a game started from drive C: would not find it.
QString wineWindowsPath(const char* unixPath);

} // namespace quorvale::ui

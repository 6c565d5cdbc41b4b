// under_wine.h: what the Windows game does differently when it runs under Wine.
#pragma once

#include <QString>

namespace quorvale::ui {

// Whether this is the Windows program running under Wine; false on Windows and elsewhere.
bool runsUnderWine();

// Under Wine, the Windows name of a file of the machine Wine runs on (e.g. "Z:\usr\...");
// empty elsewhere, or when Wine has no drive for it. A Unix path given to Windows as it is
// names a file on the current drive: a game started from drive C: would not find it.
QString wineWindowsPath(const char* unixPath);

// Under Wine, before the application object exists: Qt's own (FreeType) text engine instead of
// Windows' GDI. Wine has none of the designed faces, and the game brings Wine's Tahoma, whose
// hinting makes GDI's widths some 6 % wider than the face's own, more than the layout has room
// for; Qt's engine places it by the face's widths, as the game does on Linux. On Windows, with
// the real faces, nothing changes. A QT_QPA_PLATFORM already set is left as it is.
void chooseTextEngineUnderWine();

} // namespace quorvale::ui

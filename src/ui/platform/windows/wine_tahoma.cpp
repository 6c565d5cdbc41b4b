// wine_tahoma.cpp: Wine's Tahoma as the Windows game brings it under Wine. Wine has none of the
// designed faces, only its own free Tahoma; some Wines (10.0, Debian 13's) list it as a system
// font, others (8.0, Debian 12's) do not. Where Wine lists it, the game's copy, registered
// last, takes the family's place and keeps it. (Qt 6.8 read every family's system faces again
// the first time it could not match a font exactly; the Qt the game is built with does not:
// tools/windows/patches/6.8/qtbase-family-aliases-keep-application-fonts.patch.) On Windows
// the system's own Tahoma serves, and nothing is brought.
#include <QFont>
#include <QStringList>

#include "platform/platform_quirks.h"
#include "platform/windows/under_wine.h"

namespace quorvale::ui {

QStringList tahomaFilesToBring() {
    if (!runsUnderWine()) {
        return {};
    }
    // Under Wine the game always brings its own copy, listed or not: it needs what the game
    // does to it (see fonts.cpp). The files go by the Windows names Wine gives them, whatever
    // the current drive.
    QStringList files;
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString file = wineWindowsPath(path);
        if (!file.isEmpty()) {
            files << file;
        }
    }
    return files;
}

void placeBroughtTahoma(QFont& font) {
    // Placed by its own widths, as on Linux: fully hinted, as Windows would hint it, its text
    // is some 6 % wider than the layout has room for. (Qt's GDI engine hints anyway; see
    // windows_quirks.cpp.)
    font.setHintingPreference(QFont::PreferVerticalHinting);
}

} // namespace quorvale::ui

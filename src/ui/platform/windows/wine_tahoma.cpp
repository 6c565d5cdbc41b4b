// wine_tahoma.cpp: Wine's Tahoma as the Windows game brings it under Wine. Wine has none of the
// designed faces, only its own free Tahoma; some Wines (10.0, Debian 13's) list it as a system
// font, others (8.0, Debian 12's) do not. Where Wine lists it, Qt (6.4, 6.8) reads that
// listing again when it first lays out text in Tahoma and looks for fallbacks of a character
// Tahoma lacks, and the face read last takes the family's place. On Windows the system's own
// Tahoma serves, and nothing is brought.
#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/platform_quirks.h"
#include "platform/windows/under_wine.h"

namespace quorvale::ui {

QStringList tahomaFilesToBring() {
    if (!runsUnderWine()) {
        return {};
    }
    // Under Wine the game always brings its own copy, listed or not: it needs what the game
    // does to it (see fonts.cpp). So where Wine lists the face, Qt reads that listing here
    // first, before that copy. Where it does not, nothing is read: asking for a Tahoma that is
    // not there yet would have Qt look through every face Wine has for a fallback (some 30 ms
    // at start-up, reading the font registry and each face's names).
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) {
        QFontMetrics(QFont(QStringLiteral("Tahoma")))
            .horizontalAdvance(QStringLiteral(u"H\u25b8\u00a9"));
    }
    // By the Windows names Wine gives the files, whatever the current drive.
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

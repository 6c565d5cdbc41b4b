// wine_tahoma.cpp: Wine's Tahoma as the game brings it on Linux. Debian's fonts-wine (on 12 and
// 13) installs the free Tahoma-metric faces where fontconfig does not look, so Qt never lists
// them; the game registers them itself when the system has no Tahoma of its own.
#include <QFontDatabase>

#include "platform/platform_quirks.h"

namespace quorvale::ui {

QStringList tahomaFilesToBring() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        return {};
    }
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
}

// Qt's Linux text engine places it by its own widths already.
void placeBroughtTahoma(QFont&) {}

} // namespace quorvale::ui

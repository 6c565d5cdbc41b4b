// windows_quirks.cpp: what the game does before its application object on Windows. Under Wine
// (8.0 on Debian 12, 10.0 on Debian 13) Windows' GDI, which Qt's Windows platform draws text
// with, hints Wine's Tahoma to widths some 6 % wider than the face's own: more than the
// layout has room for. On Windows itself, with the real faces, nothing changes.
#include <QByteArray>
#include <QtGlobal>

#include "platform/platform_quirks.h"
#include "platform/windows/under_wine.h"
#include "platform/windows/wine_font_substitutes.h"
#include "platform/windows/wine_quiet_console.h"

namespace quorvale::ui {

void platformBeforeApplication() {
    // Qt's own (FreeType) text engine instead of GDI: it places Wine's Tahoma by the face's
    // widths, as the game does on Linux. A QT_QPA_PLATFORM already set is left as it is.
    if (runsUnderWine() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
    }
    // That engine does not read Windows' font substitutes; and Qt's reports of what Wine lacks
    // stay off the console (both under Wine only).
    followWineFontSubstitutes();
    quietWineReports();
}

// Windows closes a window on Alt+F4 and draws its frames itself. Under Wine the default font
// is named as Wine resolves it.
void platformWithApplication(QApplication*) {
    applyWineSubstituteToApplicationFont();
}

// Windows tells the game of its windows itself; nothing is watched beside Qt.
std::unique_ptr<QAbstractNativeEventFilter> watchNativeEvents(QApplication*) {
    return nullptr;
}

} // namespace quorvale::ui

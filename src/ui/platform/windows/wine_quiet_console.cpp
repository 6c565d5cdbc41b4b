// wine_quiet_console.cpp: under Wine, Qt's reports of what Wine lacks dropped.
#include "platform/windows/wine_quiet_console.h"

#include <QMessageLogContext>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include "platform/windows/under_wine.h"

namespace quorvale::ui {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's reports of what Wine lacks: the per-monitor DPI calls of Windows 10, and (Qt 6.8 under
// Wine 10) the monitor's device interface, whose name Qt reads its screen's model from.
bool isWineShortfall(const QString& text) {
    // Qt's debug stream quotes the string it starts the third with.
    const QStringView report =
        text.startsWith(QLatin1Char('"')) ? QStringView(text).mid(1) : QStringView(text);
    return report.startsWith(QLatin1String("SetProcessDpiAwarenessContext(")) ||
           report.startsWith(QLatin1String("EnableNonClientDpiScaling() failed")) ||
           report.startsWith(QLatin1String("Unable to open monitor interface to"));
}

void dropWineShortfalls(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The second comes as a critical message (Qt's qErrnoWarning), the others as warnings.
    if ((type == QtWarningMsg || type == QtCriticalMsg) && isWineShortfall(text)) {
        return;
    }
    previousHandler(type, context, text);
}

} // namespace

void quietWineReports() {
    if (runsUnderWine() && previousHandler == nullptr) {
        previousHandler = qInstallMessageHandler(dropWineShortfalls);
    }
}

} // namespace quorvale::ui

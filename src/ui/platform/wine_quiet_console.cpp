// wine_quiet_console.cpp: under Wine, Qt's two reports of missing DPI calls dropped.
#include "wine_quiet_console.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include "under_wine.h"

namespace quorvale::ui {

namespace {

QtMessageHandler previousHandler = nullptr;

void dropWineDpiReports(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The first comes as a warning, the second as a critical message (Qt's qErrnoWarning).
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        (text.startsWith(QLatin1String("SetProcessDpiAwarenessContext(")) ||
         text.startsWith(QLatin1String("EnableNonClientDpiScaling() failed")))) {
        return;
    }
    previousHandler(type, context, text);
}

} // namespace

void quietWineDpiMessages() {
    if (runsUnderWine() && previousHandler == nullptr) {
        previousHandler = qInstallMessageHandler(dropWineDpiReports);
    }
}

} // namespace quorvale::ui

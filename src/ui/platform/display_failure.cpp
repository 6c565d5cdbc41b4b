// display_failure.cpp: the one display check. Qt (6.4 and 6.8 alike) reports a display it
// cannot open with several lines and an abort, which leaves a core file; here that becomes one
// line and exit status 1.
#include "platform/display_failure.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quorvale::ui {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// The settings that chose the display, as the player would type them.
QString displaySettings() {
    QStringList settings;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            settings << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                                    QString::fromLocal8Bit(value));
        }
    }
    if (settings.isEmpty()) {
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return settings.join(QStringLiteral(", "));
}

void holdOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's words for "no platform plug-in could start", the last it says before aborting.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "quorvale: cannot open the graphical display (%s)\n",
                     qUtf8Printable(displaySettings()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    heldMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

} // namespace

void startDisplayCheck() {
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(holdOrReport);
}

void endDisplayCheck() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace quorvale::ui

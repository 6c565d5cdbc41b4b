// screen_reader_key_timeouts.cpp: a message handler in front of the previous one that drops the
// screen-reader bridge's warning about a key answered late.
#include "screen_reader_key_timeouts.h"

#include <QString>
#include <QtGlobal>

namespace quorvale::ui {

namespace {

QtMessageHandler previousHandler = nullptr;

bool isLateKeyAnswer(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(u"QSpiApplication::keyEventError") &&
           message.contains(u"org.freedesktop.DBus.Error.NoReply");
}

void dropLateKeyAnswers(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isLateKeyAnswer(type, message)) {
        previousHandler(type, context, message);
    }
}

} // namespace

void quietScreenReaderKeyTimeouts() {
    if (previousHandler == nullptr) {
        previousHandler = qInstallMessageHandler(&dropLateKeyAnswers);
    }
}

} // namespace quorvale::ui

// screen_reader_key_timeouts.cpp: a message handler in front of the previous one that drops the
// screen-reader bridge's warnings about a key answered late.
#include "screen_reader_key_timeouts.h"

#include <QString>
#include <QtGlobal>

namespace quorvale::ui {

namespace {

QtMessageHandler previousHandler = nullptr;

bool isLateKeyAnswer(QtMsgType type, const QString& message) {
    if (type != QtWarningMsg) {
        return false;
    }
    // The wait given up: the key goes to the game without the screen reader's word.
    const bool timedOut = message.startsWith(u"QSpiApplication::keyEventError") &&
                          message.contains(u"org.freedesktop.DBus.Error.NoReply");
    // The word arriving after all, for a key that has already gone to the game.
    const bool answeredAfterTimeout =
        message == u"QSpiApplication::notifyKeyboardListenerCallback with no queued key called";
    return timedOut || answeredAfterTimeout;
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

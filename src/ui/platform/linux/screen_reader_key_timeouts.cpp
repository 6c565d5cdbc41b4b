// screen_reader_key_timeouts.cpp: a message handler in front of the previous one that drops the
// screen-reader bridge's warnings about a key answered late (Qt 6.4 and 6.8) and its notes on a
// client's requests (Qt 6.8), which Qt prints on standard error while the game goes on well.
#include "platform/linux/screen_reader_key_timeouts.h"

#include <QByteArray>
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

// Qt 6.8's bridge warns (6.4's only notes it in its debug output) when a screen reader asks for
// an object that has gone, as it does of a dialog just closed, asks for events the bridge does
// not send, or when a text event comes from an object already gone: the client's business, not
// the player's.
bool isNoteOnClientRequest(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtWarningMsg || context.category == nullptr ||
        qstrcmp(context.category, "qt.accessibility.atspi") != 0) {
        return false;
    }
    return message.startsWith(u"Could not find accessible on path:") ||
           message.startsWith(u"Subscription string not handled:") ||
           message == u"Received text event for invalid interface.";
}

void dropLateKeyAnswers(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isLateKeyAnswer(type, message) && !isNoteOnClientRequest(type, context, message)) {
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

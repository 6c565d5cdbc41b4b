// tst_screen_reader_key_timeouts.cpp: the warning Qt's screen-reader bridge prints when the
// screen reader answers a key late is kept off standard error; every other message gets through.
#include <QtTest>

#include "platform/linux/screen_reader_key_timeouts.h"

namespace {

QStringList passedOn;

void record(QtMsgType, const QMessageLogContext&, const QString& message) {
    passedOn << message;
}

} // namespace

class TestScreenReaderKeyTimeouts : public QObject {
    Q_OBJECT

private slots:
    void onlyTheLateKeyAnswerIsDropped() {
        // What was installed before the game's handler still gets every other message.
        const QtMessageHandler testLog = qInstallMessageHandler(&record);
        quorvale::ui::quietScreenReaderKeyTimeouts();
        // As Qt's bridge words it when the screen reader takes over 100 ms on a key (6.4 and
        // 6.8 alike).
        qWarning() << "QSpiApplication::keyEventError "
                   << "org.freedesktop.DBus.Error.NoReply"
                   << "Did not receive a reply.";
        // Then the late answer itself, which finds the key already delivered.
        qWarning("QSpiApplication::notifyKeyboardListenerCallback with no queued key called");
        // The same call failing for another reason, and any other warning, are not dropped.
        qWarning() << "QSpiApplication::keyEventError "
                   << "org.freedesktop.DBus.Error.ServiceUnknown"
                   << "The name is not activatable";
        qWarning("quorvale: about picture: not a JPEG file");
        qDebug() << "QSpiApplication::keyEventError "
                 << "org.freedesktop.DBus.Error.NoReply";
        qWarning("QSpiApplication::notifyKeyboardListenerCallback with a queued key called");
        // As Qt 6.8's bridge warns of a screen reader's requests: for a dialog just closed, for
        // an event the bridge does not send, and a text event from an object gone.
        const QLoggingCategory bridge("qt.accessibility.atspi");
        qCWarning(bridge) << "Could not find accessible on path:"
                          << "/org/a11y/atspi/accessible/2147483902";
        qCWarning(bridge) << "Subscription string not handled:"
                          << "Window:Destroy:";
        qCWarning(bridge) << "Received text event for invalid interface.";
        // The same words from elsewhere, or the bridge's other warnings, get through.
        qWarning("Could not find accessible on path: /org/a11y/atspi/accessible/1");
        qCWarning(bridge) << "Could not find table cell interface for:";
        qInstallMessageHandler(testLog);
        QCOMPARE(passedOn.size(), 6);
        QVERIFY(passedOn[0].contains(QStringLiteral("ServiceUnknown")));
        QCOMPARE(passedOn[1], QStringLiteral("quorvale: about picture: not a JPEG file"));
        QVERIFY(passedOn[2].contains(QStringLiteral("NoReply")));
        QVERIFY(passedOn[3].contains(QStringLiteral("with a queued key")));
        QVERIFY(passedOn[4].startsWith(QStringLiteral("Could not find accessible on path")));
        QVERIFY(passedOn[5].contains(QStringLiteral("table cell interface")));
    }
};

QTEST_GUILESS_MAIN(TestScreenReaderKeyTimeouts)
#include "tst_screen_reader_key_timeouts.moc"

// tst_screen_reader_key_timeouts.cpp: the warning Qt's screen-reader bridge prints when the
// screen reader answers a key late is kept off standard error; every other message gets through.
#include <QtTest>

#include "screen_reader_key_timeouts.h"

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
        // As Qt 6.4's bridge words it when the screen reader takes over 100 ms on a key.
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
        qInstallMessageHandler(testLog);
        QCOMPARE(passedOn.size(), 4);
        QVERIFY(passedOn[0].contains(QStringLiteral("ServiceUnknown")));
        QCOMPARE(passedOn[1], QStringLiteral("quorvale: about picture: not a JPEG file"));
        QVERIFY(passedOn[2].contains(QStringLiteral("NoReply")));
        QVERIFY(passedOn[3].contains(QStringLiteral("with a queued key")));
    }
};

QTEST_GUILESS_MAIN(TestScreenReaderKeyTimeouts)
#include "tst_screen_reader_key_timeouts.moc"

// tst_screen_reader_key_timeouts.cpp: the warnings Qt's screen-reader bridge really prints when a
// screen reader answers a key late, or asks for what is not there, are kept off standard error;
// every other message gets through. The bridge runs for real, on X11, against a private session
// bus (dbus-run-session) on which this test plays the desktop's accessibility bus and the screen
// reader's registry, found as a desktop's are: the registry answers keys late or not at all,
// asks for events the bridge does not send and for an object that is gone; and a text event
// comes with no text behind it.
// Whatever Qt prints is seen in front of the game's filter, and what is left behind it.
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/linux/screen_reader_key_timeouts.h"

namespace {

struct Message {
    QtMsgType type;
    QString category;
    QString text;
};

QMutex messagesLock;          // the bus's threads may print too
QList<Message> reachedFilter; // every message Qt gave out
QList<Message> passedOn;      // what the filter let through
QtMessageHandler filter = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    passedOn.append({type, QString::fromLatin1(context.category), text});
}

void watchInFront(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QMutexLocker locker(&messagesLock);
    reachedFilter.append({type, QString::fromLatin1(context.category), text});
    filter(type, context, text);
}

// A warning that starts so, from the bridge when category is given.
bool anyWarning(const QList<Message>& messages, QStringView start, const char* category = "") {
    const QMutexLocker locker(&messagesLock);
    return std::any_of(messages.cbegin(), messages.cend(), [&](const Message& m) {
        return m.type == QtWarningMsg && m.text.startsWith(start) &&
               (*category == '\0' || m.category == QLatin1String(category));
    });
}

int countWarnings(const QList<Message>& messages, QStringView start) {
    const QMutexLocker locker(&messagesLock);
    return int(std::count_if(messages.cbegin(), messages.cend(), [&](const Message& m) {
        return m.type == QtWarningMsg && m.text.startsWith(start);
    }));
}

// An event listener as the registry lists them: the listener's bus name and the event.
struct EventListener {
    QString bus;
    QString event;
};

QDBusArgument& operator<<(QDBusArgument& argument, const EventListener& listener) {
    argument.beginStructure();
    argument << listener.bus << listener.event;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, EventListener& listener) {
    argument.beginStructure();
    argument >> listener.bus >> listener.event;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(EventListener)

namespace {

// The screen reader's registry on the private bus, as far as the bridge asks it: the events
// it listens for, and each key first. Under load a screen reader answers late: the registry
// leaves the first key's press and release unanswered, so the bridge gives up on them; of the
// second key it refuses the press at once (QtDBus answers for it: no such object), which sends
// the bridge's queued keys on, and answers the release in time, when no key is left waiting
// for it. Lives on a thread of its own, since the bridge asks for the events while the main
// thread waits.
class SlowRegistry final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("GetRegisteredEvents")) {
            // A screen reader's usual focus and text events, and window events the bridge does
            // not send.
            const QList<EventListener> listeners{
                {message.service(), QStringLiteral("Object:StateChanged:Focused")},
                {message.service(), QStringLiteral("Object:TextChanged")},
                {message.service(), QStringLiteral("Window:Destroy")}};
            connection.send(message.createReply(QVariant::fromValue(listeners)));
            return true;
        }
        if (message.member() != QLatin1String("NotifyListenersSync")) {
            return false;
        }
        const int key = ++keysShown;
        if (key <= 2) {
            message.setDelayedReply(true); // never answered
            // And, as a screen reader does of a dialog just closed, it asks for an object gone.
            connection.send(QDBusMessage::createMethodCall(
                message.service(), QStringLiteral("/org/a11y/atspi/accessible/2147483902"),
                QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole")));
            return true;
        }
        if (key == 3) {
            return false;
        }
        connection.send(message.createReply(false)); // not consumed: the key goes to the game
        return true;
    }

    std::atomic<int> keysShown = 0;
};

// The desktop's accessibility bus service, which tells applications where the bus is: here the
// private session bus itself.
class AccessibilityBus final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("GetAddress")) {
            return false;
        }
        connection.send(message.createReply(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")));
        return true;
    }
};

} // namespace

class TestScreenReaderKeyTimeouts : public QObject {
    Q_OBJECT

private slots:
    void lateKeyAnswersAndClientRequestsAreDroppedTheRestGetsThrough() {
        qDBusRegisterMetaType<EventListener>();
        qDBusRegisterMetaType<QList<EventListener>>();
        QThread desktop;
        desktop.start();
        SlowRegistry registry;
        AccessibilityBus accessibilityBus;
        const auto stop = qScopeGuard([&] {
            desktop.quit();
            desktop.wait();
        });
        QDBusConnection bus = QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("desktop"));
        QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
        QVERIFY(bus.registerVirtualObject(QStringLiteral("/org/a11y/atspi/registry"), &registry,
                                          QDBusConnection::SubPath));
        QVERIFY(bus.registerService(QStringLiteral("org.a11y.atspi.Registry")));
        QVERIFY(bus.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &accessibilityBus));
        QVERIFY(bus.registerService(QStringLiteral("org.a11y.Bus")));
        registry.moveToThread(&desktop);
        accessibilityBus.moveToThread(&desktop);

        qInstallMessageHandler(&record);
        quorvale::ui::quietScreenReaderKeyTimeouts();
        filter = qInstallMessageHandler(&watchInFront);

        QWidget window;
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2(QAccessible::isActive(), "the bridge never took the private bus");

        // Keys as the window system delivers them: the bridge shows each to the registry first.
        QTest::keyClick(window.windowHandle(), Qt::Key_A);
        // The bridge gives up on the press and the release after 100 ms each.
        QTRY_VERIFY(
            anyWarning(reachedFilter,
                       u"QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.NoReply"));
        QTRY_COMPARE(countWarnings(reachedFilter, u"QSpiApplication::keyEventError"), 2);
        QTest::keyClick(window.windowHandle(), Qt::Key_B);
        QTRY_COMPARE(registry.keysShown.load(), 4);
        // The refused press sent both keys on; the release's answer then found none waiting.
        QTRY_VERIFY(anyWarning(reachedFilter, u"QSpiApplication::notifyKeyboardListenerCallback "
                                              u"with no queued key called"));
        QCOMPARE(countWarnings(reachedFilter, u"QSpiApplication::keyEventError"), 3);
        // A text event that the bridge finds no text behind (as of an object gone, or become
        // another): here the plain window's.
        QAccessibleTextInsertEvent inserted(&window, 0, QStringLiteral("0"));
        QAccessible::updateAccessibility(&inserted);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 warns of these (6.4 only notes them in its debug output).
        QVERIFY(anyWarning(reachedFilter, u"Received text event for invalid interface.",
                           "qt.accessibility.atspi"));
        QTRY_VERIFY(anyWarning(reachedFilter, u"Could not find accessible on path:",
                               "qt.accessibility.atspi"));
        QVERIFY(anyWarning(reachedFilter, u"Subscription string not handled:",
                           "qt.accessibility.atspi"));
#endif
        // Any other warning, also the bridge's own, gets through.
        qWarning("quorvale: about picture: not a JPEG file");
        const QLoggingCategory bridge("qt.accessibility.atspi");
        qCWarning(bridge) << "Could not find table cell";
        qInstallMessageHandler(nullptr);

        QStringList left;
        for (const Message& m : passedOn) {
            left << m.text;
        }
        const QString shown = left.join(u'\n');
        for (const char16_t* dropped :
             {u"QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.NoReply",
              u"QSpiApplication::notifyKeyboardListenerCallback", u"Could not find accessible",
              u"Subscription string", u"Received text event"}) {
            QVERIFY2(!anyWarning(passedOn, dropped), qPrintable(shown));
        }
        // The refusal is another failure than a late answer: it gets through.
        QCOMPARE(countWarnings(passedOn, u"QSpiApplication::keyEventError"), 1);
        QVERIFY2(left.contains(QStringLiteral("quorvale: about picture: not a JPEG file")),
                 qPrintable(shown));
        QVERIFY2(left.contains(QStringLiteral("Could not find table cell")), qPrintable(shown));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        std::puts("SKIP: needs a private session bus (run under dbus-run-session)");
        return 77;
    }
    // The bridge finds the bus through the session bus, as on a desktop, and is on as a running
    // screen reader would turn it on (Qt reads that setting before the screen reader's own).
    qunsetenv("AT_SPI_BUS_ADDRESS");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    TestScreenReaderKeyTimeouts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_reader_key_timeouts.moc"

// sanitizer_probe.cpp: commits one named fault on purpose, so the sanitizer build is seen to
// report it and stop, with the suite's options and suppressions in force; or asks for a session
// bus that cannot be had, as the game does on a desktop without one, which must end quietly.
#include <QDBusConnection>
#include <QDBusError>
#include <QGuiApplication>
#include <QMouseEvent>

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Volatile, so the compiler cannot see the fault coming and fold it away.
volatile int past_the_end = 3;
volatile int largest = INT_MAX;

void readPastAHeapBlock() {
    const std::vector<int> cells(3);
    std::printf("%d\n", cells.data()[past_the_end]);
}

void overflowASignedInt() {
    const int next = largest + 1;
    std::printf("%d\n", next);
}

// An event made by our code and never deleted: it owns the same Qt allocations that the
// suppressions let go, and must still be reported, from here.
void leakAnEvent() {
    auto* event = new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    std::printf("event %d\n", static_cast<int>(event->type()));
}

// What Qt does on X when it makes a menu bar, without a session bus to reach.
void askForTheSessionBus() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    std::printf("session bus: %s\n",
                bus.isConnected() ? "connected" : qPrintable(bus.lastError().message()));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const char* fault = argc > 1 ? argv[1] : "";
    if (std::strcmp(fault, "leak") == 0) {
        leakAnEvent();
        return 0; // leaks are looked for at exit
    }
    if (std::strcmp(fault, "no-session-bus") == 0) {
        askForTheSessionBus();
        return 0;
    }
    if (std::strcmp(fault, "heap-overflow") == 0) {
        readPastAHeapBlock();
    } else if (std::strcmp(fault, "signed-overflow") == 0) {
        overflowASignedInt();
    } else {
        std::fprintf(stderr,
                     "usage: sanitizer_probe heap-overflow|signed-overflow|leak|no-session-bus\n");
        return 2;
    }
    // A sanitizer that halts on its first report never gets here.
    std::puts("carried on after the fault");
    return 0;
}

// tst_soak.cpp: the main window under a long run of random real input from a fixed seed,
// and the regressions that run has found.
#include <QtTest>

#include "grid/string_grid.h"
#include "main_window_parts.h"
#include "manual_step_clock.h"
#include "qt_test_support.h"
#include "scripted_random.h"
#include "soak/soak.h"
#include "windows/main_window.h"

using quorvale::soak::Soak;
using quorvale::testing::ManualStepClock;
using quorvale::testing::ModalWatcher;

namespace {

constexpr unsigned kDefaultSeed = 20240917;
constexpr int kDefaultEvents = 20000;

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const unsigned parsed = value.toUInt(&ok);
    return ok ? parsed : fallback;
}

// QTest warns about every mouse event past the window's right or bottom edge, which the soak
// sends on purpose, and the offscreen platform about every message box it maps: only these
// two warnings are dropped.
QtMessageHandler qtestHandler = nullptr;
void dropOutsideWindowWarnings(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (type == QtWarningMsg && (message.contains("occurs outside target window") ||
                                 message.contains("does not support propagateSizeHints"))) {
        return;
    }
    qtestHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qtestHandler = qInstallMessageHandler(dropOutsideWindowWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(qtestHandler); }

    // Set QUORVALE_SOAK_SEED to replay a run, QUORVALE_SOAK_EVENTS to make it longer.
    void randomInputKeepsTheGameTrue() {
        const unsigned seed = fromEnvironment("QUORVALE_SOAK_SEED", kDefaultSeed);
        const int events =
            static_cast<int>(fromEnvironment("QUORVALE_SOAK_EVENTS", kDefaultEvents));
        qInfo("soak seed %u, %d events (QUORVALE_SOAK_SEED=%u replays it)", seed, events, seed);
        Soak soak(seed);
        const QString fault = soak.run(events);
        qInfo("%s", qPrintable(soak.summary()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Found by the soak. A loss message during a press drops Qt's grab while the left button
    // is still held; with the right button held too, a new left press still reaches the board
    // and starts a drag, but Qt sends its release nowhere. A press on a header cell right
    // after must not carry on that drag.
    void aPressAfterALostReleaseCarriesNoDragOn() {
        quorvale::testing::ScriptedRandom random;
        random.queuePlacement({{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}}); // none on row 9
        random.goOnFromSeed(); // the loss below starts a new game
        TForm1 form(random);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ModalWatcher watcher;
        StringGrid* board = quorvale::testing::MainWindowParts(&form).StringGrid1;
        // No step may end the drag behind the test's back.
        board->setStepClock(new ManualStepClock);
        QWindow* window = form.windowHandle();
        const auto at = [&](int col, int row) {
            return board->mapTo(&form, board->cellRect(col, row).center());
        };

        quorvale::testing::clickAt(board, board->cellRect(1, 9).center());
        for (int i = 1; i < 14; ++i) { // fourteen misses along row 9
            QTest::keyClick(window, i % 2 == 1 ? Qt::Key_Right : Qt::Key_Left);
        }
        QTest::mousePress(window, Qt::LeftButton, {}, at(3, 9)); // the fifteenth: lost
        QCOMPARE(watcher.texts(), QStringList{"Echec, nombre de coût max atteint"});
        form.activateWindow();
        QTest::mousePress(window, Qt::RightButton, {}, at(4, 9));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(4, 9));
        QTest::mousePress(window, Qt::LeftButton, {}, at(4, 9));
        QCOMPARE(form.state().nbEssais, 1);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(4, 9));
        QTest::mouseRelease(window, Qt::RightButton, {}, at(4, 9));
        QVERIFY2(board->dragging(), "the lost release must leave that drag held");

        QTest::mousePress(window, Qt::LeftButton, {}, at(4, 0));
        QTest::mouseMove(window, at(6, 6));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(6, 6));
        QCOMPARE(form.state().nbEssais, 1);
        QCOMPARE(board->cellText(6, 6), QString());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSoak test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"

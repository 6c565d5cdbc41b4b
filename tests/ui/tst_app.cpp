// tst_app.cpp: the application object's report of an error that escapes an event handler.
#include <QMessageBox>
#include <QtTest>

#include <stdexcept>

#include "application/game_application.h"
#include "qt_test_support.h"

namespace {

// A widget whose handler fails the way a bug in the game's code would.
class FailingWidget : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("cellule invalide"); }
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void errorInAHandlerIsShownAndTheLoopGoesOn() {
        FailingWidget widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        quorvale::testing::ModalWatcher watcher;
        QTest::mouseClick(widget.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_COMPARE(watcher.texts(), QStringList{"cellule invalide"});
        QCOMPARE(watcher.seen().front().title, QStringLiteral("Quorvale"));
        QCOMPARE(watcher.seen().front().buttonCount, 1);

        // The loop is still running: a second failure is reported too.
        QTest::mouseClick(widget.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(watcher.texts().size(), 2);
        QVERIFY(widget.isVisible());
    }

    void applicationIsNamedForTheMessages() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quorvale"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quorvale"));
    }
};

int main(int argc, char** argv) {
    quorvale::ui::GameApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"

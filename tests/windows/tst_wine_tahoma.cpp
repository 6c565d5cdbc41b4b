// tst_wine_tahoma.cpp: under Wine the game's Tahoma is Wine's, registered by the game so that
// it is placed by its Windows ascent, whether or not Wine lists the face itself and whichever
// drive the game was started from.
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include "fonts.h"
#include "under_wine.h"

using quorvale::ui::designFont;
using quorvale::ui::Face;

class TestWineTahoma : public QObject {
    Q_OBJECT

private slots:
    // The run's own premise: under Wine, with the current directory on the drive the test
    // was started for (QUORVALE_START_DRIVE, e.g. "C:").
    void startedUnderWineOnItsDrive() {
        QVERIFY(quorvale::ui::runsUnderWine());
        const QString drive = qEnvironmentVariable("QUORVALE_START_DRIVE");
        QVERIFY(!drive.isEmpty());
        QCOMPARE(QDir::currentPath().left(2).toUpper(), drive.toUpper());
    }

    // Tahoma, with its baseline a whole em below the line's top (its Windows ascent) at the
    // sizes its embedded bitmaps cover (11 to 16 px) and beyond them. A fallback face, or
    // Wine's face as Wine lists it (placed by its typographic ascent), is 2 to 3 px short.
    void designedTahomaIsWinesPlacedByItsWindowsAscent_data() {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        for (const int size : {11, 13, 15, 16, 20}) {
            QTest::addRow("%d px", size) << size << false;
            QTest::addRow("%d px bold", size) << size << true;
        }
    }
    void designedTahomaIsWinesPlacedByItsWindowsAscent() {
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const QFont font = designFont(Face::Tahoma, pixelSize, bold);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(font).bold(), bold);
        QCOMPARE(QFontMetrics(font).ascent(), pixelSize);
    }
};

QTEST_MAIN(TestWineTahoma)
#include "tst_wine_tahoma.moc"

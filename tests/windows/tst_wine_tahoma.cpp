// tst_wine_tahoma.cpp: under Wine the game's Tahoma is Wine's, registered by the game so that
// it is placed by its Windows ascent, whether or not Wine lists the face itself and whichever
// drive the game was started from.
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include "looks/fonts.h"
#include "platform/windows/under_wine.h"

using quorvale::ui::designFont;
using quorvale::ui::Face;

class TestWineTahoma : public QObject {
    Q_OBJECT

private slots:
    // As in the game's windows: Tahoma in use before the game asks for its faces (under Wine
    // it is the desktop's dialog face), the game's copy brought in, then text laid out in
    // Tahoma with characters it lacks, which has Qt look for fallbacks (and had Qt 6.8 read
    // Wine's listing again, over the game's copy).
    void initTestCase() {
        QFontInfo(QFont(QStringLiteral("Tahoma"))).family();
        designFont(Face::Tahoma, 11, false);
        QFontMetrics(QFont(QStringLiteral("Tahoma")))
            .horizontalAdvance(QStringLiteral(u"\u25b8\u00a9"));
    }

    // The run's own premise: under Wine, with the current directory on the drive the test
    // was started for (QUORVALE_START_DRIVE, e.g. "C:").
    void startedUnderWineOnItsDrive() {
        QVERIFY(quorvale::ui::runsUnderWine());
        const QString drive = qEnvironmentVariable("QUORVALE_START_DRIVE");
        QVERIFY(!drive.isEmpty());
        QCOMPARE(QDir::currentPath().left(2).toUpper(), drive.toUpper());
    }

    // The game's copy of Wine's Tahoma (its embedded bitmaps hidden), with its baseline a whole
    // em below the line's top (its Windows ascent), so that a capital's ink starts the em less
    // the capital height (1489 of 2048 units) below it, at the sizes the bitmaps cover (11 to
    // 16 px) and beyond. A fallback face, or Wine's face as Wine lists it (placed by its
    // typographic ascent, 2 to 3 px short), fails.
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
        QVERIFY(QRawFont::fromFont(font).fontTable("EBLC").isEmpty());
        QImage image(4 * pixelSize, 2 * pixelSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("H"));
        }
        int top = -1;
        for (int y = 0; y < image.height() && top < 0; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    top = y;
                    break;
                }
            }
        }
        const double designed = pixelSize - pixelSize * 1489.0 / 2048;
        QVERIFY2(qAbs(top - designed) <= 1,
                 qPrintable(QStringLiteral("ink %1 px below the line's top, designed %2")
                                .arg(top)
                                .arg(designed)));
    }

    // The face's own layout tables still shape the game's text: Wine's Tahoma pulls "AV"
    // together (its kerning) and draws "fi" as one glyph (its ligature). A shaper built
    // without them lays every text of the game out wider than designed. A large size makes
    // the kerning several pixels, beyond any rounding.
    void designedTahomaIsShapedWithItsKerningAndLigatures() {
        const QFont font = designFont(Face::Tahoma, 100, false);
        const QFontMetrics metrics(font);
        const int apart = metrics.horizontalAdvance(QStringLiteral("A")) +
                          metrics.horizontalAdvance(QStringLiteral("V"));
        QCOMPARE_LT(metrics.horizontalAdvance(QStringLiteral("AV")), apart - 2);

        QTextLayout layout(QStringLiteral("fi"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().glyphIndexes().size(), 1);
    }
};

QTEST_MAIN(TestWineTahoma)
#include "tst_wine_tahoma.moc"

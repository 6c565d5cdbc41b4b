// tst_surfaces.cpp: the widgets seen through the rules' surfaces: what the rules write is what
// the widgets show, accents included, and a count label fits its new text.
#include <QLabel>
#include <QtTest>

#include "grid/string_grid.h"
#include "surfaces/grid_surface.h"
#include "surfaces/label_caption.h"

// Each case wraps a real widget in the surface, writes UTF-8 text through the surface and reads it
// back from the widget itself. Qt Test pairs the _data slot with the test of the same name and
// runs that test once per row. The widget is declared before its surface, so it is destroyed after
// it.
class tst_Surfaces : public QObject {
    Q_OBJECT

private slots:
    void gridSurfaceKeepsUtf8Texts_data();
    void gridSurfaceKeepsUtf8Texts();
    void gridSurfaceIgnoresWritesOutside();
    void labelCaptionFitsItsText();
};

void tst_Surfaces::gridSurfaceKeepsUtf8Texts_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("shown");
    QTest::newRow("accents and trailing space")
        << QByteArray("Trésors non trouvés : ") << QStringLiteral("Trésors non trouvés : ");
    QTest::newRow("a mark") << QByteArray("TT") << QStringLiteral("TT");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_Surfaces::gridSurfaceKeepsUtf8Texts() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, shown);
    StringGrid grid;
    grid.setColCount(7);
    grid.setRowCount(16);
    quorvale::ui::GridSurface surface(&grid);
    // Old text makes the empty row count: a write that did nothing would leave "before" showing.
    grid.setCellText(3, 0, QStringLiteral("before"));

    surface.SetCell(3, 0, utf8.toStdString());

    QCOMPARE(grid.cellText(3, 0), shown);
    QCOMPARE(surface.ColCount(), 7);
    QCOMPARE(surface.RowCount(), 16);
}

void tst_Surfaces::gridSurfaceIgnoresWritesOutside() {
    StringGrid grid;
    grid.setColCount(11);
    grid.setRowCount(11);
    quorvale::ui::GridSurface surface(&grid);

    surface.SetCell(11, 3, "TT");
    surface.SetCell(3, -1, "TT");

    // The whole grid is scanned because a bad write could land elsewhere: clamped, (11,3) becomes
    // (10,3); as a row-by-row index, 3 * 11 + 11 = 44 is cell (0,4).
    for (int row = 0; row < 11; ++row) {
        for (int col = 0; col < 11; ++col) {
            QVERIFY2(grid.cellText(col, row).isEmpty(),
                     qPrintable(QString("cell (%1,%2) was written").arg(col).arg(row)));
        }
    }
}

void tst_Surfaces::labelCaptionFitsItsText() {
    QLabel label;
    label.setText(QStringLiteral("0"));
    // Shrinks the label to "0" first; its default size could already be wider than the new text
    // needs.
    label.adjustSize();
    const int narrow = label.width();
    quorvale::ui::LabelCaption caption(&label);

    caption.SetCaption("-12345");

    QCOMPARE(label.text(), QStringLiteral("-12345"));
    QVERIFY2(label.width() > narrow, "the label kept the width of its old text");
}

QTEST_MAIN(tst_Surfaces)
#include "tst_surfaces.moc"

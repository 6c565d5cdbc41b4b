// tst_jpeg.cpp: the JPEG decoder on the about picture, on small fixtures and on bad data.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "picture/jpeg_image.h"

using quorvale::ui::decodeJpeg;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray aboutPicture() {
    return readFile(QStringLiteral(":/about.jpg"));
}

// Largest difference of one colour channel between the two colours.
int channelDistance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Offset of the first byte after the marker FF code, or -1.
qsizetype afterMarker(const QByteArray& data, unsigned char code) {
    const qsizetype at = data.indexOf(QByteArray("\xFF") + char(code));
    return at < 0 ? -1 : at + 2;
}

} // namespace

class TestJpeg : public QObject {
    Q_OBJECT

private slots:
    void aboutPictureHasItsSize();
    void aboutPictureColours_data();
    void aboutPictureColours();
    void matchesQtsOwnDecoder_data();
    void matchesQtsOwnDecoder();
    void badDataGivesNoPicture_data();
    void badDataGivesNoPicture();
};

void TestJpeg::aboutPictureHasItsSize() {
    const QByteArray data = aboutPicture();
    QVERIFY2(!data.isEmpty(), "the about picture is not in the resources");
    QString error;
    const QImage image = decodeJpeg(data, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), QSize(200, 160));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Points well inside the areas that tools/make_about_picture.sh paints in one flat colour.
void TestJpeg::aboutPictureColours_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("sky") << QPoint(20, 20) << QColor(120, 190, 235);
    QTest::newRow("sun") << QPoint(170, 22) << QColor(250, 220, 60);
    QTest::newRow("sea") << QPoint(20, 75) << QColor(30, 100, 170);
    QTest::newRow("sand") << QPoint(20, 110) << QColor(225, 195, 125);
    QTest::newRow("chest") << QPoint(80, 125) << QColor(130, 75, 30);
    QTest::newRow("lid") << QPoint(100, 80) << QColor(105, 60, 25);
    QTest::newRow("sand, bottom right") << QPoint(190, 155) << QColor(225, 195, 125);
}

void TestJpeg::aboutPictureColours() {
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    const QImage image = decodeJpeg(aboutPicture());
    QVERIFY(!image.isNull());
    const QColor seen = image.pixelColor(point);
    // JPEG is lossy: allow a small drift, far below the gap between neighbouring areas.
    QVERIFY2(channelDistance(seen, colour) <= 8,
             qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                            .arg(point.x())
                            .arg(point.y())
                            .arg(seen.name(), colour.name())));
}

// Qt's plug-in decodes with the same library defaults, so every pixel must agree. The odd
// width makes RGB rows that are not whole 4-byte words, which a decoder writing rows back to
// back would shear.
void TestJpeg::matchesQtsOwnDecoder_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("about picture, colour") << QStringLiteral(":/about.jpg");
    QTest::newRow("grey, 13 pixels wide") << QFINDTESTDATA("data/grey_odd_width.jpg");
}

void TestJpeg::matchesQtsOwnDecoder() {
    QFETCH(QString, path);
    if (!QImageReader::supportedImageFormats().contains("jpeg")) {
        QSKIP("Qt's JPEG plug-in is not installed");
    }
    const QByteArray data = readFile(path);
    QVERIFY2(!data.isEmpty(), qPrintable(QStringLiteral("cannot read %1").arg(path)));
    QImage reference;
    QVERIFY(reference.loadFromData(data, "JPEG"));
    reference = reference.convertToFormat(QImage::Format_RGB888);

    QString error;
    const QImage image = decodeJpeg(data, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), reference.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            const QColor expected = reference.pixelColor(x, y);
            if (channelDistance(seen, expected) > 1) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, Qt decodes %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(seen.name(), expected.name())));
            }
        }
    }
}

void TestJpeg::badDataGivesNoPicture_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason"); // part of libjpeg's or our message

    const QByteArray good = aboutPicture();
    QVERIFY(!good.isEmpty());

    QByteArray badHuffman = good;
    const qsizetype tables = afterMarker(good, 0xC4);
    QVERIFY(tables > 0);
    // The sixteen code counts after the length and the table id: far more than 256 codes.
    badHuffman.replace(tables + 3, 16, QByteArray(16, '\x7F'));

    QByteArray badSize = good;
    const qsizetype frame = afterMarker(good, 0xC0);
    QVERIFY2(frame > 0, "the about picture is not a baseline JPEG");
    badSize[frame + 5] = 0; // the width, after length, precision and height
    badSize[frame + 6] = 0;

    QByteArray badScan = good;
    const qsizetype scan = afterMarker(good, 0xDA);
    QVERIFY(scan > 0);
    const qsizetype middle = (scan + good.size()) / 2;
    badScan.replace(middle, 8, QByteArray("\xFF\xD3\xFF\xD3\xFF\xD3\xFF\xD3", 8));

    QTest::newRow("empty") << QByteArray() << QStringLiteral("Empty input");
    QTest::newRow("not a JPEG (PNG signature)")
        << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << QStringLiteral("Not a JPEG file");
    QTest::newRow("only the start marker") << good.left(2) << QStringLiteral("contains no image");
    QTest::newRow("truncated to half")
        << good.left(good.size() / 2) << QStringLiteral("Premature end of JPEG file");
    QTest::newRow("damaged Huffman table") << badHuffman << QStringLiteral("Huffman");
    QTest::newRow("width zero") << badSize << QStringLiteral("Empty JPEG image");
    QTest::newRow("stray markers in the scan") << badScan << QStringLiteral("Corrupt JPEG data");
    QTest::newRow("CMYK") << readFile(QFINDTESTDATA("data/cmyk.jpg")) << QStringLiteral("CMYK");
}

void TestJpeg::badDataGivesNoPicture() {
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);

    QString error;
    const QImage image = decodeJpeg(data, &error);
    QVERIFY2(
        image.isNull(),
        qPrintable(QStringLiteral("decoded to %1 x %2").arg(image.width()).arg(image.height())));
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive),
             qPrintable(QStringLiteral("reason given: \"%1\"").arg(error)));
    QVERIFY(decodeJpeg(data).isNull()); // and without asking for the reason

    // Still here, and the decoder still works after the failure.
    QVERIFY(!decodeJpeg(aboutPicture()).isNull());
}

QTEST_GUILESS_MAIN(TestJpeg)
#include "tst_jpeg.moc"

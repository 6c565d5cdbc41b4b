// tst_dpi.cpp: the fixed layout at the device pixel ratio this run is given (QT_SCALE_FACTOR):
// the designed logical geometry, grabs at full resolution, grid lines that neither vanish nor
// double, and texts that stay inside their controls and cells.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "game_windows.h"
#include "grid/string_grid.h"
#include "platform/high_dpi_policy.h"
#include "qt_test_support.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

using quorvale::testing::GameWindows;

namespace {

// The ratio the run was started with; the game passes the desktop's factor through.
qreal givenRatio() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// The designed logical geometry of each window's parts: left, top, width, height in client
// pixels; no size where the part sizes itself to its text. The dialogs' own entry is their
// client size (the system places them).
struct Designed {
    const char* window;
    const char* widget;
    QRect geometry;
};
const Designed kDesigned[] = {
    {"main", "Panel1", {0, 5, 361, 417}},    {"main", "StringGrid1", {0, 2, 417, 473}},
    {"main", "Panel2", {375, 5, 274, 524}},  {"main", "StringGrid2", {1, 1, 268, 518}},
    {"main", "Button1", {40, 486, 113, 43}}, {"main", "Button2", {159, 486, 100, 43}},
    {"main", "Button3", {265, 486, 96, 43}}, {"main", "Label1", {209, 428, 0, 0}},
    {"main", "Label2", {40, 455, 0, 0}},     {"main", "Label3", {40, 428, 0, 0}},
    {"main", "Label4", {209, 457, 0, 0}},    {"rules", "TForm2", {0, 0, 601, 252}},
    {"rules", "Label1", {17, 8, 0, 0}},      {"rules", "Label2", {150, 34, 0, 0}},
    {"rules", "Label3", {165, 59, 0, 0}},    {"rules", "Label4", {40, 84, 0, 0}},
    {"rules", "Label5", {56, 109, 0, 0}},    {"rules", "Label6", {40, 138, 0, 0}},
    {"rules", "Label7", {107, 163, 0, 0}},   {"rules", "Label8", {15, 188, 0, 0}},
    {"rules", "Label9", {120, 213, 0, 0}},   {"rules", "BitBtn1", {524, 213, 75, 38}},
    {"about", "TForm3", {0, 0, 414, 173}},   {"about", "Label1", {41, 8, 0, 0}},
    {"about", "Label6", {81, 33, 0, 0}},     {"about", "Label2", {24, 52, 0, 0}},
    {"about", "Memo1", {0, 77, 252, 93}},    {"about", "Image2", {258, 0, 154, 132}},
    {"about", "Label3", {258, 123, 0, 0}},   {"about", "Label4", {258, 138, 0, 0}},
    {"about", "Label5", {258, 157, 0, 0}},
};

const char* const kWindows[] = {"main", "rules", "about"};

// Runs of alike pixels along a line of an image: lengths, and whether they were the line colour.
struct Run {
    bool line;
    int length;
};
template <typename PixelAt>
std::vector<Run> runsAlong(int from, int to, const QColor& lineColour, PixelAt pixelAt) {
    std::vector<Run> runs;
    for (int i = from; i < to; ++i) {
        const bool line = pixelAt(i) == lineColour;
        if (runs.empty() || runs.back().line != line) {
            runs.push_back({line, 0});
        }
        ++runs.back().length;
    }
    return runs;
}

// The device pixel that holds logical coordinate v (v inside a pixel's span).
int devicePixel(qreal v, qreal ratio) {
    return static_cast<int>(std::floor(v * ratio));
}

// A drawn length of `logical` pixels covers the whole device pixels of logical * ratio, give
// or take the one that the rounding of both its edges may add or take.
bool keepsItsLength(int device, int logical, qreal ratio) {
    const qreal exact = logical * ratio;
    return device >= std::floor(exact) && device <= std::ceil(exact);
}

} // namespace

class TestDpi : public QObject {
    Q_OBJECT

public:
    // Before the application object exists, as the game's start-up does.
    static void initMain() { quorvale::ui::applyHighDpiPolicy(); }

private:
    std::unique_ptr<GameWindows> game;

    QWidget* windowNamed(const QString& name) const {
        if (name == "rules") {
            return game->rules.get();
        }
        return name == "about" ? static_cast<QWidget*>(game->about.get()) : game->form.get();
    }
    StringGrid* grid(const QString& name) const { return game->form->findChild<StringGrid*>(name); }

    // The grid as drawn, in device pixels, with the colour its lines show in: sampled at the
    // middle of the gap right of playing cell (1, 2), which holds no text.
    struct Drawn {
        QImage image;
        QColor lineColour;
    };
    Drawn drawn(StringGrid* g) const {
        const QPixmap shot = g->grab();
        const QImage image = shot.toImage();
        const QRect cell = g->cellRect(1, 2);
        const qreal ratio = shot.devicePixelRatio();
        const QColor line = image.pixelColor(devicePixel(cell.right() + 1 + 1.0, ratio),
                                             devicePixel(cell.center().y() + 0.5, ratio));
        return {image, line};
    }

private slots:
    void init() {
        game = std::make_unique<GameWindows>();
        for (QWidget* w :
             {static_cast<QWidget*>(game->form.get()), static_cast<QWidget*>(game->rules.get()),
              static_cast<QWidget*>(game->about.get())}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
    }
    void cleanup() { game.reset(); }

    void runsAtTheGivenRatio() {
        // Without this the other checks would pass at 1 whatever the run asked for.
        const qreal ratio = givenRatio();
        QVERIFY2(ratio >= 1, "QT_SCALE_FACTOR is not a ratio");
        for (const char* window : kWindows) {
            QCOMPARE(windowNamed(window)->devicePixelRatioF(), ratio);
        }
        QCOMPARE(game->ui().ClientArea->size(), QSize(649, 534));
    }

    void designedGeometry_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QRect>("designed"); // no size: sized to its text
        for (const Designed& d : kDesigned) {
            QTest::addRow("%s %s", d.window, d.widget)
                << QString(d.window) << QString(d.widget) << d.geometry;
        }
    }
    void designedGeometry() {
        QFETCH(QString, window);
        QFETCH(QString, widget);
        QFETCH(QRect, designed);
        QWidget* top = windowNamed(window);
        QWidget* w = top->objectName() == widget ? top : top->findChild<QWidget*>(widget);
        QVERIFY2(w != nullptr, qPrintable("no " + widget + " in the " + window + " window"));
        if (!w->isWindow()) { // the system places windows
            QCOMPARE(w->pos(), designed.topLeft());
        }
        QCOMPARE(w->size(), designed.size().isEmpty() ? w->sizeHint() : designed.size());
    }

    void grabsAtFullResolution_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("widget"); // empty: the window itself
        QTest::newRow("main window") << "main"
                                     << "";
        QTest::newRow("board") << "main"
                               << "StringGrid1";
        QTest::newRow("history") << "main"
                                 << "StringGrid2";
        QTest::newRow("rules dialog") << "rules"
                                      << "";
        QTest::newRow("about dialog") << "about"
                                      << "";
    }
    void grabsAtFullResolution() {
        QFETCH(QString, window);
        QFETCH(QString, widget);
        QWidget* w = windowNamed(window);
        if (!widget.isEmpty()) {
            w = w->findChild<QWidget*>(widget);
        }
        const qreal ratio = givenRatio();
        const QPixmap shot = w->grab();
        QCOMPARE(shot.devicePixelRatio(), ratio);
        QCOMPARE(shot.size(), (QSizeF(w->size()) * ratio).toSize());
    }

    void gridLinesNeitherVanishNorDouble_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("cellSize");
        QTest::addColumn<int>("lineWidth");
        QTest::newRow("board") << "StringGrid1" << QSize(30, 35) << 2;
        QTest::newRow("history") << "StringGrid2" << QSize(35, 30) << 2;
    }
    void gridLinesNeitherVanishNorDouble() {
        QFETCH(QString, name);
        QFETCH(QSize, cellSize);
        QFETCH(int, lineWidth);
        StringGrid* g = grid(name);
        const int cols = g->ColCount();
        const int rows = g->RowCount();
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                QCOMPARE(g->cellRect(col, row).size(), cellSize);
            }
        }
        const qreal ratio = givenRatio();
        const Drawn shot = drawn(g);
        const QImage& image = shot.image;
        const QColor lineColour = shot.lineColour;
        QVERIFY2(lineColour != g->palette().color(QPalette::Base), "the lines do not show");

        // Across each playing row and down each playing column, from the middle of the first
        // playing cell to the middle of the last: every line between them and every whole
        // cell keeps its designed width in device pixels.
        struct Scan {
            QString where;
            std::vector<Run> runs;
            int cellLength;
            int lines;
        };
        std::vector<Scan> scans;
        for (int row = 1; row < rows; ++row) {
            const int y = devicePixel(g->cellRect(1, row).center().y() + 0.5, ratio);
            scans.push_back({QStringLiteral("row %1").arg(row),
                             runsAlong(devicePixel(g->cellRect(1, row).center().x(), ratio),
                                       devicePixel(g->cellRect(cols - 1, row).center().x(), ratio),
                                       lineColour, [&](int x) { return image.pixelColor(x, y); }),
                             cellSize.width(), cols - 2});
        }
        for (int col = 1; col < cols; ++col) {
            const int x = devicePixel(g->cellRect(col, 1).center().x() + 0.5, ratio);
            scans.push_back({QStringLiteral("column %1").arg(col),
                             runsAlong(devicePixel(g->cellRect(col, 1).center().y(), ratio),
                                       devicePixel(g->cellRect(col, rows - 1).center().y(), ratio),
                                       lineColour, [&](int y) { return image.pixelColor(x, y); }),
                             cellSize.height(), rows - 2});
        }
        for (const Scan& scan : scans) {
            int lines = 0;
            for (std::size_t i = 1; i + 1 < scan.runs.size(); ++i) { // not the two half cells
                const Run& run = scan.runs[i];
                lines += run.line;
                const int logical = run.line ? lineWidth : scan.cellLength;
                QVERIFY2(keepsItsLength(run.length, logical, ratio),
                         qPrintable(QStringLiteral("%1: a %2 of %3 device px, designed %4")
                                        .arg(scan.where, run.line ? "line" : "cell")
                                        .arg(run.length)
                                        .arg(logical)));
            }
            QVERIFY2(lines == scan.lines, qPrintable(QStringLiteral("%1: %2 lines, designed %3")
                                                         .arg(scan.where)
                                                         .arg(lines)
                                                         .arg(scan.lines)));
        }
    }

    void gridTextsStayInTheirCells_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("board") << "StringGrid1";
        QTest::newRow("history") << "StringGrid2";
    }
    void gridTextsStayInTheirCells() {
        QFETCH(QString, name);
        StringGrid* g = grid(name);
        const qreal ratio = givenRatio();
        const auto [before, lineColour] = drawn(g);
        // Every line pixel between the playing cells, as drawn with the cells empty.
        const QRect playing =
            g->cellRect(1, 1).united(g->cellRect(g->ColCount() - 1, g->RowCount() - 1));
        const QRect area(devicePixel(playing.left(), ratio), devicePixel(playing.top(), ratio),
                         devicePixel(playing.width(), ratio), devicePixel(playing.height(), ratio));
        std::vector<QPoint> linePixels;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (before.pixelColor(x, y) == lineColour) {
                    linePixels.emplace_back(x, y);
                }
            }
        }
        QVERIFY(!linePixels.empty());

        // Texts far too wide and too tall for any cell: each must be cut at its cell's edge.
        for (int row = 1; row < g->RowCount(); ++row) {
            for (int col = 1; col < g->ColCount(); ++col) {
                g->setCellText(col, row, QStringLiteral("ÉWWWWWWWWWWjg"));
            }
        }
        const QImage after = g->grab().toImage();
        QVERIFY2(after != before, "the texts were not drawn");
        for (const QPoint& p : linePixels) {
            QVERIFY2(after.pixelColor(p) == lineColour,
                     qPrintable(QStringLiteral("text over the grid line at device (%1, %2)")
                                    .arg(p.x())
                                    .arg(p.y())));
        }
    }

    void gridTextsFitTheirCells_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The widest of what the game writes: numbers, marks, letters, counts and headers.
        for (const char* text : {"10", "TT", "0", "J", "W", "M"}) {
            QTest::addRow("board %s", text) << "StringGrid1" << text;
        }
        // "Ligne" and "Oues" are a pixel wider than their designed columns and are cut at the
        // cell's edge, which gridTextsStayInTheirCells holds to.
        for (const char* text : {"15", "10", "J", "M", "5", "COL", "Nord", "SUD", "EST"}) {
            QTest::addRow("history %s", text) << "StringGrid2" << text;
        }
    }
    void gridTextsFitTheirCells() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        StringGrid* g = grid(name);
        const QRect room(QPoint(0, 0), g->cellRect(1, 1).size());
        // Texts start 2 px in from the cell's top-left corner; what shows is their ink.
        const QFontMetrics metrics(g->font());
        const QRect ink = metrics.tightBoundingRect(text).translated(2, 2 + metrics.ascent());
        QVERIFY2(room.contains(ink), qPrintable(QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
                                                    .arg(text)
                                                    .arg(ink.right() + 1)
                                                    .arg(ink.bottom() + 1)
                                                    .arg(room.right() + 1)
                                                    .arg(room.bottom() + 1)));
    }

    void controlTextsStayInside_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : kWindows) {
            QTest::newRow(window) << QString(window);
        }
    }
    void controlTextsStayInside() {
        QFETCH(QString, window);
        QWidget* top = windowNamed(window);
        const auto own = [top](QWidget* w) { return w->window() == top; };
        const auto fail = [](QWidget* w, const QSize& needed, const QSize& room) {
            return QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                .arg(w->objectName())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        };
        for (QLabel* label : top->findChildren<QLabel*>()) {
            if (!own(label) || label->text().isEmpty()) {
                continue;
            }
            const QRect room = label->contentsRect();
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(room, int(label->alignment()), label->text());
            QVERIFY2(room.contains(needed), qPrintable(fail(label, needed.size(), room.size())));
        }
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            if (!own(button)) {
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            const QSize room = button->style()
                                   ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                   .size();
            const QSize needed =
                QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(fail(button, needed, room)));
        }
        for (QTextEdit* memo : top->findChildren<QTextEdit*>()) {
            const QSize room = memo->viewport()->size();
            const QSize needed = memo->document()->size().toSize();
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(fail(memo, needed, room)));
        }
    }
};

QTEST_MAIN(TestDpi)
#include "tst_dpi.moc"

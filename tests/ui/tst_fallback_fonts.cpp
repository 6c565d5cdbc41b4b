// tst_fallback_fonts.cpp: the game on a desktop without the faces its layout was designed
// around (run by without_optional_fonts.sh: fontconfig knows only DejaVu, Wine's Tahoma is not
// installed). Every text stays whole and no two controls overlap, as seen in the grabbed
// windows: each label's text lies inside its window and clear of every other text and
// control, each button's and cell's text inside its face or cell, the blurb's five lines all
// in its box. And the texts are fitted no further than they must: the designed order of sizes
// kept, the designed gap before the counts kept, the buttons in one family.
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "game_windows.h"
#include "looks/fonts.h"
#include "looks/image_measures.h"
#include "looks/window_texts.h"

using quorvale::testing::clickCell;
using quorvale::testing::dominantColour;
using quorvale::testing::GameWindows;
using quorvale::testing::inkBox;
using quorvale::testing::ShownText;
using quorvale::testing::textsOf;

namespace {

// Treasures at (column, row); the turns below find the one at (2, 2) and miss at (3, 3).
const std::vector<std::pair<int, int>> kPlacement = {{2, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}};

QRect inWindow(const QWidget* widget, const QRect& local) {
    return local.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

QString rectText(const QRect& r) {
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a label's text lies, in its window: read from the label drawn on its own, so that
// what its window would cut off still counts.
QRect labelInk(const QLabel* label) {
    const QImage image = const_cast<QLabel*>(label)->grab().toImage();
    const QRect box = inkBox(image, image.rect(), dominantColour(image, image.rect()));
    return inWindow(label, box);
}

// Where text coloured like ink lies in area of the window's picture: pixels nearer the text
// colour than the face colour.
QRect textInk(const QImage& image, const QRect& area, const QColor& text, const QColor& face) {
    const auto distance = [](QRgb pixel, const QColor& colour) {
        return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green()) +
               qAbs(qBlue(pixel) - colour.blue());
    };
    return inkBox(image, area,
                  [&](QRgb pixel) { return distance(pixel, text) < distance(pixel, face) / 2; });
}

// The pixel size a widget's text is drawn at.
int drawnSize(const QWidget* widget) {
    return QFontInfo(widget->font()).pixelSize();
}

// The texts of each window with the pixel sizes the design sets them at.
struct DesignedSize {
    const char* widget;
    int pixelSize;
};
const QHash<QString, QList<DesignedSize>> kDesignedSizes = {
    {QStringLiteral("main"),
     {{"StringGrid1", 24},
      {"Label1", 19},
      {"Label2", 19},
      {"Label3", 19},
      {"Label4", 19},
      {"Button1", 19},
      {"Button3", 19},
      {"Button2", 16},
      {"StringGrid2", 15}}},
    {QStringLiteral("about"),
     {{"Label1", 16},
      {"Label6", 13},
      {"Label3", 13},
      {"Label4", 13},
      {"Memo1", 13},
      {"Label2", 11},
      {"Label5", 11}}},
};

// Every fault of window's texts, one line each.
QStringList faultsOf(QWidget* window) {
    QStringList faults;
    const QImage image = window->grab().toImage();
    const QRect inside = window->rect();

    // What each control takes, for the overlaps: label texts by their ink, the others by
    // their boxes.
    struct Taken {
        QString name;
        QRect area;
    };
    QList<Taken> taken;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible()) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (!label->text().isEmpty()) {
                taken.append({label->objectName(), labelInk(label)});
            } else if (!label->pixmap().isNull()) {
                taken.append({label->objectName(), inWindow(label, label->pixmap().rect())});
            }
        } else if (qobject_cast<const QPushButton*>(child) != nullptr ||
                   qobject_cast<const QTextEdit*>(child) != nullptr ||
                   qobject_cast<const StringGrid*>(child) != nullptr) {
            taken.append(
                {child->objectName(), inWindow(child, child->visibleRegion().boundingRect())});
        }
    }
    for (qsizetype i = 0; i < taken.size(); ++i) {
        if (!inside.contains(taken[i].area)) {
            faults << QStringLiteral("%1 at %2 goes past the window's edge")
                          .arg(taken[i].name, rectText(taken[i].area));
        }
        for (qsizetype j = i + 1; j < taken.size(); ++j) {
            if (taken[i].area.intersects(taken[j].area)) {
                faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                              .arg(taken[i].name, rectText(taken[i].area), taken[j].name,
                                   rectText(taken[j].area));
            }
        }
    }

    for (const ShownText& text : textsOf(window)) {
        if (const auto* button = qobject_cast<const QPushButton*>(text.widget)) {
            // The face's text clear of its edges: text wider than the face runs into them.
            const QRect face = inWindow(button, button->rect()).adjusted(2, 2, -2, -2);
            // Its face is a gradient of many shades, its text one colour.
            const QRect ink = textInk(image, inWindow(button, button->rect()),
                                      button->palette().color(QPalette::ButtonText),
                                      button->palette().color(QPalette::Button));
            if (ink.isEmpty() || !face.contains(ink)) {
                faults << QStringLiteral("%1's text at %2 is cut by its face %3")
                              .arg(text.name, rectText(ink), rectText(face));
            }
        } else if (const auto* grid = qobject_cast<const StringGrid*>(text.widget)) {
            // A cell clips its text at its edges, so a text cut there has ink up to them; the
            // area is the cell inside its 1-pixel edge. A cut between two letters leaves no
            // ink at the edge, so the text's advance from its 2-pixel indent counts too.
            const QRect ink = inkBox(image, text.area, dominantColour(image, text.area));
            const QString shown = grid->cellText(text.cell.x(), text.cell.y());
            const int reach = 2 + QFontMetrics(grid->font()).horizontalAdvance(shown);
            if (ink.isEmpty() || ink.right() >= text.area.right() ||
                ink.bottom() >= text.area.bottom() || reach > grid->DefaultColWidth()) {
                faults << QStringLiteral("%1's text \"%2\" at %3 (%4 px with its indent) is cut "
                                         "by its cell %5")
                              .arg(text.name, shown, rectText(ink))
                              .arg(reach)
                              .arg(rectText(text.area));
            }
        } else if (const auto* box = qobject_cast<const QTextEdit*>(text.widget)) {
            const QImage shown = box->viewport()->grab().toImage();
            const QColor paper = dominantColour(shown, shown.rect());
            const int lines = quorvale::testing::inkLines(shown, shown.rect(), paper);
            const QRect ink = inkBox(shown, shown.rect(), paper);
            if (lines != 5 || ink.bottom() >= shown.rect().bottom()) {
                faults << QStringLiteral("%1 shows %2 lines, ink down to %3 of %4")
                              .arg(text.name)
                              .arg(lines)
                              .arg(ink.bottom())
                              .arg(shown.height());
            }
        }
    }
    return faults;
}

template <typename Look> void whileOpen(QDialog* dialog, Look look) {
    QTimer::singleShot(0, dialog, [dialog, look] {
        look(dialog);
        dialog->done(QDialog::Accepted);
    });
    dialog->exec();
}

} // namespace

class TestFallbackFonts : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameWindows> game;

private slots:
    // Only DejaVu here, or this tests the designed faces again.
    void initTestCase() {
        for (const char* face :
             {"Tahoma", "Carlito", "Caladea", "Liberation Sans", "Liberation Sans Narrow"}) {
            QVERIFY2(!QFontDatabase::hasFamily(QString::fromLatin1(face)),
                     qPrintable(QStringLiteral("%1 is installed here: run this test through "
                                               "without_optional_fonts.sh")
                                    .arg(QLatin1String(face))));
        }
        using quorvale::ui::Face;
        for (const Face face :
             {Face::Tahoma, Face::Arial, Face::ArialNarrow, Face::Calibri, Face::Cambria}) {
            const QString family = QFontInfo(quorvale::ui::designFont(face, 16)).family();
            QVERIFY2(family.startsWith(QLatin1String("DejaVu")), qPrintable(family));
        }
    }
    void init() {
        game = std::make_unique<GameWindows>(kPlacement);
        QVERIFY(game->showActive());
    }
    void cleanup() { game.reset(); }

    void mainWindowTextsWhole() {
        // A treasure found and a miss: "TT", "0", two history lines and both counts.
        clickCell(game->board(), 2, 2);
        clickCell(game->board(), 3, 3);
        const QStringList faults = faultsOf(game->form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // However far a text is fitted, one designed larger never ends smaller than one designed
    // smaller: "Version 1.0" (13 px) once ended at 8 px under the 11-px bold lines.
    void designedOrderOfSizesKept_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        QTest::newRow("about") << QStringLiteral("about");
    }
    void designedOrderOfSizesKept() {
        QFETCH(QString, window);
        QWidget* shown = window == QLatin1String("main") ? static_cast<QWidget*>(game->form.get())
                                                         : game->about.get();
        QStringList faults{QStringLiteral("the window did not open")};
        const auto look = [&faults, &window](QWidget* open) {
            faults.clear();
            const QList<DesignedSize>& sizes = kDesignedSizes[window];
            for (const DesignedSize& larger : sizes) {
                for (const DesignedSize& smaller : sizes) {
                    const auto* a = open->findChild<QWidget*>(QLatin1String(larger.widget));
                    const auto* b = open->findChild<QWidget*>(QLatin1String(smaller.widget));
                    if (larger.pixelSize > smaller.pixelSize && drawnSize(a) < drawnSize(b)) {
                        faults << QStringLiteral(
                                      "%1 (%2 px designed) at %3 px, %4 (%5 px) at %6 px")
                                      .arg(QLatin1String(larger.widget))
                                      .arg(larger.pixelSize)
                                      .arg(drawnSize(a))
                                      .arg(QLatin1String(smaller.widget))
                                      .arg(smaller.pixelSize)
                                      .arg(drawnSize(b));
                    }
                }
            }
        };
        if (window == QLatin1String("main")) {
            look(shown);
        } else {
            whileOpen(game->about.get(), look);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A text is made smaller only as far as its own room asks. "Version 1.0" has room to spare
    // at its designed size; the two lines under the picture (a 155-px room) keep 13 px in
    // DejaVu Sans Condensed where it is installed, and lose one pixel in DejaVu Sans where not.
    void aboutTextsFittedOnlyAsFarAsTheyMust_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("withCondensed");
        QTest::addColumn<int>("withoutCondensed");
        QTest::newRow("Version 1.0") << QStringLiteral("Label6") << 13 << 13;
        QTest::newRow("Par l'équipe Quorvale") << QStringLiteral("Label3") << 13 << 12;
        QTest::newRow("Contact : projet Quorvale") << QStringLiteral("Label4") << 13 << 12;
    }
    void aboutTextsFittedOnlyAsFarAsTheyMust() {
        QFETCH(QString, label);
        QFETCH(int, withCondensed);
        QFETCH(int, withoutCondensed);
        const bool condensed = QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Condensed"));
        int size = 0;
        whileOpen(game->about.get(),
                  [&](QDialog* open) { size = drawnSize(open->findChild<QLabel*>(label)); });
        QCOMPARE(size, condensed ? withCondensed : withoutCondensed);
    }

    // The counts stand 11 px right of the longer caption, as designed, whatever the face.
    void countsKeepTheirGapAfterTheCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("count");
        QTest::newRow("Trésors trouvés :") << QStringLiteral("Label3") << QStringLiteral("Label1");
        QTest::newRow("Trésors non trouvés :")
            << QStringLiteral("Label2") << QStringLiteral("Label4");
    }
    void countsKeepTheirGapAfterTheCaptions() {
        QFETCH(QString, caption);
        QFETCH(QString, count);
        const QRect captionInk = labelInk(game->form->findChild<QLabel*>(caption));
        const QRect countInk = labelInk(game->form->findChild<QLabel*>(count));
        const int gap = countInk.left() - captionInk.right() - 1;
        QVERIFY2(gap >= 11, qPrintable(QStringLiteral("%1 px between %2 and %3")
                                           .arg(gap)
                                           .arg(rectText(captionInk), rectText(countInk))));
    }

    // The three buttons set in one family: a text fitted to its button is made smaller in its
    // own face, not set in a face of another kind.
    void buttonsInOneFamily() {
        const QString family = QFontInfo(game->ui().Button1->font()).family();
        for (const QPushButton* button : {game->ui().Button2, game->ui().Button3}) {
            QCOMPARE(QFontInfo(button->font()).family(), family);
        }
    }

    void dialogTextsWhole_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("rules") << QStringLiteral("rules");
        QTest::newRow("about") << QStringLiteral("about");
    }
    void dialogTextsWhole() {
        QFETCH(QString, dialog);
        QDialog* shown = dialog == QLatin1String("rules") ? static_cast<QDialog*>(game->rules.get())
                                                          : game->about.get();
        QStringList faults{QStringLiteral("the dialog did not open")};
        whileOpen(shown, [&faults](QDialog* open) { faults = faultsOf(open); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFallbackFonts)
#include "tst_fallback_fonts.moc"

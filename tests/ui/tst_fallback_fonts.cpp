// tst_fallback_fonts.cpp: the game on a desktop without the faces its layout was designed
// around (run by without_optional_fonts.sh: fontconfig knows only DejaVu, Wine's Tahoma is not
// installed). Every text stays whole and no two controls overlap, as seen in the grabbed
// windows: each label's text lies inside its window and clear of every other text and
// control, each button's and cell's text inside its face or cell, the blurb's five lines all
// in its box.
#include <QFontDatabase>
#include <QFontInfo>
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

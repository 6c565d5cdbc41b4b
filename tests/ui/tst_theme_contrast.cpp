// tst_theme_contrast.cpp: the game on the desktop theme this run was started with (a real one:
// a platform theme plug-in, a KDE colour scheme or a style): every text of the three windows
// and of the message box reads at least 4.5 : 1 against what it is drawn on, measured in the
// grabbed windows; the Color menu marks the chosen item only; the message box's OK is plain.
// On the standard light desktop, the designed colours themselves.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "application/message_box.h"
#include "game_windows.h"
#include "looks/image_measures.h"
#include "looks/window_texts.h"

using quorvale::testing::cellArea;
using quorvale::testing::clickCell;
using quorvale::testing::contrastRatio;
using quorvale::testing::GameWindows;
using quorvale::testing::measureText;
using quorvale::testing::relativeLuminance;
using quorvale::testing::ShownText;
using quorvale::testing::TextColours;
using quorvale::testing::textsOf;

namespace {

// Treasures at (column, row); the turns below find the one at (2, 2) and miss at (3, 3).
const std::vector<std::pair<int, int>> kPlacement = {{2, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}};

// The least contrast for text, from the web's accessibility guidelines (level AA).
constexpr double kLeastContrast = 4.5;

// The theme the run was started with, as the test's environment says: "light" for the
// standard light desktop, "dark" for a dark or high-contrast inverse one.
QString themeOfRun() {
    return qEnvironmentVariable("QUORVALE_TEST_THEME");
}

QString describe(const ShownText& text, const TextColours& colours) {
    return QStringLiteral("%1: %2 : 1, %3 on %4")
        .arg(text.name)
        .arg(colours.contrast, 0, 'f', 1)
        .arg(colours.ink.name(), colours.background.name());
}

// Every text of window below the least contrast, one line each; all measures go to the log.
QStringList poorTexts(QWidget* window) {
    const QImage image = window->grab().toImage();
    QStringList poor;
    for (const ShownText& text : textsOf(window)) {
        const TextColours colours = measureText(image, text.area);
        qInfo("%s", qPrintable(describe(text, colours)));
        // A greyed text box is a control that is off: it reads as the theme greys text.
        if (!text.widget->isEnabled()) {
            continue;
        }
        if (colours.contrast < kLeastContrast) {
            poor << describe(text, colours);
        }
    }
    return poor;
}

// Whether the window itself gets the focus, not only its family (QTest's wait for an active
// window is content with its parent's).
bool becomesActive(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

// Opens dialog modally, hands it to look at once it is up and active (a theme may grey the
// texts of inactive windows), and closes it.
template <typename Look> void whileOpen(QDialog* dialog, Look look) {
    QTimer::singleShot(0, dialog, [dialog, look] {
        if (becomesActive(dialog)) {
            look(dialog);
        }
        dialog->done(QDialog::Accepted);
    });
    dialog->exec();
}

} // namespace

class TestThemeContrast : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameWindows> game;

    // A treasure found and a miss, so the board shows both "TT" and "0" and the history two
    // lines.
    void playTwoTurns() {
        clickCell(game->board(), 2, 2);
        clickCell(game->board(), 3, 3);
    }

private slots:
    void initTestCase() {
        // The theme must really be in force, or every case below tests the wrong desktop.
        const double window = relativeLuminance(QApplication::palette().color(QPalette::Window));
        if (themeOfRun() == QLatin1String("light")) {
            QVERIFY2(window > 0.5, "the light desktop's windows are not light");
        } else if (themeOfRun() == QLatin1String("dark")) {
            QVERIFY2(window < 0.1, "the dark theme is not in force: is its package installed?");
        } else {
            QFAIL("QUORVALE_TEST_THEME must say light or dark");
        }
    }
    void init() {
        game = std::make_unique<GameWindows>(kPlacement);
        QVERIFY(game->showActive());
    }
    void cleanup() { game.reset(); }

    void mainWindowTextsReadOnEveryScheme_data() {
        QTest::addColumn<QString>("item");
        for (const char* item : {"Color11", "Color21", "Color31", "Color41"}) {
            QTest::newRow(item) << QString::fromLatin1(item);
        }
    }
    void mainWindowTextsReadOnEveryScheme() {
        QFETCH(QString, item);
        playTwoTurns();
        game->form->findChild<QAction*>(item)->trigger();
        const QStringList poor = poorTexts(game->form.get());
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
    }

    void dialogTextsRead_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("rules") << QStringLiteral("rules");
        QTest::newRow("about") << QStringLiteral("about");
    }
    void dialogTextsRead() {
        QFETCH(QString, dialog);
        QDialog* shown = dialog == QLatin1String("rules") ? static_cast<QDialog*>(game->rules.get())
                                                          : game->about.get();
        QStringList poor{QStringLiteral("the dialog did not open")};
        whileOpen(shown, [&poor](QDialog* open) { poor = poorTexts(open); });
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
    }

    // The message box follows the theme as a whole; it reads, and its OK carries no icon.
    void messageBoxReadsWithAPlainOk() {
        QStringList poor{QStringLiteral("the box did not open")};
        bool plainOk = false;
        QTimer::singleShot(0, game->form.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            if (!becomesActive(box)) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            poor = poorTexts(box);
            plainOk = box->button(QMessageBox::Ok) != nullptr &&
                      box->button(QMessageBox::Ok)->icon().isNull();
            box->button(QMessageBox::Ok)->click();
        });
        quorvale::ui::showMessageBox(game->form.get(), QStringLiteral("Vous avez perdu"));
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
        QVERIFY2(plainOk, "the OK button has an icon");
    }

    // A mark left of the chosen item's text, nothing left of the others': each unchosen item's
    // ink starts where its text does, the chosen item's well before.
    void colourMenuMarksOnlyTheChosenItem_data() {
        QTest::addColumn<int>("chosen");
        QTest::newRow("Color 1") << 0;
        QTest::newRow("Color 3") << 2;
    }
    void colourMenuMarksOnlyTheChosenItem() {
        QFETCH(int, chosen);
        QMenu* menu = game->ui().Color1;
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 4);
        items[chosen]->trigger();
        menu->popup(game->form->mapToGlobal(QPoint(40, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab().toImage();
        menu->hide();

        QList<int> firstInk;
        for (QAction* item : items) {
            // Clear of the menu's frame.
            const QRect area = menu->actionGeometry(item).adjusted(3, 2, -3, -2);
            const QColor background = quorvale::testing::dominantColour(image, area);
            firstInk << quorvale::testing::inkBox(image, area, background).left();
        }
        for (int i = 0; i < items.size(); ++i) {
            if (i == chosen) {
                continue;
            }
            QVERIFY2(firstInk[chosen] < firstInk[i] - 4,
                     qPrintable(QStringLiteral("item %1 shows a mark (ink from x = %2, the "
                                               "chosen one's from x = %3)")
                                    .arg(i + 1)
                                    .arg(firstInk[i])
                                    .arg(firstInk[chosen])));
        }
    }

    // On the light desktop the game looks as designed: its fixed colours are the designed ones
    // and so are the texts drawn on them.
    void designedColoursOnTheLightDesktop_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("labelText");
        QTest::newRow("scheme 1") << "Color11" << QColor(128, 128, 255) << QColor(0, 0, 0);
        QTest::newRow("scheme 2, teal")
            << "Color21" << QColor(0, 128, 128) << QColor(255, 255, 255);
        QTest::newRow("scheme 3, grey") << "Color31" << QColor(128, 128, 128) << QColor(0, 0, 0);
        QTest::newRow("scheme 4, sky blue")
            << "Color41" << QColor(166, 202, 240) << QColor(0, 0, 0);
    }
    void designedColoursOnTheLightDesktop() {
        if (themeOfRun() != QLatin1String("light")) {
            QSKIP("the designed colours are those of the light desktop");
        }
        QFETCH(QString, item);
        QFETCH(QColor, background);
        QFETCH(QColor, labelText);
        const auto near = [](const QColor& seen, const QColor& want) {
            return qAbs(seen.red() - want.red()) <= 8 && qAbs(seen.green() - want.green()) <= 8 &&
                   qAbs(seen.blue() - want.blue()) <= 8;
        };
        game->form->findChild<QAction*>(item)->trigger();
        const QImage image = game->form->grab().toImage();
        const auto colours = [&](const QWidget* widget) {
            return measureText(
                image, QRect(widget->mapTo(game->form.get(), QPoint(0, 0)), widget->size()));
        };

        const TextColours label = colours(game->ui().Label2);
        QCOMPARE(label.background, background);
        QVERIFY2(near(label.ink, labelText), qPrintable(label.ink.name()));

        for (const QWidget* button : {game->ui().Button1, game->ui().Button2, game->ui().Button3}) {
            // Inside the face, clear of its frame.
            const TextColours face =
                measureText(image, QRect(button->mapTo(game->form.get(), QPoint(4, 4)),
                                         button->size() - QSize(8, 8)));
            QVERIFY2(near(face.ink, QColor(64, 0, 0)), qPrintable(face.ink.name()));
            QVERIFY2(face.contrast > 14, qPrintable(QString::number(face.contrast)));
        }

        for (const StringGrid* grid : {game->board(), game->history()}) {
            const TextColours header =
                measureText(image, cellArea(grid, 1, 0).adjusted(1, 1, -1, -1));
            QCOMPARE(header.background, QColor(192, 192, 192));
            QVERIFY2(near(header.ink, QColor(0, 0, 0)), qPrintable(header.ink.name()));
            QVERIFY2(header.contrast > 11, qPrintable(QString::number(header.contrast)));
        }
    }

    void rulesDialogInItsDesignedColoursOnTheLightDesktop() {
        if (themeOfRun() != QLatin1String("light")) {
            QSKIP("the designed colours are those of the light desktop");
        }
        TextColours seen;
        whileOpen(game->rules.get(), [&seen](QDialog* open) {
            const QLabel* label = open->findChild<QLabel*>(QStringLiteral("Label1"));
            seen = measureText(open->grab().toImage(), label->geometry());
        });
        QCOMPARE(seen.background, QColor(160, 160, 164));
        QCOMPARE(seen.ink, QColor(0, 0, 0));
    }
};

QTEST_MAIN(TestThemeContrast)
#include "tst_theme_contrast.moc"

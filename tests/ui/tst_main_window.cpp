// tst_main_window.cpp: the main window driven with real input: start-up, turns, commands, colours.
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <map>
#include <memory>

#include "game_windows.h"
#include "grid/string_grid.h"
#include "manual_step_clock.h"
#include "qt_test_support.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

using quorvale::testing::clickAt;
using quorvale::testing::clickCell;
using quorvale::testing::GameWindows;
using quorvale::testing::inWindow;
using quorvale::testing::ManualStepClock;
using quorvale::testing::ModalWatcher;

namespace {

// Treasures at (column, row); (3, 7) and the whole of row 10 hold none.
const std::vector<std::pair<int, int>> kPlacement = {{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}};

QString text(const StringGrid* grid, int col, int row) {
    return grid->cellText(col, row);
}

// The cells of one history row as a list, for comparing a whole turn at once. Column 0, which
// holds the row's number or nothing in the title row, is left out, so the list starts with the
// letter of the row played.
QStringList historyLine(const StringGrid* grid, int row) {
    QStringList line;
    for (int col = 1; col < grid->ColCount(); ++col) {
        line << text(grid, col, row);
    }
    return line;
}

// A route to a command, as the tables below name it: a button clicked ("Button1"), a menu item
// triggered ("Initialize1"), or a key pressed on the button with the focus ("Button1 Return",
// "Button1 Enter": the keypad's, "Button1 Space").
void take(QWidget* window, const QString& route) {
    // A route without a space gives a single part. A name that matches a button is taken as one;
    // anything else is looked up as a menu action below, so buttons and actions must not share a
    // name.
    const QStringList parts = route.split(u' ');
    if (auto* button = window->findChild<QPushButton*>(parts.front())) {
        if (parts.size() == 1) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        // The keypad's Enter differs from Return in both key code and modifier, so a handler that
        // accepts only unmodified keys would miss it. A key name that is not in this table makes
        // at() throw.
        const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {"Return", {Qt::Key_Return, Qt::NoModifier}},
            {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
            {"Space", {Qt::Key_Space, Qt::NoModifier}},
        };
        const auto [key, modifiers] = keys.at(parts.back());
        // The key test is about the focused button, so the focus is moved here first, as tabbing
        // to it would.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key, modifiers);
        return;
    }
    // The name must belong to an existing action: the result of the lookup is used without a
    // check.
    window->findChild<QAction*>(route)->trigger();
}

// One notch of the wheel, turned towards the player, with the pointer over the middle of
// widget: a window-system event, so it reaches the widget under the pointer and goes up from
// there as the player's would.
void wheelDownOver(QWidget* widget) {
    // The event is addressed to the top-level window's handle, so the position has to be in that
    // window's coordinates, and the window must already have a native handle.
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    // The empty point is the pixel delta and the second one the angle delta. Qt counts in eighths
    // of a degree, so -120 is 15 degrees, the usual single notch, and negative means towards the
    // user.
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), at, window->mapToGlobal(at),
                                             QPoint(), QPoint(0, -120));
    // The event is only queued so far. The flush hands it to the window, and processEvents
    // delivers what was posted as a result, so callers can check the grid as soon as this returns.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

// Looks at the playing cells 1 to 10 both ways. Row 0 and column 0 hold the headers, which stay
// filled even on a fresh board, so including them would make the answer false every time.
bool boardEmpty(const StringGrid* board) {
    for (int col = 1; col <= 10; ++col) {
        for (int row = 1; row <= 10; ++row) {
            if (!board->cellText(col, row).isEmpty()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Drives a complete set of game windows through mouse, keyboard, wheel and menu commands, then
// compares the grids, labels and game state with values worked out from the fixed treasure
// placement. Qt Test runs init() and cleanup() around each test function and each data row, so no
// turn, colour or focus carries over from one to the next. Functions ending in _data supply the
// rows that the function of the same name fetches by column name.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Owns the windows under test. It is set only between init() and cleanup(), so the accessors
    // below must not be used outside a running test.
    std::unique_ptr<GameWindows> game;

    // The accessors ask the current game on each call instead of keeping pointers, which would
    // dangle once cleanup() has destroyed the windows.
    const quorvale::testing::MainWindowParts& ui() const { return game->ui(); }
    StringGrid* board() const { return game->board(); }
    StringGrid* history() const { return game->history(); }

    // Plays turns with the keyboard along row 10, which holds no treasure.
    void missesAlongRow10(int count) {
        // The click is the first turn, so even a count of 0 or 1 plays once. It also makes (1, 10)
        // the current cell, from which the arrow keys go on.
        clickCell(board(), 1, 10);
        for (int i = 1; i < count; ++i) {
            // Odd steps go right and even ones left, so play swings between (1, 10) and (2, 10).
            // Cells already played still count as turns. With a count of 15, the last step is i =
            // 14, a Left, and the fifteenth try lands on (1, 10); with 14 it ends on (2, 10).
            QTest::keyClick(board(), i % 2 == 1 ? Qt::Key_Right : Qt::Key_Left);
        }
    }

private slots:
    void init() {
        // Passing the fixed placement makes each count and hint in the tests predictable.
        game = std::make_unique<GameWindows>(kPlacement);
        // Focus and key tests need the window to be active. A failure here keeps the test function
        // itself from running.
        QVERIFY(game->showActive());
    }
    void cleanup() { game.reset(); }

    // Checks the state before any input: headers, empty cells, counts, checked colour, focus and
    // current cells.
    void startsReadyToPlay() {
        QCOMPARE(game->form->windowTitle(), QStringLiteral("QUORVALE"));
        QCOMPARE(ui().ClientArea->size(), QSize(649, 534));
        for (int c = 1; c <= 10; ++c) {
            QCOMPARE(text(board(), c, 0), QString::number(c));
            // Rows are lettered: c = 1 gives 'A' and c = 10 gives 'J'.
            QCOMPARE(text(board(), 0, c), QString(QChar('A' + c - 1)));
        }
        for (int r = 1; r <= 15; ++r) {
            QCOMPARE(text(history(), 0, r), QString::number(r));
        }
        QCOMPARE(historyLine(history(), 0),
                 QStringList({"Ligne", "COL", "Nord", "SUD", "EST", "Oues"}));
        QCOMPARE(text(board(), 0, 0), QString());
        QCOMPARE(text(history(), 0, 0), QString());
        QVERIFY(boardEmpty(board()));
        QCOMPARE(ui().Label1->text(), QStringLiteral("0"));
        QCOMPARE(ui().Label4->text(), QStringLiteral("5"));
        QVERIFY(ui().Color11->isChecked());
        QVERIFY(!ui().Color21->isChecked() && !ui().Color31->isChecked() &&
                !ui().Color41->isChecked());
        QCOMPARE(QApplication::focusWidget(), board());
        // The current cell is (1, 1) although no turn has been counted, so the starting selection
        // must not be taken for a try.
        QCOMPARE(QPoint(board()->Col(), board()->Row()), QPoint(1, 1));
        QCOMPARE(QPoint(history()->Col(), history()->Row()), QPoint(1, 1));
        QCOMPARE(game->form->state().nbEssais, 0);
        // The treasure arrays are indexed from 1: entry 1 is the first pair of the placement, (5,
        // 2), hence column 5, and entry 5 is the last pair, (5, 5), hence row 5.
        QCOMPARE(game->form->state().colTresor[1], 5);
        QCOMPARE(game->form->state().ligTresor[5], 5);
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // in the parent; empty size: sized to text
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // A pixel size of 0 marks a widget whose font is not checked, as with the two panels.
        QTest::newRow("Panel1") << "Panel1" << QRect(0, 5, 361, 417) << "" << 0 << false;
        QTest::newRow("board") << "StringGrid1" << QRect(0, 2, 417, 473) << "Liberation Sans Narrow"
                               << 24 << false;
        QTest::newRow("Panel2") << "Panel2" << QRect(375, 5, 274, 524) << "" << 0 << false;
        QTest::newRow("history") << "StringGrid2" << QRect(1, 1, 268, 518) << "Tahoma" << 15
                                 << false;
        QTest::newRow("Label3") << "Label3" << QRect(40, 428, 0, 0) << "Carlito" << 19 << false;
        QTest::newRow("Label1") << "Label1" << QRect(209, 428, 0, 0) << "Carlito" << 19 << false;
        QTest::newRow("Label2") << "Label2" << QRect(40, 455, 0, 0) << "Carlito" << 19 << false;
        QTest::newRow("Label4") << "Label4" << QRect(209, 457, 0, 0) << "Carlito" << 19 << false;
        QTest::newRow("Button1") << "Button1" << QRect(40, 486, 113, 43) << "Caladea" << 19 << true;
        QTest::newRow("Button2") << "Button2" << QRect(159, 486, 100, 43) << "Caladea" << 16
                                 << true;
        QTest::newRow("Button3") << "Button3" << QRect(265, 486, 96, 43) << "Caladea" << 19 << true;
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        auto* widget = game->form->findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        // pos() is relative to the parent widget, so positions in the table need not share one
        // origin.
        QCOMPARE(widget->pos(), geometry.topLeft());
        if (!geometry.size().isEmpty()) {
            QCOMPARE(widget->size(), geometry.size());
        } else {
            QCOMPARE(widget->size(), widget->sizeHint()); // sized to its text
        }
        if (pixelSize != 0) {
            // This is the requested font, which does not depend on what is installed; the family
            // actually used is looked at separately below.
            QCOMPARE(widget->font().pixelSize(), pixelSize);
            QCOMPARE(widget->font().bold(), bold);
            // QFontInfo reports the font that Qt really found. This check comes last because QSKIP
            // leaves the function: by then, position, size, pixel size and weight have already
            // been compared, and a missing font skips just this row.
            if (QFontInfo(widget->font()).family() != family) {
                QSKIP(qPrintable("font " + family + " is not installed here"));
            }
        }
    }

    void labelsAndButtonsKeepTheirLook() {
        for (QPushButton* b : {ui().Button1, ui().Button2, ui().Button3}) {
            QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(64, 0, 0));
            // With neither flag set, Qt's default-button handling cannot make one of these buttons
            // answer a Return pressed elsewhere.
            QVERIFY(!b->isDefault() && !b->autoDefault());
        }
        QCOMPARE(ui().Label3->text(), QStringLiteral("Trésors trouvés :"));
        QCOMPARE(ui().Label2->text(), QStringLiteral("Trésors non trouvés :"));
        QCOMPARE(ui().Button1->text(), QStringLiteral("&Initialiser"));
        QCOMPARE(ui().Button2->text(), QStringLiteral("&Abandonner"));
        QCOMPARE(ui().Button3->text(), QStringLiteral("&Quitter"));
        const QStringList tabOrder = {"StringGrid1", "StringGrid2", "Button1", "Button2",
                                      "Button3"};
        // Starts from the board and follows Qt's focus chain, which is circular and also contains
        // widgets that cannot take the focus.
        QWidget* w = board();
        for (const QString& name : tabOrder) {
            QCOMPARE(w->objectName(), name);
            w = w->nextInFocusChain();
            // Passes over labels, panels and hidden widgets, which Tab would not stop at. The loop
            // ends even after the last name, since the chain leads back to the board, which is
            // visible and takes the focus.
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisible()) {
                w = w->nextInFocusChain();
            }
        }
    }

    void menus() {
        const auto menus = ui().MainMenu1->actions();
        QStringList titles;
        for (QAction* m : menus) {
            titles << m->text();
        }
        // Comparing the titles first also fixes the number of menus at three, which keeps the
        // index into items below in range.
        QCOMPARE(titles, QStringList({"&Game", "&Color", "&Aide"}));
        const QList<QStringList> items = {{"&Initialize", "&Abort", "&Exit"},
                                          {"Color &1", "Color &2", "Color &3", "Color &4"},
                                          {"&Comment Jouer?", "&A propos..."}};
        for (int i = 0; i < menus.size(); ++i) {
            QStringList texts;
            for (QAction* a : menus[i]->menu()->actions()) {
                // A separator is an action too and would add an empty text, so the lists also say
                // that the menus have none.
                texts << a->text();
            }
            QCOMPARE(texts, items[i]);
        }
    }

    void clickIsATurn() {
        clickCell(board(), 3, 7);
        QCOMPARE(text(board(), 3, 7), QStringLiteral("0"));
        // Row 7 is G, then comes column 3. Of the five treasures, those in rows 2, 5, 1 and 5 lie
        // north and the one in row 8 south: 4 and 1. Columns 5, 8, 10 and 5 lie east and column 1
        // west: again 4 and 1.
        QCOMPARE(historyLine(history(), 1), QStringList({"G", "3", "4", "1", "4", "1"}));
        QCOMPARE(QPoint(board()->Col(), board()->Row()), QPoint(3, 7));
        QCOMPARE(ui().Label1->text(), QStringLiteral("0"));
        clickCell(board(), 10, 1);
        QCOMPARE(text(board(), 10, 1), QStringLiteral("TT"));
        // The treasure just hit shares the row and column played, so it counts in no direction.
        // The other four are all south and west of (10, 1), which gives 0, 4, 0, 4.
        QCOMPARE(historyLine(history(), 2), QStringList({"A", "10", "0", "4", "0", "4"}));
        QCOMPARE(ui().Label1->text(), QStringLiteral("1"));
        QCOMPARE(ui().Label4->text(), QStringLiteral("4"));
        clickCell(board(), 10, 1); // the current cell again: a new turn, no second find
        QCOMPARE(game->form->state().nbEssais, 3);
        QCOMPARE(ui().Label1->text(), QStringLiteral("1"));
    }

    void winShowsOneMessageBox() {
        ModalWatcher watcher;
        // Five clicks, one on each treasure. The watcher exists before the first of them because
        // the box comes up within the last click.
        for (auto [col, row] : kPlacement) {
            clickCell(board(), col, row);
        }
        // Checked before front() is used, which needs at least one entry.
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        const auto& box = watcher.seen().front();
        QCOMPARE(box.title, QStringLiteral("Quorvale"));
        QCOMPARE(box.text, QStringLiteral("Félicitation, Vous avez gagné!!!!"));
        QCOMPARE(box.buttonCount, 1);
        // The platform may put a mnemonic mark into the standard button's text, so it is taken out
        // before comparing.
        QCOMPARE(QString(box.buttonText).remove('&'), QStringLiteral("OK"));
        // Unlike a loss, a win leaves the final counts in place once the box is gone.
        QCOMPARE(ui().Label1->text(), QStringLiteral("5"));
        QCOMPARE(ui().Label4->text(), QStringLiteral("0"));
    }

    void lossShowsTheFifteenthTryThenResets() {
        ModalWatcher watcher;
        QStringList boardWhileShown;
        // The board is cleared once the box is closed, so the last try can be seen only from this
        // callback, while the box is still up.
        watcher.whileShown = [&] {
            boardWhileShown << text(board(), 1, 10) << text(history(), 1, 15);
        };
        missesAlongRow10(15);
        QCOMPARE(watcher.texts(), QStringList{"Echec, nombre de coût max atteint"});
        QCOMPARE(boardWhileShown, QStringList({"0", "J"}));
        QVERIFY(boardEmpty(board()));
        QCOMPARE(historyLine(history(), 1), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(ui().Label1->text(), QStringLiteral("0"));
        QCOMPARE(game->form->state().nbEssais, 0);
    }

    void lossInTheMiddleOfADragEndsTheDrag() {
        ModalWatcher watcher;
        // The steps of a drag held beyond the cells come only when the test delivers them.
        auto* steps = new quorvale::testing::ManualStepClock;
        board()->setStepClock(steps);
        // Fourteen turns leave exactly one, which the press below uses up.
        missesAlongRow10(14);
        QWindow* window = board()->window()->windowHandle();
        const auto at = [&](int col, int row) {
            // Mouse events go to the native window here, not to the grid, so cell centres are
            // converted from board to form coordinates.
            return board()->mapTo(game->form.get(), board()->cellRect(col, row).center());
        };
        QTest::mousePress(window, Qt::LeftButton, {}, at(3, 9)); // the fifteenth try
        QCOMPARE(watcher.texts().size(), 1);
        // Already back to 0 with the button still down: the reset happens inside the press.
        QCOMPARE(game->form->state().nbEssais, 0);
        // These cells hold no treasure, so if the drag had survived, each move would show up as a
        // counted turn and a 0 on the board.
        QTest::mouseMove(window, at(4, 9));
        QTest::mouseMove(window, at(5, 9));
        QTest::mouseMove(window,
                         board()->mapTo(game->form.get(), QPoint(5, 5))); // over the headers
        steps->advance(5); // a drag still held here would step onto cells and play them
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(5, 9));
        QCOMPARE(game->form->state().nbEssais, 0);
        QVERIFY(boardEmpty(board()));
        clickCell(board(), 2, 9); // a new press plays again
        QCOMPARE(game->form->state().nbEssais, 1);
    }

    void historyRefusesEverySelection() {
        // Tries the mouse, a single step and a jump. The history must keep its current cell at (1,
        // 1), and neither the click nor the keys may reach the board as a turn.
        clickCell(history(), 3, 4);
        QTest::keyClick(history(), Qt::Key_Down);
        QTest::keyClick(history(), Qt::Key_End);
        QCOMPARE(QPoint(history()->Col(), history()->Row()), QPoint(1, 1));
        QCOMPARE(game->form->state().nbEssais, 0);
        QVERIFY(boardEmpty(board()));
    }

    void sizeCannotChange() {
        const QSize designed = game->form->size();
        // Equal limits are what fixes the size, and Qt clamps the resize() below to them.
        QCOMPARE(game->form->minimumSize(), game->form->maximumSize());
        game->form->resize(designed + QSize(120, 80));
        QCOMPARE(game->form->size(), designed);
        game->form->showMaximized();
        // The platform's answer, and whatever the window does on it.
        QWindowSystemInterface::flushWindowSystemEvents();
        // Delivers layout and resize events that the state change has posted; without this, the
        // size would be read before the window had reacted.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ui().ClientArea->size(), QSize(649, 534));
        game->form->move(game->form->pos() + QPoint(30, 20)); // still movable
        QCOMPARE(game->form->size(), designed);
    }

    void commands_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("Initialiser button") << "Button1";
        QTest::newRow("Initialize menu item") << "Initialize1";
        QTest::newRow("Return on Initialiser") << "Button1 Return";
        QTest::newRow("Enter on Initialiser") << "Button1 Enter";
        QTest::newRow("Space on Initialiser") << "Button1 Space";
    }
    void commands() {
        QFETCH(QString, route);
        // A miss and a find make everything the command must undo differ from a fresh game: two
        // tries, one found, four left, and two history lines.
        clickCell(board(), 3, 7);
        clickCell(board(), 10, 1);
        take(game->form.get(), route);
        QVERIFY(boardEmpty(board()));
        QCOMPARE(historyLine(history(), 1), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(ui().Label1->text(), QStringLiteral("0"));
        QCOMPARE(ui().Label4->text(), QStringLiteral("5"));
        QCOMPARE(game->form->state().nbEssais, 0);
    }

    void giveUp_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("Abandonner button") << "Button2";
        QTest::newRow("Abort menu item") << "Abort1";
        QTest::newRow("Return on Abandonner") << "Button2 Return";
        QTest::newRow("Enter on Abandonner") << "Button2 Enter";
    }
    void giveUp() {
        QFETCH(QString, route);
        clickCell(board(), 3, 7);
        take(game->form.get(), route);
        // Counting the marks as well as checking the placement shows that the five treasures are
        // marked and that no other cell is.
        int marks = 0;
        for (int col = 1; col <= 10; ++col) {
            for (int row = 1; row <= 10; ++row) {
                marks += board()->cellText(col, row) == QLatin1String("TT");
            }
        }
        QCOMPARE(marks, 5);
        for (auto [col, row] : kPlacement) {
            QCOMPARE(text(board(), col, row), QStringLiteral("TT"));
        }
        QCOMPARE(text(board(), 3, 7), QStringLiteral("0"));
        // Revealing is not finding: the count of treasures found stays at 0, and giving up adds no
        // turn to the one already played.
        QCOMPARE(ui().Label1->text(), QStringLiteral("0"));
        QCOMPARE(game->form->state().nbEssais, 1);
    }

    // The loss box comes up while the left button still holds the drag that made the fifteenth
    // try, whichever way the drag made it. The box ends the drag: neither the pointer nor the
    // drag's stepping makes a turn while the box is up or once it is gone, until a new press.
    void lossBoxEndsTheDragThatMadeIt_data() {
        QTest::addColumn<QString>("trigger"); // what made the fifteenth try
        QTest::newRow("a press") << "press";
        QTest::newRow("a move onto the next cell") << "move";
        QTest::newRow("a step towards the pointer above the board") << "step";
    }
    void lossBoxEndsTheDragThatMadeIt() {
        QFETCH(QString, trigger);
        auto* clock = new ManualStepClock;
        board()->setStepClock(clock);
        ModalWatcher watcher;
        // Both start with values that fail the checks below, so a box that never appears cannot
        // pass as a drag that ended properly.
        bool draggingWhileShown = true;
        int ticksWhileShown = -1;
        watcher.whileShown = [&] {
            draggingWhileShown = board()->dragging();
            // Tries to run three steps while the box is open; the expected result is 0, since no
            // drag may be left to step.
            ticksWhileShown = clock->advance(3);
        };
        QWindow* window = quorvale::testing::windowOf(board());
        const auto at = [&](int col, int row) {
            return inWindow(board(), board()->cellRect(col, row).center());
        };

        // Rows 9 and 10 hold no treasure, nor does (3, 8).
        missesAlongRow10(trigger == "press" ? 14 : 13);
        QTest::mousePress(window, Qt::LeftButton, {}, at(3, 9));
        if (trigger == "move") {
            QTest::mouseMove(window, at(4, 9));
        } else if (trigger == "step") {
            QTest::mouseMove(window, at(3, 0)); // over column 3's header: a step up to (3, 8)
            // Exactly one step is due, and it plays (3, 8) as the fifteenth try. Resting the
            // pointer on the header has not played anything by itself.
            QCOMPARE(clock->advance(), 1);
        }
        QCOMPARE(watcher.texts(), QStringList{"Echec, nombre de coût max atteint"});
        QVERIFY2(!draggingWhileShown, "the drag outlived the opening of the box");
        QCOMPARE(ticksWhileShown, 0);

        // First a cell, then the header above column 6: the two positions by which a live drag
        // would play, directly or by stepping.
        QTest::mouseMove(window, at(6, 9));
        QTest::mouseMove(window, at(6, 0));
        QCOMPARE(clock->advance(3), 0);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(6, 0));
        QCOMPARE(game->form->state().nbEssais, 0);
        QVERIFY(boardEmpty(board()));
    }

    // Return presses only the button that has the focus, and only with no other modifier.
    void returnPressesNothingElse_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("modifiers");
        // Modifiers travel through the table as plain integers and are turned back into flags
        // where the key is sent.
        QTest::newRow("Return on the board") << "StringGrid1" << int(Qt::NoModifier);
        QTest::newRow("Return on the history") << "StringGrid2" << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Return on Initialiser") << "Button1" << int(Qt::ControlModifier);
        QTest::newRow("Shift+Return on Initialiser") << "Button1" << int(Qt::ShiftModifier);
    }
    void returnPressesNothingElse() {
        QFETCH(QString, focus);
        QFETCH(int, modifiers);
        clickCell(board(), 3, 7);
        QWidget* target = game->form->findChild<QWidget*>(focus);
        // The focus is set after the click, so that the click on the board cannot take it away
        // again.
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        // Had the key reached Initialiser, the try count would be 0 and the history line blank.
        QCOMPARE(game->form->state().nbEssais, 1);
        QCOMPARE(text(board(), 3, 7), QStringLiteral("0"));
        QCOMPARE(historyLine(history(), 1), QStringList({"G", "3", "4", "1", "4", "1"}));
    }

    // While the board has the focus the wheel moves its current cell one row per notch (a
    // turn), whatever widget of the window the pointer is over; without the focus, nowhere.
    void wheelFollowsTheBoardsFocus_data() {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("turns");
        QTest::newRow("over the board") << "StringGrid1"
                                        << "StringGrid1" << true;
        QTest::newRow("over the history") << "StringGrid2"
                                          << "StringGrid1" << true;
        QTest::newRow("over a count") << "Label1"
                                      << "StringGrid1" << true;
        QTest::newRow("over a caption") << "Label2"
                                        << "StringGrid1" << true;
        QTest::newRow("over a button") << "Button3"
                                       << "StringGrid1" << true;
        QTest::newRow("over the menu bar") << "MainMenu1"
                                           << "StringGrid1" << true;
        QTest::newRow("the history focused, over the board") << "StringGrid1"
                                                             << "StringGrid2" << false;
        QTest::newRow("a button focused, over the history") << "StringGrid2"
                                                            << "Button1" << false;
    }
    void wheelFollowsTheBoardsFocus() {
        QFETCH(QString, over);
        QFETCH(QString, focus);
        QFETCH(bool, turns);
        clickCell(board(), 3, 7);
        // Focus and pointer position are set separately, because the test is about which of the
        // two decides.
        game->form->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
        wheelDownOver(game->form->findChild<QWidget*>(over));
        // One notch down goes from (3, 7) to (3, 8). That is a second turn, and a miss, as row 8
        // has its treasure in column 8. With the focus elsewhere, the cell, the count and the
        // board stay as the click left them.
        QCOMPARE(QPoint(board()->Col(), board()->Row()), turns ? QPoint(3, 8) : QPoint(3, 7));
        QCOMPARE(game->form->state().nbEssais, turns ? 2 : 1);
        QCOMPARE(text(board(), 3, 8), turns ? QStringLiteral("0") : QString());
    }

    void quitEndsTheEventLoop_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("Quitter button") << "Button3";
        QTest::newRow("Exit menu item") << "Exit1";
        QTest::newRow("Return on Quitter") << "Button3 Return";
        QTest::newRow("Enter on Quitter") << "Button3 Enter";
        QTest::newRow("close box") << "close";
    }
    void quitEndsTheEventLoop() {
        QFETCH(QString, route);
        // A zero timer fires only once exec() is running. Quitting before that would have no
        // effect on the loop started afterwards.
        QTimer::singleShot(0, game->form.get(), [&] {
            if (route == QLatin1String("close")) {
                game->form->close();
            } else {
                take(game->form.get(), route);
            }
        });
        // Ends the loop after five seconds if the command does not, so a failure is reported
        // instead of hanging the run. The flag tells the two endings apart.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QApplication::quit();
        });
        watchdog.start(5000);
        QApplication::exec();
        QVERIFY2(!timedOut, "the event loop went on");
        QVERIFY(!game->form->isVisible());
    }

    void dialogsAreModalAndLeaveTheGameAlone_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Comment Jouer?") << "CommentJouer1"
                                        << "Comment Jouer ?";
        QTest::newRow("A propos...") << "About1"
                                     << "A propos..";
    }
    void dialogsAreModalAndLeaveTheGameAlone() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        clickCell(board(), 3, 7);
        clickCell(board(), 10, 1);
        // Takes a snapshot of what the player can see: the board with its headers, the history
        // lines and both counts. It is called again after the dialogs to compare.
        const auto boardBefore = [&] {
            QStringList all;
            for (int row = 0; row < 11; ++row) {
                for (int col = 0; col < 11; ++col) {
                    all << text(board(), col, row);
                }
            }
            for (int row = 0; row < 16; ++row) {
                all << historyLine(history(), row);
            }
            return all << ui().Label1->text() << ui().Label4->text();
        };
        const QStringList before = boardBefore();
        // A copy, not a reference, so the comparison at the end is against the state before the
        // dialogs.
        const quorvale::GameState state = game->form->state();

        QWidget* shown = nullptr;
        for (int time = 0; time < 2; ++time) { // the same window each time
            QWidget* modal = nullptr;
            // trigger() does not return until the dialog is closed, so the closing has to be
            // arranged beforehand. The timer fires inside the dialog's own event loop, notes the
            // modal widget and closes it.
            QTimer::singleShot(50, [&] {
                modal = QApplication::activeModalWidget();
                if (modal != nullptr) {
                    modal->close();
                }
            });
            game->form->findChild<QAction*>(item)->trigger();
            // Still null if no modal window was up when the timer fired.
            QVERIFY(modal != nullptr);
            QCOMPARE(modal->windowTitle(), caption);
            QVERIFY(!modal->isVisible());
            // The first pass has nothing to compare with; the second must meet the same object,
            // which shows that the dialog is reused and not built anew.
            QVERIFY(shown == nullptr || shown == modal);
            shown = modal;
        }
        QVERIFY(shown == game->rules.get() || shown == game->about.get());
        QCOMPARE(boardBefore(), before);
        QCOMPARE(game->form->state().nbEssais, state.nbEssais);
        QCOMPARE(game->form->state().colTresor, state.colTresor);
        QCOMPARE(game->form->state().ligTresor, state.ligTresor);
    }

    void altAOpensTheAideMenuAndGivesNothingUp() {
        // A is the mnemonic of both the Aide menu and the Abandonner button, so the shortcut could
        // go either way.
        QTest::keyClick(game->form.get(), Qt::Key_A, Qt::AltModifier);
        // The menu may open with a delay, so this waits for it instead of checking once.
        QTRY_VERIFY(ui().Aide1->isVisible());
        ui().Aide1->close();
        // Giving up would have written TT into five cells.
        QVERIFY(boardEmpty(board()));
    }

    void colourSchemes_data() {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("expected"); // index of the last choice
        QTest::newRow("2") << QStringList{"Color21"} << 1;
        QTest::newRow("3") << QStringList{"Color31"} << 2;
        QTest::newRow("4") << QStringList{"Color41"} << 3;
        QTest::newRow("1 again") << QStringList{"Color11"} << 0;
        QTest::newRow("4 then 3") << QStringList{"Color41", "Color31"} << 2;
        // Choosing the checked item again must leave it checked, not toggle it off.
        QTest::newRow("2 twice") << QStringList{"Color21", "Color21"} << 1;
        QTest::newRow("3 1 4 2") << QStringList{"Color31", "Color11", "Color41", "Color21"} << 1;
    }
    void colourSchemes() {
        QFETCH(QStringList, choices);
        QFETCH(int, expected);
        // Read before any choice is made, as the values that the scheme must not touch.
        const QColor panel = ui().Panel1->palette().color(QPalette::Window);
        const QColor cells = board()->palette().color(QPalette::Base);
        const QColor button = ui().Button1->palette().color(QPalette::Button);
        for (const QString& name : choices) {
            game->form->findChild<QAction*>(name)->trigger();
        }
        // The four backgrounds of the Color menu, in menu order.
        const QColor schemes[] = {QColor(128, 128, 255), QColor(0, 128, 128), QColor(128, 128, 128),
                                  QColor(166, 202, 240)};
        const QColor scheme = schemes[expected];
        QCOMPARE(ui().background(), scheme);
        const QAction* items[] = {ui().Color11, ui().Color21, ui().Color31, ui().Color41};
        for (int i = 0; i < 4; ++i) {
            // Exactly one item is checked, whatever the number of choices made before.
            QCOMPARE(items[i]->isChecked(), i == expected);
        }
        // The labels show the window's colour; panels, grids and buttons keep theirs.
        const QImage shot = ui().ClientArea->grab().toImage();
        const QLabel* label = ui().Label3;
        // Reads a painted pixel instead of the palette. The point is one pixel in from the label's
        // top right corner, inside the label but away from its letters.
        QCOMPARE(QColor(shot.pixel(label->geometry().topRight() + QPoint(-1, 1))), scheme);
        QCOMPARE(ui().Panel1->palette().color(QPalette::Window), panel);
        QCOMPARE(board()->palette().color(QPalette::Base), cells);
        QCOMPARE(ui().Button1->palette().color(QPalette::Button), button);
    }
};

// The widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"

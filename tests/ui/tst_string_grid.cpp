// tst_string_grid.cpp: drives a real grid with real mouse, key and wheel events and checks the
// selections it raises, where its current cell goes, and how it paints.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "grid/step_clock.h"
#include "grid/string_grid.h"
#include "manual_step_clock.h"

using Cells = QList<QPoint>;

namespace {

// Pixels per index for places beyond the grid: place({-2, 4}) is two steps left of column 0.
constexpr int kBeyondStep = 40;

// How refusedSelectionLeavesCurrentCell() makes the grid offer a cell. Its switch needs a branch
// for each value: one without a branch would send no input, and its row would fail on an empty
// list.
enum class Action { Click, Key, Wheel, Drag, Step };
// Which input of a drag opens the message box in modalBoxEndsDrag(): the press itself, a move onto
// another cell, or a tick of the step clock.
enum class Trigger { Press, Move, Step };
// What the grid gets to know of the end of a drag: the release itself, nothing, or nothing until a
// move arrives with no button down.
enum class Release { Seen, Missed, MissedThenHover };
// The input that selectionRaisedInsideHandlerIsDropped() sends while the grid is still inside its
// handler.
enum class Nested { Key, Wheel, Move };

// Sends one wheel event straight to the widget, past the window and Qt's choice of a receiver, so
// the widget gets it with or without the focus. The event is handled before this returns. Qt
// counts 120 to a usual wheel notch, negative when turned towards the user.
void sendWheel(QWidget* widget, int angleDeltaY) {
    const QPointF pos = QRectF(widget->rect()).center();
    // The pixel delta is left null, so the angle is the one measure of the turn that the grid can
    // go by.
    QWheelEvent wheel(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Does any pixel of `area` in `image` differ from `colour`?
bool anyPixelDiffers(const QImage& image, const QRect& area, const QColor& colour) {
    // QRect's bottom() and right() are the last row and column inside it, hence the <= here and
    // below: an area 2 px wide from x = 36 is read at 36 and 37.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != colour) {
                return true;
            }
        }
    }
    // An empty area gets here too, with no pixel looked at. A caller that asserts "nothing
    // differs" must therefore pass a rectangle that has pixels.
    return false;
}

} // namespace

// QTest keeps each table value in a QVariant, which needs these enums known as metatypes. The
// macro has to stand at global scope, which is why the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Release)
Q_DECLARE_METATYPE(Nested)

class tst_StringGrid : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before each row of a table, not just once per test, and cleanup() after
    // it. Every row thus starts on a new grid with (1,1) current.
    void init();
    void cleanup();

    // QtTest runs a slot named with _data first, to fill the table, and then the slot without the
    // suffix once per row. The two names must stay in step, or the test finds no rows.
    void pressSelects_data();
    void pressSelects();
    void doubleClickSelectsOnce();
    void dragSelectsEachNewCell_data();
    void dragSelectsEachNewCell();
    void dragBeyondCellsStepsTowardsPointer_data();
    void dragBeyondCellsStepsTowardsPointer();
    void stepsKeepRealTimePace();
    void releaseStopsStepping_data();
    void releaseStopsStepping();
    void keysMoveCurrentCell_data();
    void keysMoveCurrentCell();
    void tabLeavesTheGrid();
    void wheelMovesRows_data();
    void wheelMovesRows();
    void refusedSelectionLeavesCurrentCell_data();
    void refusedSelectionLeavesCurrentCell();
    void modalBoxEndsDrag_data();
    void modalBoxEndsDrag();
    void selectionRaisedInsideHandlerIsDropped_data();
    void selectionRaisedInsideHandlerIsDropped();
    void keepsSelectingAfterHandlerThrows();

    void writesOutsideAreIgnored_data();
    void writesOutsideAreIgnored();
    void descriptionsFollowTheCells();
    void cellAtInvertsCellRect_data();
    void cellAtInvertsCellRect();

    void paintsHeadersPlayingCellsAndText();
    void paintsCurrentCell_data();
    void paintsCurrentCell();
    void selectionMovesTheHighlight();

private:
    // Mouse and key events go to the native window, so that Qt itself finds the widget, holds the
    // mouse grab and follows the focus, as it does with real input.
    QWindow* window() const { return top->windowHandle(); }
    // Window point over `cell`, which may lie beyond the grid (see kBeyondStep).
    QPoint place(QPoint cell) const;
    // To be called just before the event it is about, as press(), move() and release() do.
    void expectOutsideWarning(QPoint windowPos);
    // These three take window points, as place() returns them, not points of the grid.
    void press(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void move(QPoint windowPos);
    void release(QPoint windowPos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});
    void makeCurrent(QPoint cell); // by a click, then forgets the selection it made
    // Leaves the grid line width as it is, so the 2 px set in showGrid() hold for every layout a
    // test asks for.
    void configure(int cols, int rows, int colWidth, int rowHeight, int bevel);
    // A fresh grid with its own step clock, shown with the focus, the handler recording.
    void showGrid();

    // Owns the window and, through Qt's parent links, the grid and the line edit below. Those two
    // pointers are good just as long as this one.
    std::unique_ptr<QWidget> top;
    StringGrid* grid = nullptr;
    QLineEdit* other = nullptr;

    Cells selected;      // every selection the handler was offered, in order
    QList<qint64> times; // when, in ms since `clock` started
    QElapsedTimer clock;
    // Drives the drag's stepping tick by tick, in every test but the one that times the grid's
    // own clock.
    quorvale::testing::ManualStepClock* stepClock = nullptr;
    // Read after onSelect has run, so one handler call can both do something and refuse.
    bool refuse = false;                  // the handler sets CanSelect to false
    // Runs after the selection is recorded, so `selected` holds the cell even when this throws.
    std::function<void(QPoint)> onSelect; // what the handler does besides recording
};

// The order matters: showGrid() makes the grid that takes the clock, and sets stepClock to null on
// its way.
void tst_StringGrid::init() {
    showGrid();
    stepClock = new quorvale::testing::ManualStepClock;
    grid->setStepClock(stepClock);
}

// Also called from within stepsKeepRealTimePace(), to get a grid whose clock has not been
// replaced. A QVERIFY that fails in here returns from this method alone, so a caller has to look
// at currentTestFailed() itself.
void tst_StringGrid::showGrid() {
    top = std::make_unique<QWidget>();
    top->resize(460, 520);
    grid = new StringGrid(top.get());
    // With 2-px lines this puts column c at x = 4 + 32c and row r at y = 4 + 37r inside the grid.
    // The last cell, (10,10), then ends at pixel (353, 408).
    configure(11, 11, 30, 35, 2);
    grid->setGridLineWidth(2);
    grid->setDrawFocusSelected(true);
    grid->setFixedColor(QColor(192, 192, 192));
    // Wider and higher than the cells, which leaves a band of some 60 px at the right and below.
    // There the pointer is past the last cell but still over the grid, a case the drag tests tell
    // apart from leaving the window.
    grid->setGeometry(10, 10, 417, 473);
    QFont font = grid->font();
    // A size in pixels does not change with the screen's resolution, which the ink limits in
    // paintsHeadersPlayingCellsAndText() depend on.
    font.setPixelSize(24);
    grid->setFont(font);
    other = new QLineEdit(top.get());
    other->setGeometry(10, 488, 200, 24);
    stepClock = nullptr;

    // QtTest uses one test object for all tests and rows, so what the last one recorded or set has
    // to be cleared by hand.
    selected.clear();
    times.clear();
    refuse = false;
    // A test's onSelect captures that test's local variables by reference. It must be gone before
    // a new grid can raise a selection.
    onSelect = nullptr;
    clock.start();
    // Records first, then lets the test act, then refuses if told to. A QVERIFY2 that fails here
    // leaves just the handler, with the test marked as failed, and the grid carries on with its
    // event.
    grid->OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
        QVERIFY2(CanSelect, "CanSelect must start true");
        selected.append(QPoint(ACol, ARow));
        times.append(clock.elapsed());
        if (onSelect) {
            onSelect(QPoint(ACol, ARow));
        }
        if (refuse) {
            CanSelect = false;
        }
    };

    top->show();
    // Events need a window that is really on screen, and a widget has the focus only in an active
    // window: so shown first, then activated, and the focus set last.
    QVERIFY(QTest::qWaitForWindowExposed(top.get()));
    top->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(top.get()));
    grid->setFocus();
    QVERIFY(grid->hasFocus());
}

// Deleting the window deletes the grid and the line edit with it, so the plain pointers are
// cleared rather than deleted. stepsKeepRealTimePace() calls this in mid-test, and QtTest calls it
// once more at the end.
void tst_StringGrid::cleanup() {
    grid = nullptr;
    other = nullptr;
    top.reset();
}

void tst_StringGrid::configure(int cols, int rows, int colWidth, int rowHeight, int bevel) {
    grid->setColCount(cols);
    grid->setRowCount(rows);
    grid->setDefaultColWidth(colWidth);
    grid->setDefaultRowHeight(rowHeight);
    grid->setBevelWidth(bevel);
}

// Gives the centre of a cell in window coordinates. An index beyond the grid is first clamped to
// the nearest cell, then each index left over moves the point 40 px outwards. For {14, 5} on 11
// columns that is the centre of (10,5) plus 4 * 40 = 160 px to the right.
QPoint tst_StringGrid::place(QPoint cell) const {
    // The clamp needs at least one column and one row, since its upper bound must not fall below
    // 0.
    const QPoint inside(std::clamp(cell.x(), 0, grid->ColCount() - 1),
                        std::clamp(cell.y(), 0, grid->RowCount() - 1));
    // For a cell of the grid the difference is (0, 0), and the point is the cell's own centre.
    const QPoint pixel =
        grid->cellRect(inside.x(), inside.y()).center() + (cell - inside) * kBeyondStep;
    return grid->mapTo(top.get(), pixel);
}

void tst_StringGrid::expectOutsideWarning(QPoint windowPos) {
    // QTest warns about events past the window's right or bottom edge; here they are meant.
    if (windowPos.x() >= top->width() || windowPos.y() >= top->height()) {
        // QtTest fails a test whose expected message does not come, so it is announced just for
        // points that cause it. With the usual layout, place({14, 5}) has x = 508 in a window 460
        // wide and is announced; place({4, -2}) lies above the window, which draws no such
        // warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
    }
}

void tst_StringGrid::press(QPoint windowPos, Qt::MouseButton button,
                           Qt::KeyboardModifiers modifiers) {
    expectOutsideWarning(windowPos);
    QTest::mousePress(window(), button, modifiers, windowPos);
}

// Takes no button: whether the grid sees a drag or a hover depends on a press() before it that has
// had no release() yet.
void tst_StringGrid::move(QPoint windowPos) {
    expectOutsideWarning(windowPos);
    QTest::mouseMove(window(), windowPos);
}

void tst_StringGrid::release(QPoint windowPos, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers) {
    expectOutsideWarning(windowPos);
    QTest::mouseRelease(window(), button, modifiers, windowPos);
}

// Goes through a real click, so the grid gets there by the path a player uses. Column 0 and row 0
// are headers and cannot be made current this way.
void tst_StringGrid::makeCurrent(QPoint cell) {
    press(place(cell));
    release(place(cell));
    QCOMPARE(QPoint(grid->Col(), grid->Row()), cell);
    // Even a click on the cell that is already current raises a selection, so there is one to
    // forget whatever the cell.
    selected.clear();
    times.clear();
}

// --- selections by the mouse ---------------------------------------------------------------

void tst_StringGrid::pressSelects_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("cell");
    // What the handler must be offered. An empty list also means that the current cell stays at
    // (1,1), where a new grid has it.
    QTest::addColumn<Cells>("expected");

    const Qt::KeyboardModifiers none;
    QTest::newRow("left") << Qt::LeftButton << none << QPoint(5, 5) << Cells{{5, 5}};
    QTest::newRow("left+Shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << QPoint(7, 3) << Cells{{7, 3}};
    // A press on the current cell counts as a selection of its own, unlike a drag that moves about
    // within one cell.
    QTest::newRow("left on the current cell")
        << Qt::LeftButton << none << QPoint(1, 1) << Cells{{1, 1}};
    QTest::newRow("left on the last cell")
        << Qt::LeftButton << none << QPoint(10, 10) << Cells{{10, 10}};
    QTest::newRow("right") << Qt::RightButton << none << QPoint(5, 5) << Cells{};
    QTest::newRow("middle") << Qt::MiddleButton << none << QPoint(5, 5) << Cells{};
    QTest::newRow("left on the header row") << Qt::LeftButton << none << QPoint(5, 0) << Cells{};
    QTest::newRow("left on the header column") << Qt::LeftButton << none << QPoint(0, 5) << Cells{};
    QTest::newRow("left on the corner") << Qt::LeftButton << none << QPoint(0, 0) << Cells{};
    // Column 11 does not exist: the point is 40 px right of the centre of column 10, thus 25 px
    // past that cell's last pixel and still over the grid.
    QTest::newRow("left past the last column")
        << Qt::LeftButton << none << QPoint(11, 5) << Cells{};
}

void tst_StringGrid::pressSelects() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, cell);
    QFETCH(Cells, expected);

    press(place(cell), button, modifiers);
    release(place(cell), button, modifiers);

    QCOMPARE(selected, expected);
    // With no selection expected, the current cell must be the one the grid began with.
    const QPoint current = expected.isEmpty() ? QPoint(1, 1) : expected.last();
    QCOMPARE(QPoint(grid->Col(), grid->Row()), current);
}

// QWidget passes a double click on to mousePressEvent() unless a widget handles it itself, and a
// plain press on the current cell selects it again. One selection here shows that the second click
// of the pair raises none.
void tst_StringGrid::doubleClickSelectsOnce() {
    QTest::mouseDClick(window(), Qt::LeftButton, {}, place({6, 4}));
    QCOMPARE(selected, (Cells{{6, 4}}));
    QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(6, 4));
}

void tst_StringGrid::dragSelectsEachNewCell_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<Cells>("path");
    QTest::addColumn<Cells>("expected");

    QTest::newRow("across four cells") << QPoint(2, 2) << false << Cells{{3, 2}, {4, 2}, {5, 2}}
                                       << Cells{{2, 2}, {3, 2}, {4, 2}, {5, 2}};
    QTest::newRow("diagonally") << QPoint(2, 2) << false << Cells{{3, 3}, {4, 4}}
                                << Cells{{2, 2}, {3, 3}, {4, 4}};
    // Four moves, of which one enters a new cell: the first stays in the pressed cell and the last
    // two stay in (3,2).
    QTest::newRow("moving inside the last selected cell")
        << QPoint(2, 2) << false << Cells{{2, 2}, {3, 2}, {3, 2}, {3, 2}} << Cells{{2, 2}, {3, 2}};
    // A move is compared with the last selected cell, not with all those visited, so (2,2) comes
    // up a second time.
    QTest::newRow("back to an earlier cell")
        << QPoint(2, 2) << false << Cells{{3, 2}, {2, 2}} << Cells{{2, 2}, {3, 2}, {2, 2}};
    // The header cell (2,0) raises nothing, but the drag lives on and selects again at (3,1). No
    // tick is sent here, so there is no stepping either.
    QTest::newRow("through the header row")
        << QPoint(2, 1) << false << Cells{{2, 0}, {3, 1}} << Cells{{2, 1}, {3, 1}};
    QTest::newRow("hover after the release")
        << QPoint(2, 2) << true << Cells{{3, 2}, {4, 2}} << Cells{{2, 2}};
}

void tst_StringGrid::dragSelectsEachNewCell() {
    QFETCH(QPoint, start);
    QFETCH(bool, releaseFirst);
    QFETCH(Cells, path);
    QFETCH(Cells, expected);

    // With tracking on, moves without a button reach the grid too: they must not drag.
    grid->setMouseTracking(releaseFirst);
    press(place(start));
    if (releaseFirst) {
        release(place(start));
    }
    // The points lie 4 px left or right of the centre by turns. In a cell 30 px wide both are well
    // inside, so the offset changes the pixel and not the cell.
    for (int i = 0; i < path.size(); ++i) {
        // Successive moves inside one cell land on different pixels.
        move(place(path[i]) + QPoint(i % 2 ? 4 : -4, 0));
    }
    if (!releaseFirst) {
        release(place(path.last()));
    }

    QCOMPARE(selected, expected);
    QCOMPARE(QPoint(grid->Col(), grid->Row()), expected.last());
}

void tst_StringGrid::dragBeyondCellsStepsTowardsPointer_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("pointer");
    // The cells the ticks add, without the one selected by the press. The test puts `start` in
    // front.
    QTest::addColumn<Cells>("steps");

    // The pointer is still level with column 4, so the column stays and the row alone steps, down
    // to 1: row 0 is a header.
    QTest::newRow("up, over the header row")
        << QPoint(4, 4) << QPoint(4, 0) << Cells{{4, 3}, {4, 2}, {4, 1}};
    QTest::newRow("up, outside the window")
        << QPoint(6, 3) << QPoint(6, -2) << Cells{{6, 2}, {6, 1}};
    QTest::newRow("left, over the header column")
        << QPoint(4, 4) << QPoint(0, 4) << Cells{{3, 4}, {2, 4}, {1, 4}};
    QTest::newRow("left, outside the window")
        << QPoint(3, 7) << QPoint(-2, 7) << Cells{{2, 7}, {1, 7}};
    QTest::newRow("right, past the last column")
        << QPoint(8, 5) << QPoint(11, 5) << Cells{{9, 5}, {10, 5}};
    // Same steps as in the row above with the pointer 160 px out instead of 40: distance does not
    // lengthen a step.
    QTest::newRow("right, outside the window")
        << QPoint(8, 5) << QPoint(14, 5) << Cells{{9, 5}, {10, 5}};
    QTest::newRow("down, past the last row")
        << QPoint(4, 8) << QPoint(4, 11) << Cells{{4, 9}, {4, 10}};
    QTest::newRow("down, outside the window")
        << QPoint(4, 8) << QPoint(4, 14) << Cells{{4, 9}, {4, 10}};
    // Each axis steps on its own and stops at its own edge. From (4,3) both go down to (2,1);
    // there the row is at its limit, and the next tick changes the column alone, to (1,1).
    QTest::newRow("diagonally up-left, over the corner")
        << QPoint(4, 3) << QPoint(0, 0) << Cells{{3, 2}, {2, 1}, {1, 1}};
    QTest::newRow("diagonally up-right") << QPoint(8, 2) << QPoint(11, 0) << Cells{{9, 1}, {10, 1}};
    QTest::newRow("diagonally down-right, outside the window")
        << QPoint(7, 9) << QPoint(14, 14) << Cells{{8, 10}, {9, 10}, {10, 10}};
    // Column 1 is reached at the first tick, after which the row goes on alone from 8 to 10.
    QTest::newRow("diagonally down-left")
        << QPoint(2, 7) << QPoint(-1, 11) << Cells{{1, 8}, {1, 9}, {1, 10}};
}

void tst_StringGrid::dragBeyondCellsStepsTowardsPointer() {
    QFETCH(QPoint, start);
    QFETCH(QPoint, pointer);
    QFETCH(Cells, steps);
    const Cells expected = Cells{start} + steps;

    press(place(start));
    move(place(pointer));
    // The move out of the cells selects nothing by itself: the first step waits for a tick.
    QCOMPARE(selected, Cells{start});
    for (qsizetype tick = 1; tick <= steps.size(); ++tick) {
        // advance() must give 1 at each of these ticks, against the 0 that modalBoxEndsDrag()
        // expects of it once the drag is over.
        QCOMPARE(stepClock->advance(), 1);
        // After tick 1 of the first table row this is {4,4}, {4,3}: the press and one step. A tick
        // that skipped a cell or selected two would show here at once, not just in the final list.
        QCOMPARE(selected, expected.mid(0, tick + 1)); // one cell per tick
    }
    stepClock->advance(5); // at the edge the stepping stops
    QCOMPARE(selected, expected);
    QCOMPARE(QPoint(grid->Col(), grid->Row()), expected.last());
    release(place(pointer));
    QVERIFY(!stepClock->isActive());
}

// The real clock: each step waits its 60 ms, counted from the press, however late the ones
// before it were delivered (a busy machine delays steps; it must not bunch them up).
void tst_StringGrid::stepsKeepRealTimePace() {
    // The grid as the game has it, pacing its steps with its own clock.
    cleanup();
    // After this stepClock is null, so nothing in this test may call it.
    showGrid();
    // Without this a failed wait in showGrid() would go unheeded, and the test would send its
    // events to a window that is not ready.
    if (QTest::currentTestFailed()) {
        return;
    }
    // Started anew, since showGrid() started it before waiting for the window. Started just before
    // the press, it can make a step look later than it was, but not earlier.
    clock.start();
    press(place({4, 9}));
    move(place({4, -2}));
    // The press and three steps. The long limit is for a slow machine; the wait ends as soon as
    // the fourth selection is in.
    QTRY_VERIFY_WITH_TIMEOUT(selected.size() >= 4, 20000);
    release(place({4, -2}));
    // More steps may have come before the release, so just the first four are compared.
    QCOMPARE(selected.mid(0, 4), (Cells{{4, 9}, {4, 8}, {4, 7}, {4, 6}}));
    // times[0] is the press. Step 3, for one, may not come before 3 * 60 - 2 = 178 ms. There is no
    // upper limit, as a late step is allowed.
    for (qsizetype i = 1; i < times.size(); ++i) {
        QVERIFY2(times[i] >= i * 60 - 2,
                 qPrintable(QString("step %1 came %2 ms after the press").arg(i).arg(times[i])));
    }
}

void tst_StringGrid::releaseStopsStepping_data() {
    QTest::addColumn<Release>("how");
    QTest::newRow("release beyond the board") << Release::Seen;
    QTest::newRow("release missed while the grid was disabled") << Release::Missed;
    QTest::newRow("missed release, then a move without the button") << Release::MissedThenHover;
}

void tst_StringGrid::releaseStopsStepping() {
    QFETCH(Release, how);

    press(place({4, 9}));
    move(place({4, -2}));
    // Row 9 leaves room for eight steps up, so after these two the stepping has not ended at the
    // edge, and whatever stops it later is the release.
    stepClock->advance(2);
    QCOMPARE(selected, (Cells{{4, 9}, {4, 8}, {4, 7}}));
    if (how == Release::Seen) {
        release(place({4, -2}));
    } else {
        // A disabled widget gets no mouse events, so the grid never sees this release.
        grid->setEnabled(false);
        release(place({4, -2}));
        grid->setEnabled(true);
        // Disabling a widget takes the focus from it, and enabling it again does not give it back.
        grid->setFocus();
    }
    if (how == Release::MissedThenHover) {
        // Without tracking Qt does not pass on a move that has no button down, and the grid would
        // not see the hover.
        grid->setMouseTracking(true);
        const Cells beforeHover = selected;
        // (6,6) is a playing cell, which a drag still held would select.
        move(place({6, 6}));
        QCOMPARE(selected, beforeHover);
    }
    // A missed release is seen at the next tick, which then steps no more.
    stepClock->advance(10);
    QCOMPARE(selected, (Cells{{4, 9}, {4, 8}, {4, 7}}));
    QVERIFY(!grid->dragging());
    QVERIFY(!stepClock->isActive());
}

// --- selections by the keyboard and the wheel -----------------------------------------------

void tst_StringGrid::keysMoveCurrentCell_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Cells>("expected");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    // From here on, an empty list means that the key raises no selection at all, not that the same
    // cell is offered again.
    QTest::newRow("Up") << QPoint(4, 5) << Qt::Key_Up << none << Cells{{4, 4}};
    QTest::newRow("Up at row 1") << QPoint(4, 1) << Qt::Key_Up << none << Cells{};
    QTest::newRow("Down") << QPoint(4, 5) << Qt::Key_Down << none << Cells{{4, 6}};
    QTest::newRow("Down at the last row") << QPoint(4, 10) << Qt::Key_Down << none << Cells{};
    QTest::newRow("Left") << QPoint(4, 5) << Qt::Key_Left << none << Cells{{3, 5}};
    QTest::newRow("Left at column 1") << QPoint(1, 5) << Qt::Key_Left << none << Cells{};
    QTest::newRow("Right") << QPoint(4, 5) << Qt::Key_Right << none << Cells{{5, 5}};
    QTest::newRow("Right at the last column") << QPoint(10, 5) << Qt::Key_Right << none << Cells{};
    // Shift and Ctrl change nothing for the arrows: one cell at a time, with no range and no jump.
    QTest::newRow("Shift+Right") << QPoint(4, 5) << Qt::Key_Right << shift << Cells{{5, 5}};
    QTest::newRow("Ctrl+Left") << QPoint(4, 5) << Qt::Key_Left << ctrl << Cells{{3, 5}};
    QTest::newRow("Ctrl+Down") << QPoint(4, 5) << Qt::Key_Down << ctrl << Cells{{4, 6}};
    // Home goes to column 1, since column 0 holds the headers.
    QTest::newRow("Home") << QPoint(6, 3) << Qt::Key_Home << none << Cells{{1, 3}};
    QTest::newRow("Home on column 1") << QPoint(1, 3) << Qt::Key_Home << none << Cells{};
    QTest::newRow("End") << QPoint(6, 3) << Qt::Key_End << none << Cells{{10, 3}};
    QTest::newRow("Shift+End") << QPoint(6, 3) << Qt::Key_End << shift << Cells{{10, 3}};
    QTest::newRow("End on the last column") << QPoint(10, 3) << Qt::Key_End << none << Cells{};
    // With Ctrl, Home and End change the row as well, to the first or the last playing cell.
    QTest::newRow("Ctrl+Home") << QPoint(6, 3) << Qt::Key_Home << ctrl << Cells{{1, 1}};
    QTest::newRow("Ctrl+Home at (1,1)") << QPoint(1, 1) << Qt::Key_Home << ctrl << Cells{};
    QTest::newRow("Ctrl+End") << QPoint(6, 3) << Qt::Key_End << ctrl << Cells{{10, 10}};
    QTest::newRow("Ctrl+End at (10,10)") << QPoint(10, 10) << Qt::Key_End << ctrl << Cells{};
    // A page goes straight to the last or first playing row, whatever the row it starts from.
    QTest::newRow("PageDown") << QPoint(6, 3) << Qt::Key_PageDown << none << Cells{{6, 10}};
    QTest::newRow("PageDown at the last row")
        << QPoint(6, 10) << Qt::Key_PageDown << none << Cells{};
    QTest::newRow("PageUp") << QPoint(6, 8) << Qt::Key_PageUp << none << Cells{{6, 1}};
    QTest::newRow("Ctrl+PageUp") << QPoint(6, 8) << Qt::Key_PageUp << ctrl << Cells{{6, 1}};
    QTest::newRow("PageUp at row 1") << QPoint(6, 1) << Qt::Key_PageUp << none << Cells{};
    QTest::newRow("a letter") << QPoint(6, 3) << Qt::Key_A << none << Cells{};
}

void tst_StringGrid::keysMoveCurrentCell() {
    QFETCH(QPoint, start);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Cells, expected);

    makeCurrent(start);
    // A key goes to the widget with the focus, so if the click had taken it away, the rows that
    // expect nothing would pass for the wrong reason.
    QVERIFY(grid->hasFocus());
    QTest::keyClick(window(), key, modifiers);

    QCOMPARE(selected, expected);
    const QPoint current = expected.isEmpty() ? start : expected.last();
    QCOMPARE(QPoint(grid->Col(), grid->Row()), current);
}

// Tab must be left to Qt's focus chain, where the line edit comes next because it was created
// after the grid. A grid that used Tab to move between cells would trap keyboard users.
void tst_StringGrid::tabLeavesTheGrid() {
    QTest::keyClick(window(), Qt::Key_Tab);
    QVERIFY(other->hasFocus());
    QCOMPARE(selected, Cells{});
}

void tst_StringGrid::wheelMovesRows_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<bool>("focusElsewhere");
    QTest::addColumn<Cells>("expected");

    QTest::newRow("one notch towards the player")
        << QPoint(3, 5) << QList<int>{-120} << false << Cells{{3, 6}};
    QTest::newRow("one notch away") << QPoint(3, 5) << QList<int>{120} << false << Cells{{3, 4}};
    // A turn of two notches is two selections in order, so the handler is also asked about the row
    // in between.
    QTest::newRow("two notches in one turn")
        << QPoint(3, 5) << QList<int>{-240} << false << Cells{{3, 6}, {3, 7}};
    // Partial turns add up across events: three times -40 makes -120, one notch.
    QTest::newRow("three partial deltas make one notch")
        << QPoint(3, 5) << QList<int>{-40, -40, -40} << false << Cells{{3, 6}};
    // 40 + 40 = 80 falls short of 120, so nothing is raised.
    QTest::newRow("two partial deltas make none")
        << QPoint(3, 5) << QList<int>{40, 40} << false << Cells{};
    QTest::newRow("down at the last row") << QPoint(3, 10) << QList<int>{-120} << false << Cells{};
    QTest::newRow("up at row 1") << QPoint(3, 1) << QList<int>{120} << false << Cells{};
    // sendWheel() reaches the grid whatever has the focus, so it is the grid itself that must
    // ignore the turn.
    QTest::newRow("without the focus") << QPoint(3, 5) << QList<int>{-120} << true << Cells{};
}

void tst_StringGrid::wheelMovesRows() {
    QFETCH(QPoint, start);
    QFETCH(QList<int>, deltas);
    QFETCH(bool, focusElsewhere);
    QFETCH(Cells, expected);

    makeCurrent(start);
    if (focusElsewhere) {
        other->setFocus();
        QVERIFY(!grid->hasFocus());
    }
    for (int delta : deltas) {
        sendWheel(grid, delta);
    }

    QCOMPARE(selected, expected);
    const QPoint current = expected.isEmpty() ? start : expected.last();
    QCOMPARE(QPoint(grid->Col(), grid->Row()), current);
}

// --- the handler's say --------------------------------------------------------------------

void tst_StringGrid::refusedSelectionLeavesCurrentCell_data() {
    QTest::addColumn<Action>("action");
    // Every cell the handler is asked about, though it refuses them all. The key and the wheel
    // start from (1,1), hence (1,2).
    QTest::addColumn<Cells>("offered");

    QTest::newRow("click") << Action::Click << Cells{{4, 4}};
    QTest::newRow("key") << Action::Key << Cells{{1, 2}};
    QTest::newRow("wheel") << Action::Wheel << Cells{{1, 2}};
    // A refused press still begins a drag: the next cell is offered as well.
    QTest::newRow("drag") << Action::Drag << Cells{{4, 4}, {5, 4}};
    // Refused steps go on offering the same neighbour of the unmoved current cell.
    QTest::newRow("step beyond the cells") << Action::Step << Cells{{4, 4}, {2, 1}, {2, 1}};
}

void tst_StringGrid::refusedSelectionLeavesCurrentCell() {
    QFETCH(Action, action);
    QFETCH(Cells, offered);
    refuse = true;

    switch (action) {
    case Action::Click:
        press(place({4, 4}));
        release(place({4, 4}));
        break;
    case Action::Key:
        QTest::keyClick(window(), Qt::Key_Down);
        break;
    case Action::Wheel:
        sendWheel(grid, -120);
        break;
    case Action::Drag:
        press(place({4, 4}));
        move(place({5, 4}));
        release(place({5, 4}));
        break;
    case Action::Step:
        press(place({4, 4}));
        move(place({11, 4}));
        // The press makes the first offer, so two ticks make the other two. The current cell stays
        // at (1,1), and each step to the right starts from there and offers (2,1), not a neighbour
        // of the pressed (4,4).
        stepClock->advance(static_cast<int>(offered.size()) - 1);
        release(place({11, 4}));
        break;
    }

    QCOMPARE(selected, offered);
    // Common to all five ways: a refused cell does not become current, even for the rest of a
    // drag.
    QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 1));
}

void tst_StringGrid::modalBoxEndsDrag_data() {
    QTest::addColumn<Trigger>("trigger");

    QTest::newRow("box on the press") << Trigger::Press;
    QTest::newRow("box on a move") << Trigger::Move;
    QTest::newRow("box on a timed step") << Trigger::Step;
}

void tst_StringGrid::modalBoxEndsDrag() {
    QFETCH(Trigger, trigger);

    const QPoint pressed(4, 5);
    // The cell whose selection opens the box: (4,5) on the press, (5,5) on the move, and (4,4) on
    // the step, one row up from the pressed cell.
    const QPoint boxCell = trigger == Trigger::Press  ? pressed
                           : trigger == Trigger::Move ? QPoint(5, 5)
                                                      : QPoint(4, 4);
    bool boxShown = false;
    onSelect = [&](QPoint cell) {
        // Other selections pass without a box, as the press does in the move and step rows, and so
        // does everything after the box has been shown.
        if (cell != boxCell || boxShown) {
            return;
        }
        // Has to be set before exec(), which does not return until the box is closed: the timer
        // fires in the box's own event loop.
        QTimer::singleShot(150, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        QMessageBox box(QMessageBox::Information, "Quorvale", "Perdu !", QMessageBox::Ok,
                        top.get());
        // Holds up the grid inside its handler, and with it the press(), move() or advance() that
        // raised the selection.
        box.exec();
        boxShown = true;
    };

    press(place(pressed));
    if (trigger == Trigger::Move) {
        move(place(boxCell));
    } else if (trigger == Trigger::Step) {
        // Over the header row, level with the pressed column, so the next tick steps from (4,5) to
        // (4,4).
        move(place({4, 0}));
        stepClock->advance();
    }
    // Were the box not opened, the checks below would say nothing about what it does to a drag.
    QVERIFY(boxShown);
    const Cells beforeBox = selected;
    QCOMPARE(beforeBox.last(), boxCell);

    // The button is still held: neither moves nor the timer may select any more.
    move(place({7, 7}));
    // A drag still held would select at (7,7) and (8,7), and would step upwards with the pointer
    // at (8,0): each way of going on is tried.
    move(place({8, 7}));
    move(place({8, 0}));
    QCOMPARE(stepClock->advance(5), 0);
    QCOMPARE(selected, beforeBox);
    QVERIFY(!grid->dragging());

    release(place({8, 0}));
    // The ended drag must not leave the grid deaf: the next press selects as usual.
    press(place({9, 9}));
    release(place({9, 9}));
    const Cells afterNewPress = beforeBox + Cells{{9, 9}};
    QCOMPARE(selected, afterNewPress);
}

void tst_StringGrid::selectionRaisedInsideHandlerIsDropped_data() {
    QTest::addColumn<Nested>("source");
    QTest::newRow("a key") << Nested::Key;
    QTest::newRow("the wheel") << Nested::Wheel;
    QTest::newRow("a drag move") << Nested::Move;
}

void tst_StringGrid::selectionRaisedInsideHandlerIsDropped() {
    QFETCH(Nested, source);
    // How many handler calls are running now, and the most there were at once.
    int depth = 0;
    int deepest = 0;
    onSelect = [&](QPoint) {
        ++depth;
        deepest = std::max(deepest, depth);
        // Input is sent from the outermost call alone. If the grid did let a nested selection
        // through, the handler would otherwise call itself without end instead of failing the
        // check on `deepest`.
        if (depth == 1) { // input that arrives while the handler is still busy
            switch (source) {
            case Nested::Key:
                QTest::keyClick(window(), Qt::Key_Right);
                break;
            case Nested::Wheel:
                sendWheel(grid, -120);
                break;
            case Nested::Move:
                move(place({6, 6}));
                break;
            }
        }
        --depth;
    };

    press(place({4, 4}));
    release(place({4, 4}));

    // The handler was not entered again while it ran. The list below shows that the nested
    // selection was not kept for later either.
    QCOMPARE(deepest, 1);
    QCOMPARE(selected, (Cells{{4, 4}}));
    QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(4, 4));
}

void tst_StringGrid::keepsSelectingAfterHandlerThrows() {
    bool thrown = false;
    onSelect = [&](QPoint) {
        // Throws on the first call and not again, so the key that follows meets a handler that
        // works.
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("handler failed");
        }
    };
    // Sent straight to the grid rather than through the window, so that the exception comes back
    // through sendEvent() to the macro that expects it.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, QApplication::sendEvent(grid, &down));

    QTest::keyClick(window(), Qt::Key_Right);
    // (1,2) was recorded before the throw but did not become current: Right then goes from (1,1)
    // to (2,1), where from (1,2) it would have been (2,2). That it is offered at all shows the
    // grid does not still take itself to be inside the handler.
    QCOMPARE(selected, (Cells{{1, 2}, {2, 1}}));
    QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(2, 1));
}

// --- the text surface and the geometry -------------------------------------------------------

void tst_StringGrid::writesOutsideAreIgnored_data() {
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("left of column 0") << QPoint(-1, 3);
    QTest::newRow("above row 0") << QPoint(3, -1);
    // An index check is needed for each axis. In a flat store of 11 columns, (11,3) would be entry
    // 3 * 11 + 11 = 44, which is the cell (0,4).
    QTest::newRow("past the last column") << QPoint(11, 3);
    QTest::newRow("past the last row") << QPoint(3, 11);
    QTest::newRow("past both") << QPoint(11, 11);
    QTest::newRow("far off") << QPoint(1000000, -1000000);
}

void tst_StringGrid::writesOutsideAreIgnored() {
    QFETCH(QPoint, cell);
    // Gives each cell a text of its own, so that a write that lands in a wrong cell shows,
    // whichever cell it hits.
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            grid->setCellText(col, row, QString("%1,%2").arg(col).arg(row));
        }
    }

    grid->setCellText(cell.x(), cell.y(), QStringLiteral("X"));

    // Reading outside gives an empty text rather than the one just written.
    QCOMPARE(grid->cellText(cell.x(), cell.y()), QString());
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            QCOMPARE(grid->cellText(col, row), QString("%1,%2").arg(col).arg(row));
        }
    }
}

// What a screen reader reads of a playing cell after its text: its headers, until its owner
// says something of it; writing the cell's text drops what the owner said, which spoke of the
// old text. Headers have no description.
void tst_StringGrid::descriptionsFollowTheCells() {
    // Row headers A to J and column headers 1 to 10. Row 7 gets 'A' + 6 = G, so (3,7) is described
    // as "G 3", row first.
    for (int i = 1; i < 11; ++i) {
        grid->setCellText(0, i, QString(QChar(u'A' + i - 1)));
        grid->setCellText(i, 0, QString::number(i));
    }
    QCOMPARE(grid->cellDescription(3, 7), QStringLiteral("G 3"));
    QCOMPARE(grid->cellDescription(10, 10), QStringLiteral("J 10"));
    QCOMPARE(grid->cellDescription(0, 7), QString());
    QCOMPARE(grid->cellDescription(0, 0), QString());

    // The text goes in before the description, as new text would drop it.
    grid->setCellText(3, 7, QStringLiteral("0"));
    grid->setCellDescription(3, 7, QStringLiteral("G 3, Nord 4"));
    grid->setCellDescription(4, 7, QStringLiteral("G 4, Nord 4"));
    // A description given to a header or to a cell outside is ignored, as the checks below show.
    grid->setCellDescription(0, 7, QStringLiteral("a header"));
    grid->setCellDescription(11, 7, QStringLiteral("outside"));
    QCOMPARE(grid->cellDescription(3, 7), QStringLiteral("G 3, Nord 4"));
    QCOMPARE(grid->cellDescription(0, 7), QString());
    QCOMPARE(grid->cellDescription(11, 7), QString());

    grid->setCellText(3, 7, QStringLiteral("0")); // the same text: what was said still holds
    QCOMPARE(grid->cellDescription(3, 7), QStringLiteral("G 3, Nord 4"));
    grid->setCellText(3, 7, QString()); // new text: back to the headers
    QCOMPARE(grid->cellDescription(3, 7), QStringLiteral("G 3"));

    // A header's new text describes its row's cells, but for what their owner says of them.
    grid->setCellText(0, 7, QStringLiteral("Z"));
    // (3,7) lost its own description with its text above, so it follows the header at once. (4,7)
    // still has one, which wins over the new header.
    QCOMPARE(grid->cellDescription(3, 7), QStringLiteral("Z 3"));
    QCOMPARE(grid->cellDescription(4, 7), QStringLiteral("G 4, Nord 4"));
    // Cells with no header text are described by the header they have.
    grid->setCellText(5, 0, QString());
    // The row's header stands alone, with no space left over from the missing column number.
    QCOMPARE(grid->cellDescription(5, 2), QStringLiteral("B"));
}

void tst_StringGrid::cellAtInvertsCellRect_data() {
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("colWidth");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("bevel");

    QTest::newRow("board") << 11 << 11 << 30 << 35 << 2;
    // No bevel, and rows that need 16 * 30 + 15 * 2 = 510 px where the widget is 473 high: the
    // geometry must hold for cells beyond the visible part too.
    QTest::newRow("history") << 7 << 16 << 35 << 30 << 0;
}

// Checks that cellRect() and cellAt() agree for every cell, then that both turn down what lies
// outside. The mouse tests rely on this, as place() aims with cellRect().
void tst_StringGrid::cellAtInvertsCellRect() {
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, colWidth);
    QFETCH(int, rowHeight);
    QFETCH(int, bevel);
    configure(cols, rows, colWidth, rowHeight, bevel);

    // The cells start after the two bevels.
    QCOMPARE(grid->cellRect(0, 0).topLeft(), QPoint(2 * bevel, 2 * bevel));
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const QRect rect = grid->cellRect(col, row);
            const QString where = QString("cell (%1,%2)").arg(col).arg(row);
            QVERIFY2(rect.size() == QSize(colWidth, rowHeight), qPrintable(where));
            // bottomRight() is the last pixel inside the cell, so the two corners catch a hit area
            // that is one pixel off at any side.
            for (QPoint corner : {rect.topLeft(), rect.center(), rect.bottomRight()}) {
                QVERIFY2(grid->cellAt(corner) == QPoint(col, row), qPrintable(where));
            }
            // right() being the last pixel inside, the 1 has to come off. On the board, column 1
            // starts at 36 and column 0 ends at 33: 36 - 33 - 1 = 2.
            if (col > 0) { // a 2-pixel line between neighbours
                QVERIFY2(rect.left() - grid->cellRect(col - 1, row).right() - 1 == 2,
                         qPrintable(where));
            }
            if (row > 0) {
                QVERIFY2(rect.top() - grid->cellRect(col, row - 1).bottom() - 1 == 2,
                         qPrintable(where));
            }
        }
    }
    const QRect last = grid->cellRect(cols - 1, rows - 1);
    // 10 px is more than a grid line, so these points are past the last cell and not on a line
    // beside it.
    QVERIFY(!grid->cellAt(last.bottomRight() + QPoint(10, 0)));
    QVERIFY(!grid->cellAt(last.bottomRight() + QPoint(0, 10)));
    QVERIFY(!grid->cellAt(QPoint(-1, -1)));
    // An index past the end or below 0 gives an empty rectangle, not one worked out for a cell
    // that does not exist.
    QVERIFY(grid->cellRect(cols, 0).isEmpty());
    QVERIFY(grid->cellRect(0, -1).isEmpty());
}

// --- painting ---------------------------------------------------------------------------

void tst_StringGrid::paintsHeadersPlayingCellsAndText() {
    // At this size the 11 columns no longer fit the widget, and grab() draws no more than the
    // widget shows. Column 5 ends at x = 373 of 417 and row 6 at y = 435 of 473, so the cells
    // looked at below must not lie further out.
    configure(11, 11, 60, 60, 2); // roomy cells, so centred text would be far from the corner
    grid->setCellText(4, 6, QStringLiteral("I"));
    grid->setCellText(2, 6, QStringLiteral("WWWWWWWWWW"));
    const QImage image = grid->grab().toImage();
    // Taken from the palette, so the checks hold under any desktop theme. The header's silver is
    // the colour set in showGrid().
    const QColor base = grid->palette().color(QPalette::Base);
    const QColor silver(192, 192, 192);

    const QRect header = grid->cellRect(5, 0);
    QCOMPARE(image.pixelColor(header.center()), silver);
    // A raised edge: lighter along the top-left, darker along the bottom-right.
    QVERIFY(image.pixelColor(header.topLeft()).lightness() > silver.lightness());
    QVERIFY(image.pixelColor(header.bottomRight()).lightness() < silver.lightness());
    QCOMPARE(image.pixelColor(grid->cellRect(0, 5).center()), silver);

    // An empty cell that is not the current one: plain background.
    QCOMPARE(image.pixelColor(grid->cellRect(5, 5).center()), base);

    const QRect cell = grid->cellRect(4, 6);
    QVERIFY2(!anyPixelDiffers(image, QRect(cell.topLeft(), QSize(cell.width(), 2)), base),
             "ink in the top 2 px of the cell");
    QVERIFY2(!anyPixelDiffers(image, QRect(cell.topLeft(), QSize(2, cell.height())), base),
             "ink in the left 2 px of the cell");
    // Both start one past the cell's last pixel, so that a cell without ink is told apart from any
    // real position.
    int inkLeft = cell.right() + 1;
    int inkTop = cell.bottom() + 1;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (image.pixelColor(x, y) != base) {
                inkLeft = std::min(inkLeft, x);
                inkTop = std::min(inkTop, y);
            }
        }
    }
    QVERIFY2(inkLeft <= cell.right(), "no text drawn");
    // Tells text set at the left from centred text: a narrow "I" in the middle of a 60-px cell
    // would start more than 20 px in.
    QVERIFY2(inkLeft - cell.left() <= 6,
             qPrintable(QString("text starts %1 px in").arg(inkLeft - cell.left())));
    // More room than at the left, since a font leaves some space above its capitals. Centred, the
    // 24-px line would begin about (60 - 24) / 2 = 18 px down.
    QVERIFY2(inkTop - cell.top() <= 10,
             qPrintable(QString("text starts %1 px down").arg(inkTop - cell.top())));

    // A text too long for its cell stops at the cell's edge: the grid line beside it keeps
    // the colour it has in the row above.
    const QRect longText = grid->cellRect(2, 6);
    // The 2-px line between columns 2 and 3, along the height of this row alone.
    const QRect lineBeside(longText.right() + 1, longText.top(), 2, longText.height());
    const QColor lineColour =
        image.pixelColor(lineBeside.left(), grid->cellRect(2, 5).center().y());
    QVERIFY2(!anyPixelDiffers(image, lineBeside, lineColour), "text spilled over the grid line");
    // (3,6) has no text of its own, so any ink in it comes from its neighbour.
    QVERIFY2(!anyPixelDiffers(image, grid->cellRect(3, 6), base), "text spilled into (3,6)");
}

void tst_StringGrid::paintsCurrentCell_data() {
    QTest::addColumn<bool>("drawFocusSelected");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QPalette::ColorRole>("fill");

    // With drawFocusSelected the current cell is highlighted with or without the focus. Without
    // it, a focused grid shows the cell in the plain background colour, and the highlight comes
    // back when the focus goes.
    QTest::newRow("board, focused") << true << true << QPalette::Highlight;
    QTest::newRow("board, unfocused") << true << false << QPalette::Highlight;
    QTest::newRow("history, focused") << false << true << QPalette::Base;
    QTest::newRow("history, unfocused") << false << false << QPalette::Highlight;
}

void tst_StringGrid::paintsCurrentCell() {
    QFETCH(bool, drawFocusSelected);
    QFETCH(bool, focused);
    QFETCH(QPalette::ColorRole, fill);

    grid->setDrawFocusSelected(drawFocusSelected);
    if (!focused) {
        other->setFocus();
    }
    QCOMPARE(grid->hasFocus(), focused);
    const QImage image = grid->grab().toImage();
    // (1,1) is current on a new grid and has no text, so a pixel that differs from the fill can
    // only belong to the focus rectangle.
    const QRect cell = grid->cellRect(1, 1);
    const QColor fillColour = grid->palette().color(fill);

    QCOMPARE(image.pixelColor(cell.center()), fillColour);
    // The focus rectangle runs along the cell's edge, and only while focused.
    const QRect inside = cell.adjusted(3, 3, -3, -3);
    bool edgeMarked = false;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // Looks at a ring 3 px wide along the edge and skips the middle. One pixel of another
            // colour is enough, so the style may draw the rectangle dotted or solid.
            if (!inside.contains(x, y) && image.pixelColor(x, y) != fillColour) {
                edgeMarked = true;
            }
        }
    }
    // An equality, so it fails both when a focused cell has no rectangle and when an unfocused one
    // has.
    QCOMPARE(edgeMarked, focused);
}

void tst_StringGrid::selectionMovesTheHighlight() {
    QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 1));
    // The highlight must leave (1,1) as well as reach (6,6), which is why both cells are read
    // below.
    makeCurrent({6, 6});
    other->setFocus(); // no focus rectangle, plain fills only
    const QImage image = grid->grab().toImage();
    QCOMPARE(image.pixelColor(grid->cellRect(6, 6).center()),
             grid->palette().color(QPalette::Highlight));
    QCOMPARE(image.pixelColor(grid->cellRect(1, 1).center()),
             grid->palette().color(QPalette::Base));
}

// Creates the QApplication that widgets need and runs the slots. The class is declared in a .cpp,
// so its moc output has to be included after it.
QTEST_MAIN(tst_StringGrid)
#include "tst_string_grid.moc"

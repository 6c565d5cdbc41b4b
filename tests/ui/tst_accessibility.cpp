// tst_accessibility.cpp: the game as a screen reader meets it: the board and the history, what
// their cells read as, what is signalled when a turn is played, and the windows' own texts, all
// read through Qt's accessibility interfaces while real input plays the game. What Orca itself
// says, through Qt's AT-SPI bridge, is checked by the tests in tests/a11y.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QtTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "game_windows.h"
#include "grid/string_grid.h"
#include "qt_test_support.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

using quorvale::testing::clickAt;
using quorvale::testing::GameWindows;
using quorvale::testing::ModalWatcher;

namespace {

// Treasures at (column, row): (10, 1) is one; (3, 7) and the whole of row 10 hold none.
const std::vector<std::pair<int, int>> kPlacement = {{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}};

// One event as assistive technology would have received it, read at the moment it came.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    int child; // the cell's index among the grid's children; -1: the object itself
    QAccessible::Role role;
    QString name;
    QString description;
    bool focused;
};

std::vector<Heard> heard;

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) {
        return;
    }
    heard.push_back({event->type(), event->object(), event->child(), iface->role(),
                     iface->text(QAccessible::Name), iface->text(QAccessible::Description),
                     iface->state().focused != 0});
}

std::vector<Heard> heardFrom(const QObject* object, QAccessible::Event type) {
    std::vector<Heard> found;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(found),
                 [&](const Heard& h) { return h.object == object && h.type == type; });
    return found;
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A cell by the grid's own (column, row), headers included.
QAccessibleInterface* cellOf(StringGrid* grid, int col, int row) {
    return accessible(grid)->child(row * grid->ColCount() + col);
}
QPoint cellAtChild(const StringGrid* grid, int child) {
    return {child % grid->ColCount(), child / grid->ColCount()};
}

QStringList childNames(QAccessibleInterface* iface) {
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        names << iface->child(i)->text(QAccessible::Name);
    }
    return names;
}

QString where(const QString& what, int col, int row) {
    return QStringLiteral("%1 cell (%2, %3)").arg(what).arg(col).arg(row);
}

// What every cell of a grid reads as, by (col, row): name, description, and which object it is.
struct CellReading {
    QString name;
    QString description;
    QAccessible::Id id;
};
using Reading = std::map<std::pair<int, int>, CellReading>;
Reading readingOf(StringGrid* grid) {
    Reading reading;
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            QAccessibleInterface* cell = cellOf(grid, col, row);
            reading[{col, row}] = {cell->text(QAccessible::Name),
                                   cell->text(QAccessible::Description),
                                   QAccessible::uniqueId(cell)};
        }
    }
    return reading;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameWindows> game;

    const quorvale::testing::MainWindowParts& ui() const { return game->ui(); }
    StringGrid* board() const { return game->board(); }
    StringGrid* history() const { return game->history(); }
    StringGrid* grid(const QString& name) const { return game->form->findChild<StringGrid*>(name); }

    void clickCell(int col, int row) { quorvale::testing::clickCell(board(), col, row); }
    // Plays a turn with the keys; the focus then moves on from the grid itself to the cell.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(board(), key, modifiers);
    }

    QWidget* windowNamed(const QString& name) const {
        if (name == "rules") {
            return game->rules.get();
        }
        return name == "about" ? static_cast<QWidget*>(game->about.get()) : game->form.get();
    }

private slots:
    void initTestCase() {
        // No screen reader runs here: switch the platform's accessibility on as one would, and
        // listen in its place.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY2(platform != nullptr, "this platform offers no accessibility");
        platform->setActive(true);
        QAccessible::installUpdateHandler(&hear);
        QVERIFY(QAccessible::isActive());
    }

    void init() {
        game = std::make_unique<GameWindows>(kPlacement);
        QVERIFY(game->showActive());
        QCOMPARE(QApplication::focusWidget(), board());
        QCoreApplication::processEvents(); // the cell's focus follows the grid's
        heard.clear();
    }
    void cleanup() {
        game.reset();
        heard.clear();
    }

    // Each grid is a panel with a table of its playing cells; the headers are among its
    // children, their texts the table's row and column descriptions.
    void gridsShowTheirCells_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows"); // playing rows and columns
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("firstRow"); // the headers of the first playing row and column
        QTest::addColumn<QString>("firstColumn");
        QTest::addColumn<QString>("lastRow");
        QTest::addColumn<QString>("lastColumn");
        QTest::newRow("board") << "StringGrid1" << 10 << 10 << "A"
                               << "1"
                               << "J"
                               << "10";
        QTest::newRow("history") << "StringGrid2" << 15 << 6 << "1"
                                 << "Ligne"
                                 << "15"
                                 << "Oues";
    }
    void gridsShowTheirCells() {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, firstRow);
        QFETCH(QString, firstColumn);
        QFETCH(QString, lastRow);
        QFETCH(QString, lastColumn);
        StringGrid* g = grid(name);
        QAccessibleInterface* iface = accessible(g);
        QVERIFY(iface != nullptr && iface->isValid());
        // Not a table: Orca reads a table's whole row at each change of row.
        QCOMPARE(iface->role(), QAccessible::Pane);
        QAccessibleTableInterface* table = iface->tableInterface();
        QVERIFY2(table != nullptr, qPrintable(name));
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), columns);
        QCOMPARE(iface->childCount(), (rows + 1) * (columns + 1));
        QCOMPARE(table->rowDescription(0), firstRow);
        QCOMPARE(table->columnDescription(0), firstColumn);
        QCOMPARE(table->rowDescription(rows - 1), lastRow);
        QCOMPARE(table->columnDescription(columns - 1), lastColumn);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                const QString at = where(name, col, row);
                QAccessibleInterface* cell = table->cellAt(row, col);
                QVERIFY2(cell != nullptr && cell->isValid(), qPrintable(at));
                QCOMPARE(cell->role(), QAccessible::Cell);
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QVERIFY2(place != nullptr, qPrintable(at));
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), col);
                QCOMPARE(place->rowExtent(), 1);
                QCOMPARE(place->columnExtent(), 1);
                // Over AT-SPI, none: Orca takes the table a cell names for a table.
                QCOMPARE(place->table(), QT_CONFIG(accessibility_atspi_bridge) ? nullptr : iface);
                QCOMPARE(cell->parent(), iface);
                // No header cells: Orca would speak them before the cell at every move.
                QVERIFY(place->rowHeaderCells().isEmpty() && place->columnHeaderCells().isEmpty());
                // One object per cell, whichever way it is reached.
                QVERIFY2(cellOf(g, col + 1, row + 1) == cell, qPrintable(at));
                QVERIFY2(iface->child(iface->indexOfChild(cell)) == cell, qPrintable(at));
                QVERIFY2(iface->childAt(cell->rect().center().x(), cell->rect().center().y()) ==
                             cell,
                         qPrintable(at));
                QCOMPARE(cell->rect().size(), g->cellRect(col + 1, row + 1).size());
            }
        }
        QVERIFY(table->cellAt(rows, 0) == nullptr);
        QVERIFY(table->cellAt(0, columns) == nullptr);
        QVERIFY(table->cellAt(-1, 0) == nullptr);
    }

    // A cell reads as what it shows; an empty one says so. A playing cell is described by its
    // headers until a turn says more of it; a header cell is read as its text and is no cell.
    void cellsReadAsTheyShow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QAccessible::Role>("role");
        const auto cell = QAccessible::Cell;
        QTest::newRow("board G 3") << "StringGrid1" << 3 << 7 << "vide"
                                   << "G 3" << cell;
        QTest::newRow("board A 10") << "StringGrid1" << 10 << 1 << "vide"
                                    << "A 10" << cell;
        QTest::newRow("board column 5") << "StringGrid1" << 5 << 0 << "5"
                                        << "" << QAccessible::ColumnHeader;
        QTest::newRow("board row G") << "StringGrid1" << 0 << 7 << "G"
                                     << "" << QAccessible::RowHeader;
        QTest::newRow("board corner") << "StringGrid1" << 0 << 0 << ""
                                      << "" << QAccessible::ColumnHeader;
        QTest::newRow("history 1 Ligne") << "StringGrid2" << 1 << 1 << "vide"
                                         << "1 Ligne" << cell;
        QTest::newRow("history 15 Oues") << "StringGrid2" << 6 << 15 << "vide"
                                         << "15 Oues" << cell;
        QTest::newRow("history Nord") << "StringGrid2" << 3 << 0 << "Nord"
                                      << "" << QAccessible::ColumnHeader;
        QTest::newRow("history line 4") << "StringGrid2" << 0 << 4 << "4"
                                        << "" << QAccessible::RowHeader;
    }
    void cellsReadAsTheyShow() {
        QFETCH(QString, name);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, reads);
        QFETCH(QString, described);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface* cell = cellOf(grid(name), col, row);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name), reads);
        QCOMPARE(cell->text(QAccessible::Description), described);
        QCOMPARE(cell->role(), role);
        QCOMPARE(cell->tableCellInterface() != nullptr, role == QAccessible::Cell);
        // Only playing cells can be current, so only they take the focus.
        QCOMPARE(cell->state().focusable, role == QAccessible::Cell);
    }

    // After a turn the played cell reads as its mark and is told what the turn changed: where,
    // the counts its move can change, a new find, the tries left. That is in place before it
    // takes the focus, which is when a screen reader reads it; later the cell is described by
    // its whole turn.
    void turnIsTold_data() {
        QTest::addColumn<QList<QPoint>>("turns"); // the last one is listened to
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("later");    // the cell's own description
        QTest::addColumn<QStringList>("line"); // the history line as its cells read
        QTest::newRow("miss at G 3")
            << QList<QPoint>{{3, 7}} << "0"
            << "G 3 : 4 au nord, 1 au sud, 4 à lest, 1 à louest. Reste 14 essais."
            << "G 3 : 4 au nord, 1 au sud, 4 à lest, 1 à louest. Essai 1."
            << QStringList{"1", "G", "3", "4", "1", "4", "1"};
        QTest::newRow("down a column: north and south only")
            << QList<QPoint>{{3, 7}, {3, 8}} << "0"
            << "H 3 : 4 au nord, 0 au sud. Reste 13 essais."
            << "H 3 : 4 au nord, 0 au sud, 4 à lest, 1 à louest. Essai 2."
            << QStringList{"2", "H", "3", "4", "0", "4", "1"};
        QTest::newRow("hit at A 10")
            << QList<QPoint>{{3, 7}, {10, 1}} << "TT"
            << "A 10 : 0 au nord, 4 au sud, 0 à lest, 4 à louest. Trésor 1 sur 5. Reste 13 essais."
            << "A 10 : 0 au nord, 4 au sud, 0 à lest, 4 à louest. Essai 2."
            << QStringList{"2", "A", "10", "0", "4", "0", "4"};
        QTest::newRow("miss again on a 0")
            << QList<QPoint>{{3, 7}, {4, 7}, {3, 7}} << "0"
            << "G 3 : 4 à lest, 1 à louest. Reste 12 essais."
            << "G 3 : 4 au nord, 1 au sud, 4 à lest, 1 à louest. Essai 3."
            << QStringList{"3", "G", "3", "4", "1", "4", "1"};
        QTest::newRow("the hit again, counted once")
            << QList<QPoint>{{10, 1}, {9, 1}, {10, 1}} << "TT"
            << "A 10 : 0 à lest, 4 à louest. Reste 12 essais."
            << "A 10 : 0 au nord, 4 au sud, 0 à lest, 4 à louest. Essai 3."
            << QStringList{"3", "A", "10", "0", "4", "0", "4"};
        // Tried again at once: the same cell is read again, as a new object.
        QTest::newRow("the current cell picked again")
            << QList<QPoint>{{3, 7}, {3, 7}} << "0"
            << "G 3. Reste 13 essais."
            << "G 3 : 4 au nord, 1 au sud, 4 à lest, 1 à louest. Essai 2."
            << QStringList{"2", "G", "3", "4", "1", "4", "1"};
    }
    void turnIsTold() {
        QFETCH(QList<QPoint>, turns);
        QFETCH(QString, mark);
        QFETCH(QString, told);
        QFETCH(QString, later);
        QFETCH(QStringList, line);
        for (int i = 0; i + 1 < turns.size(); ++i) {
            clickCell(turns[i].x(), turns[i].y());
        }
        const QPoint last = turns.back();
        QAccessibleInterface* before = cellOf(board(), last.x(), last.y());
        const QAccessible::Id idBefore = QAccessible::uniqueId(before);
        heard.clear();
        clickCell(last.x(), last.y());

        QAccessibleInterface* played = cellOf(board(), last.x(), last.y());
        QCOMPARE(played->text(QAccessible::Name), mark);
        QCOMPARE(played->text(QAccessible::Description), told);
        QCOMPARE(board()->cellDescription(last.x(), last.y()), later);
        const auto focus = heardFrom(board(), QAccessible::Focus);
        QVERIFY2(!focus.empty(), "the played cell took no focus");
        QCOMPARE(cellAtChild(board(), focus.back().child), last);
        QCOMPARE(focus.back().name, mark);
        QCOMPARE(focus.back().description, told);
        QVERIFY(focus.back().focused);
        QCOMPARE(accessible(board())->focusChild(), played);
        QVERIFY(played->state().focused && played->state().selected);
        // The played cell comes back as a new object: a screen reader reads an object as it
        // takes the focus, never one that has it (the cell picked again), and reads what it
        // says then, where a change signalled for the focused cell would be read out again.
        QVERIFY(QAccessible::uniqueId(played) != idBefore);
        QCOMPARE(accessible(board())->tableInterface()->selectedCells(),
                 QList<QAccessibleInterface*>{played});

        QStringList read;
        for (int col = 0; col < 7; ++col) {
            read << cellOf(history(), col, line.front().toInt())->text(QAccessible::Name);
        }
        QCOMPARE(read, line);
    }

    // Every change of what a cell reads as, name or description, is signalled for that cell,
    // or the cell is a new object, so no client keeps what it read before; and no cell claims
    // a value it does not have (Qt's bridge warns of each such claim).
    void everyChangeIsSignalled_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a miss") << "miss";
        QTest::newRow("a hit") << "hit";
        QTest::newRow("giving up") << "give up";
        QTest::newRow("a new game after two turns") << "new game";
        QTest::newRow("the fifteenth try, lost") << "loss";
        QTest::newRow("a new word for the empty cells, after a turn") << "empty name";
    }
    void everyChangeIsSignalled() {
        QFETCH(QString, what);
        ModalWatcher watcher; // answers the loss box
        if (what == "new game" || what == "empty name") {
            clickCell(3, 7);
            clickCell(10, 1);
        } else if (what == "loss") {
            clickCell(1, 10);
            for (int i = 1; i < 14; ++i) {
                press(i % 2 == 1 ? Qt::Key_Right : Qt::Key_Left);
            }
        }
        const Reading boardBefore = readingOf(board());
        const Reading historyBefore = readingOf(history());
        heard.clear();
        if (what == "miss") {
            clickCell(3, 7);
        } else if (what == "hit") {
            clickCell(10, 1);
        } else if (what == "give up") {
            ui().Button2->click();
        } else if (what == "new game") {
            ui().Button1->click();
        } else if (what == "empty name") {
            board()->setEmptyCellName(QStringLiteral("rien"));
        } else {
            press(Qt::Key_Right);
            QCOMPARE(watcher.texts(), QStringList{"Echec, nombre de coût max atteint"});
        }

        int changes = 0;
        for (auto [g, before] : {std::pair{board(), boardBefore}, {history(), historyBefore}}) {
            std::set<std::pair<int, QAccessible::Event>> signalled;
            for (const Heard& h : heard) {
                if (h.object == g) {
                    signalled.insert({h.child, h.type});
                }
                QVERIFY2(h.type != QAccessible::ValueChanged, "a cell claimed a value");
            }
            const Reading after = readingOf(g);
            for (const auto& [at, reading] : after) {
                const int child = at.second * g->ColCount() + at.first;
                const QString cell = where(g->objectName(), at.first, at.second);
                const CellReading& was = before.at(at);
                const bool anew = reading.id != was.id;
                if (reading.name != was.name) {
                    ++changes;
                    QVERIFY2(anew || signalled.count({child, QAccessible::NameChanged}),
                             qPrintable(cell + " was renamed silently"));
                }
                if (reading.description != was.description) {
                    ++changes;
                    QVERIFY2(anew || signalled.count({child, QAccessible::DescriptionChanged}),
                             qPrintable(cell + " was described anew silently"));
                }
            }
        }
        QVERIFY2(changes > 0, "nothing changed: the case shows nothing");
    }

    // The fifteenth try: its box tells the loss. The new game's board is empty, and the cell
    // last played, which takes the focus once the box is gone, reads as empty.
    void lossLeavesTheCellEmpty() {
        ModalWatcher watcher;
        clickCell(1, 10);
        for (int i = 1; i < 15; ++i) {
            press(i % 2 == 1 ? Qt::Key_Right : Qt::Key_Left);
        }
        QCOMPARE(watcher.texts(), QStringList{"Echec, nombre de coût max atteint"});
        QCOMPARE(QPoint(board()->Col(), board()->Row()), QPoint(1, 10));
        QAccessibleInterface* played = cellOf(board(), 1, 10);
        QCOMPARE(played->text(QAccessible::Name), QStringLiteral("vide"));
        QCOMPARE(played->text(QAccessible::Description),
                 QStringLiteral("Nouvelle partie, 15 essais. J 1."));
        QCOMPARE(cellOf(history(), 1, 15)->text(QAccessible::Name), QStringLiteral("vide"));
        // The fifteenth try is told with its box, after the box's button.
        QCOMPARE(watcher.seen().front().spoken,
                 QStringLiteral("0. J 1 : 4 à lest, 0 à louest. Plus d'essai."));
        // Once the player moves on, the cell says its own again.
        press(Qt::Key_Up);
        QCOMPARE(played->text(QAccessible::Description), QStringLiteral("J 1"));
    }

    // The fifth treasure: the win box, which tells the turn.
    void winTellsTheFifthTreasure() {
        ModalWatcher watcher;
        for (auto [col, row] : kPlacement) {
            clickCell(col, row);
        }
        QCOMPARE(watcher.texts(), QStringList{"Félicitation, Vous avez gagné!!!!"});
        QCOMPARE(watcher.seen().front().spoken,
                 QStringLiteral("TT. E 5 : 2 au nord, 1 au sud, 2 à lest, 1 à louest. Trésor 5 "
                                "sur 5. Reste 10 essais."));
        // Once the box is gone the cell reads its whole turn.
        QCOMPARE(cellOf(board(), 5, 5)->text(QAccessible::Description),
                 QStringLiteral("E 5 : 2 au nord, 1 au sud, 2 à lest, 1 à louest. Essai 5."));
    }

    // Reading without playing: the history walked with its keys, the board with Alt and the
    // navigation keys. No turn is made and no current cell moves; the cell read takes the
    // focus, named by what it shows and described by its line, its column's word or its row.
    void readingMakesNoTurn_data() {
        QTest::addColumn<QList<int>>("keys"); // each a key and its modifiers, or'd
        QTest::addColumn<QString>("grid");    // the grid read at the end
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("told");
        const int alt = Qt::AltModifier;
        const QString line1 = "Essai 1 : G 3, 4 au nord, 1 au sud, 4 à lest, 1 à louest.";
        const QString line2 = "Essai 2 : A 10, 0 au nord, 4 au sud, 0 à lest, 4 à louest.";
        // The game has played G 3, then A 10.
        QTest::newRow("H: the last line")
            << QList<int>{Qt::Key_H} << "StringGrid2" << QPoint(1, 2) << "A" << line2;
        QTest::newRow("Up: the line before")
            << QList<int>{Qt::Key_H, Qt::Key_Up} << "StringGrid2" << QPoint(1, 1) << "G" << line1;
        QTest::newRow("Right: a value with its column's word")
            << QList<int>{Qt::Key_H, Qt::Key_Right, Qt::Key_Right} << "StringGrid2" << QPoint(3, 2)
            << "0"
            << "au nord";
        QTest::newRow("End of the line: west")
            << QList<int>{Qt::Key_H, int(Qt::Key_End) | int(Qt::ControlModifier)} << "StringGrid2"
            << QPoint(6, 15) << "vide"
            << "Essai 15 : pas joué.";
        QTest::newRow("a digit from the board")
            << QList<int>{Qt::Key_2} << "StringGrid2" << QPoint(1, 2) << "A" << line2;
        QTest::newRow("a French layout's digit")
            << QList<int>{Qt::Key_Eacute} << "StringGrid2" << QPoint(1, 2) << "A" << line2;
        QTest::newRow("the digit again: ten more")
            << QList<int>{Qt::Key_1, Qt::Key_1} << "StringGrid2" << QPoint(1, 11) << "vide"
            << "Essai 11 : pas joué.";
        QTest::newRow("0: line 10")
            << QList<int>{Qt::Key_0} << "StringGrid2" << QPoint(1, 10) << "vide"
            << "Essai 10 : pas joué.";
        QTest::newRow("Home and End: the first and last lines")
            << QList<int>{Qt::Key_1, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}
            << "StringGrid2" << QPoint(1, 2) << "A" << line2;
        QTest::newRow("Up on the history's first line: its edge")
            << QList<int>{Qt::Key_1, Qt::Key_Up} << "StringGrid2" << QPoint(1, 1) << "G"
            << "Bord.";
        QTest::newRow("Left on the history's first column: its edge")
            << QList<int>{Qt::Key_2, Qt::Key_Left} << "StringGrid2" << QPoint(1, 2) << "A"
            << "Bord.";
        QTest::newRow("Down on the history's last line: its edge")
            << QList<int>{Qt::Key_5, Qt::Key_5, Qt::Key_Down} << "StringGrid2" << QPoint(1, 15)
            << "vide" << "Bord.";
        QTest::newRow("Escape: back on the board")
            << QList<int>{Qt::Key_H, Qt::Key_Up, Qt::Key_Escape} << "StringGrid1" << QPoint(10, 1)
            << "TT"
            << "A 10 : 0 au nord, 4 au sud, 0 à lest, 4 à louest. Essai 2.";
        QTest::newRow("Alt+Left: the board's cell beside")
            << QList<int>{Qt::Key_Left | alt} << "StringGrid1" << QPoint(9, 1) << "vide"
            << "A 9";
        QTest::newRow("Alt+Down: a row without tries")
            << QList<int>{Qt::Key_Down | alt} << "StringGrid1" << QPoint(10, 2) << "vide"
            << "Ligne B : aucun essai.";
        QTest::newRow("Alt+Down to row G: its tried cell")
            << QList<int>{Qt::Key_Left | alt, Qt::Key_Down | alt, Qt::Key_PageDown | alt,
                          Qt::Key_Up | alt,   Qt::Key_Up | alt,   Qt::Key_Up | alt}
            << "StringGrid1" << QPoint(9, 7) << "vide"
            << "Ligne G : 0 en 3.";
    }
    void readingMakesNoTurn() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, grid);
        QFETCH(QPoint, cell);
        QFETCH(QString, reads);
        QFETCH(QString, told);
        clickCell(3, 7);
        clickCell(10, 1);
        heard.clear();
        for (int key : keys) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
            QCoreApplication::processEvents(); // a grid taking the focus reads after Qt's event
        }
        QCOMPARE(game->form->state().nbEssais, 2);
        QCOMPARE(QPoint(board()->Col(), board()->Row()), QPoint(10, 1));
        QCOMPARE(QPoint(history()->Col(), history()->Row()), QPoint(1, 1));
        StringGrid* g = this->grid(grid);
        QCOMPARE(QApplication::focusWidget(), g);
        const auto focus = heardFrom(g, QAccessible::Focus);
        QVERIFY2(!focus.empty() && focus.back().child >= 0, "no cell took the focus");
        QCOMPARE(cellAtChild(g, focus.back().child), cell);
        QCOMPARE(focus.back().name, reads);
        QCOMPARE(focus.back().description, told);
        QVERIFY(focus.back().focused);
        QCOMPARE(accessible(g)->focusChild(), cellOf(g, cell.x(), cell.y()));
    }

    // After reading the board, the next key plays from the current cell, not from where the
    // reading was.
    void playingAfterReadingStartsFromTheCurrentCell() {
        clickCell(3, 7);
        QTest::keyClick(board(), Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(board(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(game->form->state().nbEssais, 1);
        press(Qt::Key_Right);
        QCOMPARE(QPoint(board()->Col(), board()->Row()), QPoint(4, 7));
        QCOMPARE(accessible(board())->focusChild(), cellOf(board(), 4, 7));
        QCOMPARE(game->form->state().nbEssais, 2);
    }

    // Giving up and a new game, by their buttons, say what they did on the board's current
    // cell, which takes the focus to say it.
    void commandsSayWhatTheyDid_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("told");
        QTest::newRow("Abandonner") << "Button2"
                                    << "Abandon. Trésors en A 10, B 5, E 1, E 5, H 8.";
        QTest::newRow("Initialiser") << "Button1"
                                     << "Nouvelle partie, 15 essais. G 3.";
    }
    void commandsSayWhatTheyDid() {
        QFETCH(QString, button);
        QFETCH(QString, told);
        clickCell(3, 7);
        auto* pressed = game->form->findChild<QAbstractButton*>(button);
        QVERIFY(pressed != nullptr);
        pressed->setFocus(Qt::TabFocusReason);
        heard.clear();
        QTest::keyClick(pressed, Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), board());
        const auto focus = heardFrom(board(), QAccessible::Focus);
        QVERIFY2(!focus.empty() && focus.back().child >= 0, "the board's cell took no focus");
        QCOMPARE(cellAtChild(board(), focus.back().child), QPoint(3, 7));
        QCOMPARE(focus.back().description, told);
    }

    void focusFollowsTheCurrentCell_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("focused"); // (0, 0): the current cell stays, nothing is said
        QTest::newRow("Right") << QPoint(3, 7) << int(Qt::Key_Right) << 0 << QPoint(4, 7);
        QTest::newRow("Down") << QPoint(3, 7) << int(Qt::Key_Down) << 0 << QPoint(3, 8);
        QTest::newRow("Home") << QPoint(3, 7) << int(Qt::Key_Home) << 0 << QPoint(1, 7);
        QTest::newRow("Ctrl+End") << QPoint(3, 7) << int(Qt::Key_End) << int(Qt::ControlModifier)
                                  << QPoint(10, 10);
    }
    void focusFollowsTheCurrentCell() {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, focused);
        clickCell(start.x(), start.y());
        QAccessibleInterface* before = cellOf(board(), start.x(), start.y());
        heard.clear();
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const auto focus = heardFrom(board(), QAccessible::Focus);
        QAccessibleInterface* now = accessible(board())->focusChild();
        if (focused.isNull()) {
            QVERIFY2(focus.empty(), "focus announced though the current cell stayed");
            QCOMPARE(now, before);
        } else {
            QCOMPARE(focus.size(), std::size_t(1));
            QCOMPARE(cellAtChild(board(), focus.front().child), focused);
            QVERIFY(focus.front().focused);
            QCOMPARE(now, cellOf(board(), focused.x(), focused.y()));
            QVERIFY(now->state().focused);
            QVERIFY2(!before->state().focused && !before->state().selected,
                     "the cell left behind still looks current");
        }
    }

    // A key towards the outside at the board's edge, playing or reading, makes no turn and
    // moves nothing; the cell where the reading is says "Bord." in place of its description.
    void edgeIsTold_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("reads");
        const int alt = Qt::AltModifier;
        QTest::newRow("Up on row A") << QPoint(4, 1) << int(Qt::Key_Up) << 0 << "0";
        QTest::newRow("Left on column 1") << QPoint(1, 6) << int(Qt::Key_Left) << 0 << "0";
        QTest::newRow("Down on row J") << QPoint(7, 10) << int(Qt::Key_Down) << 0 << "0";
        QTest::newRow("Right on column 10") << QPoint(10, 4) << int(Qt::Key_Right) << 0 << "0";
        QTest::newRow("Page Up on row A") << QPoint(4, 1) << int(Qt::Key_PageUp) << 0 << "0";
        QTest::newRow("a treasure's cell") << QPoint(10, 1) << int(Qt::Key_Up) << 0 << "TT";
        QTest::newRow("Alt+Up on row A") << QPoint(4, 1) << int(Qt::Key_Up) << alt << "0";
        QTest::newRow("Alt+Right on column 10")
            << QPoint(10, 4) << int(Qt::Key_Right) << alt << "0";
    }
    void edgeIsTold() {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, reads);
        clickCell(start.x(), start.y());
        const QImage drawn = board()->grab().toImage();
        heard.clear();
        for (int time = 1; time <= 2; ++time) { // said again on each press
            press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            const auto focus = heardFrom(board(), QAccessible::Focus);
            QCOMPARE(focus.size(), std::size_t(time));
            QCOMPARE(cellAtChild(board(), focus.back().child), start);
            QCOMPARE(focus.back().name, reads);
            QCOMPARE(focus.back().description, QStringLiteral("Bord."));
            QVERIFY(focus.back().focused);
        }
        QCOMPARE(game->form->state().nbEssais, 1);
        QCOMPARE(QPoint(board()->Col(), board()->Row()), start);
        QCOMPARE(board()->grab().toImage(), drawn);
        // Once the player is elsewhere, the cell says its own turn again.
        ui().Button1->setFocus(Qt::TabFocusReason);
        QCOMPARE(cellOf(board(), start.x(), start.y())->text(QAccessible::Description),
                 board()->cellDescription(start.x(), start.y()));
    }

    // The board's first focus says what the board is, on its current cell; the cell says it
    // until the reading moves or the focus leaves, then only where it is.
    void startIsToldOnce_data() {
        QTest::addColumn<QList<int>>("keys"); // each a key and its modifiers, or'd
        QTest::addColumn<bool>("refocus");    // the focus leaves the board and comes back
        QTest::addColumn<QString>("told");
        const int alt = Qt::AltModifier;
        const QString start = "Plateau 10 sur 10, 15 essais, 5 trésors. A 1.";
        QTest::newRow("at the start") << QList<int>{} << false << start;
        QTest::newRow("read away and back")
            << QList<int>{Qt::Key_Right | alt, Qt::Key_Left | alt} << false << "A 1";
        QTest::newRow("the focus back") << QList<int>{} << true << "A 1";
        QTest::newRow("at the edge") << QList<int>{Qt::Key_Up} << false << "Bord.";
    }
    void startIsToldOnce() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, refocus);
        QFETCH(QString, told);
        // A game of its own, to hear its first focus.
        game.reset();
        heard.clear();
        game = std::make_unique<GameWindows>(kPlacement);
        QVERIFY(game->showActive());
        QTRY_VERIFY(!heardFrom(board(), QAccessible::Focus).empty() &&
                    heardFrom(board(), QAccessible::Focus).back().child >= 0);
        const Heard first = heardFrom(board(), QAccessible::Focus).back();
        QCOMPARE(cellAtChild(board(), first.child), QPoint(1, 1));
        QCOMPARE(first.name, QStringLiteral("vide"));
        QCOMPARE(first.description,
                 QStringLiteral("Plateau 10 sur 10, 15 essais, 5 trésors. A 1."));
        for (int key : keys) {
            press(Qt::Key(key & ~Qt::KeyboardModifierMask),
                  Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        }
        if (refocus) {
            ui().Button1->setFocus(Qt::TabFocusReason);
            board()->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        }
        QCOMPARE(game->form->state().nbEssais, 0);
        QCOMPARE(cellOf(board(), 1, 1)->text(QAccessible::Description), told);
    }

    // Taking the focus, a grid is announced first (by Qt), then its current cell.
    void gainingFocusAnnouncesTheCurrentCell_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QString>("reads");
        QTest::newRow("board") << "StringGrid1" << QPoint(3, 7) << "0";
        QTest::newRow("history") << "StringGrid2" << QPoint(1, 1) << "G";
    }
    void gainingFocusAnnouncesTheCurrentCell() {
        QFETCH(QString, name);
        QFETCH(QPoint, current);
        QFETCH(QString, reads);
        clickCell(3, 7);
        ui().Button1->setFocus(Qt::TabFocusReason);
        StringGrid* g = grid(name);
        QAccessibleInterface* cell = accessible(g)->focusChild();
        QCOMPARE(cell, cellOf(g, current.x(), current.y()));
        QVERIFY2(!cell->state().focused, "a cell is focused while its grid is not");
        heard.clear();
        g->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(heardFrom(g, QAccessible::Focus).size(), std::size_t(2));
        const auto focus = heardFrom(g, QAccessible::Focus);
        QCOMPARE(focus.front().child, -1);
        QCOMPARE(cellAtChild(g, focus.back().child), current);
        QCOMPARE(focus.back().name, reads);
        QVERIFY(focus.back().focused);
        QVERIFY(cell->state().focused);
    }

    // Each count is labelled by its caption, so it is read as "Trésors trouvés : 0".
    void countsAreLabelledByTheirCaptions_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("caption");
        QTest::newRow("found") << "Label1"
                               << "Trésors trouvés :";
        QTest::newRow("left") << "Label4"
                              << "Trésors non trouvés :";
    }
    void countsAreLabelledByTheirCaptions() {
        QFETCH(QString, count);
        QFETCH(QString, caption);
        QAccessibleInterface* label = accessible(game->form->findChild<QLabel*>(count));
        const auto labels = label->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), caption);
        const auto labelled = labels.front().first->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.front().first, label);
    }

    void labelsAndButtonsReadTheirTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("rules dialog") << "rules";
        QTest::newRow("about dialog") << "about";
    }
    void labelsAndButtonsReadTheirTexts() {
        QFETCH(QString, window);
        QWidget* w = windowNamed(window);
        QCOMPARE(accessible(w)->text(QAccessible::Name), w->windowTitle());
        // The main window owns the dialogs: only its own controls are read here.
        const auto own = [w](QWidget* child) { return child->window() == w; };
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!own(label)) {
                continue;
            }
            QAccessibleInterface* iface = accessible(label);
            const auto role = label->pixmap().isNull() ? QAccessible::StaticText
                                                       : QAccessible::Graphic; // the picture
            QVERIFY2(iface->role() == role, qPrintable(label->objectName()));
            QVERIFY2(iface->text(QAccessible::Name) == label->text(),
                     qPrintable(label->objectName() + " reads \"" + iface->text(QAccessible::Name) +
                                "\""));
        }
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!own(button)) {
                continue;
            }
            // As the player reads it: the access-key marker is not spoken.
            const QString shown = QString(button->text()).remove('&');
            QVERIFY2(accessible(button)->text(QAccessible::Name) == shown,
                     qPrintable(button->objectName()));
        }
    }

    void namesAsSpoken_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("object"); // empty: the window itself
        QTest::addColumn<QAccessible::Text>("kind");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QAccessible::Role>("role");
        const auto name = QAccessible::Name;
        QTest::newRow("main window") << "main"
                                     << "" << name << "QUORVALE" << QAccessible::Window;
        QTest::newRow("Initialiser") << "main"
                                     << "Button1" << name << "Initialiser" << QAccessible::Button;
        QTest::newRow("Abandonner") << "main"
                                    << "Button2" << name << "Abandonner" << QAccessible::Button;
        QTest::newRow("Quitter") << "main"
                                 << "Button3" << name << "Quitter" << QAccessible::Button;
        QTest::newRow("found caption")
            << "main"
            << "Label3" << name << "Trésors trouvés :" << QAccessible::StaticText;
        QTest::newRow("left caption")
            << "main"
            << "Label2" << name << "Trésors non trouvés :" << QAccessible::StaticText;
        QTest::newRow("found count") << "main"
                                     << "Label1" << name << "0" << QAccessible::StaticText;
        QTest::newRow("left count") << "main"
                                    << "Label4" << name << "5" << QAccessible::StaticText;
        QTest::newRow("rules dialog") << "rules"
                                      << "" << name << "Comment Jouer ?" << QAccessible::Dialog;
        QTest::newRow("rules line 2, trailing space")
            << "rules"
            << "Label2" << name << "Il ne peut y avoir qu'un seul trésor par cellule. "
            << QAccessible::StaticText;
        QTest::newRow("rules line 3, double space")
            << "rules"
            << "Label3" << name << "Le nombre max d'essais étant fixé à  15,"
            << QAccessible::StaticText;
        QTest::newRow("Close") << "rules"
                               << "BitBtn1" << name << "Close" << QAccessible::Button;
        QTest::newRow("about dialog") << "about"
                                      << "" << name << "A propos.." << QAccessible::Dialog;
        // Read when the dialog opens, with its longer labels: what they leave out.
        QTest::newRow("about dialog's description")
            << "about"
            << "" << QAccessible::Description
            << "Quorvale, Version 1.0. Quorvale est le jeu de stratégie qu'il vous faut pour "
               "développer votre capacité mentale sans aucune peine. Jouez-en, et vous serai "
               "transformé sans nulle doute..."
            << QAccessible::Dialog;
        QTest::newRow("about title") << "about"
                                     << "Label1" << name << "Quorvale" << QAccessible::StaticText;
        QTest::newRow("about version")
            << "about"
            << "Label6" << name << "Version 1.0" << QAccessible::StaticText;
        QTest::newRow("about blurb") << "about"
                                     << "Memo1" << QAccessible::Value
                                     << "Quorvale est le jeu de stratégie \n"
                                        "qu'il vous faut pour développer votre \n"
                                        "capacité mentale sans aucune peine.\n"
                                        "Jouez-en, et vous serai transformé sans \n"
                                        "nulle doute..."
                                     << QAccessible::EditableText;
    }
    void namesAsSpoken() {
        QFETCH(QString, window);
        QFETCH(QString, object);
        QFETCH(QAccessible::Text, kind);
        QFETCH(QString, spoken);
        QFETCH(QAccessible::Role, role);
        QWidget* w = windowNamed(window);
        QObject* target = object.isEmpty() ? w : w->findChild<QObject*>(object);
        QVERIFY2(target != nullptr, qPrintable(object));
        QAccessibleInterface* iface = accessible(target);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(kind), spoken);
    }

    void menusReadTheirItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("checked"); // the item read as checked, if any
        QTest::newRow("menu bar") << "MainMenu1" << QStringList{"Game", "Color", "Aide"} << "";
        QTest::newRow("Game") << "Jeux1" << QStringList{"Initialize", "Abort", "Exit"} << "";
        QTest::newRow("Color") << "Color1"
                               << QStringList{"Color 1", "Color 2", "Color 3", "Color 4"}
                               << "Color 1";
        QTest::newRow("Aide") << "Aide1" << QStringList{"Comment Jouer?", "A propos..."} << "";
    }
    void menusReadTheirItems() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QString, checked);
        QAccessibleInterface* iface = accessible(game->form->findChild<QWidget*>(menu));
        QVERIFY2(iface != nullptr, qPrintable(menu));
        QCOMPARE(childNames(iface), items);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* item = iface->child(i);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QVERIFY2(item->state().checked == (item->text(QAccessible::Name) == checked),
                     qPrintable(item->text(QAccessible::Name)));
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

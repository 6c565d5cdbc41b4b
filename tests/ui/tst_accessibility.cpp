// tst_accessibility.cpp: the game as a screen reader meets it: the board and the history as
// tables, what their cells say, what is announced when a turn is played, and the windows' own
// texts, all read through Qt's accessibility interfaces while real input plays the game.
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
#include <memory>
#include <vector>

#include "about_dialog.h"
#include "game_windows.h"
#include "main_window.h"
#include "qt_test_support.h"
#include "rules_dialog.h"
#include "string_grid.h"
#include "ui_main_window.h"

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
    QAccessible::Role role;
    QString name;
    QString value; // the value an event carries, else the interface's own
    QString description;
    bool focused;
};

std::vector<Heard> heard;

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) {
        return;
    }
    QString value = iface->text(QAccessible::Value);
    if (event->type() == QAccessible::ValueChanged) {
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    }
    heard.push_back({event->type(), event->object(), iface->role(), iface->text(QAccessible::Name),
                     value, iface->text(QAccessible::Description), iface->state().focused != 0});
}

std::vector<Heard> heardFrom(const QObject* object, QAccessible::Event type) {
    std::vector<Heard> found;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(found),
                 [&](const Heard& h) { return h.object == object && h.type == type; });
    return found;
}

// Where in the heard events the first (or last) one from object of that type comes; -1: none.
int firstHeard(const QObject* object, QAccessible::Event type) {
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (heard[i].object == object && heard[i].type == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
int lastHeard(const QObject* object, QAccessible::Event type) {
    for (std::size_t i = heard.size(); i-- > 0;) {
        if (heard[i].object == object && heard[i].type == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface* cellOf(StringGrid* grid, int col, int row) {
    return accessible(grid)->tableInterface()->cellAt(row, col);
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

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameWindows> game;

    const Ui::TForm1& ui() const { return game->ui(); }
    StringGrid* board() const { return game->board(); }
    StringGrid* history() const { return game->history(); }
    StringGrid* grid(const QString& name) const { return game->form->findChild<StringGrid*>(name); }

    void clickCell(int col, int row) { quorvale::testing::clickCell(board(), col, row); }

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
        heard.clear();
    }
    void cleanup() {
        game.reset();
        heard.clear();
    }

    void gridsAreTables_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("board") << "StringGrid1" << 11 << 11;
        QTest::newRow("history") << "StringGrid2" << 16 << 7;
    }
    void gridsAreTables() {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, columns);
        StringGrid* g = grid(name);
        QAccessibleInterface* table = accessible(g);
        QVERIFY(table != nullptr && table->isValid());
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY2(cells != nullptr, qPrintable(name));
        QCOMPARE(cells->rowCount(), rows);
        QCOMPARE(cells->columnCount(), columns);
        QCOMPARE(table->childCount(), rows * columns);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                const QString at = where(name, col, row);
                QAccessibleInterface* cell = cells->cellAt(row, col);
                QVERIFY2(cell != nullptr && cell->isValid(), qPrintable(at));
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QVERIFY2(place != nullptr, qPrintable(at));
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), col);
                QCOMPARE(place->rowExtent(), 1);
                QCOMPARE(place->table(), table);
                QCOMPARE(cell->parent(), table);
                // One object per cell, whichever way it is reached.
                QVERIFY2(cells->cellAt(row, col) == cell, qPrintable(at));
                QVERIFY2(table->child(table->indexOfChild(cell)) == cell, qPrintable(at));
                QVERIFY2(table->childAt(cell->rect().center().x(), cell->rect().center().y()) ==
                             cell,
                         qPrintable(at));
                QCOMPARE(cell->rect().size(), g->cellRect(col, row).size());
                QCOMPARE(cell->text(QAccessible::Value), g->cellText(col, row));
            }
        }
        QVERIFY(cells->cellAt(rows, 0) == nullptr);
        QVERIFY(cells->cellAt(0, columns) == nullptr);
        QVERIFY(cells->cellAt(-1, 0) == nullptr);
    }

    void cellsNamedByTheirHeaders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("board G 3") << "StringGrid1" << 3 << 7 << "G 3" << QAccessible::Cell;
        QTest::newRow("board A 10") << "StringGrid1" << 10 << 1 << "A 10" << QAccessible::Cell;
        QTest::newRow("board J 1") << "StringGrid1" << 1 << 10 << "J 1" << QAccessible::Cell;
        QTest::newRow("board column 5")
            << "StringGrid1" << 5 << 0 << "5" << QAccessible::ColumnHeader;
        QTest::newRow("board row G") << "StringGrid1" << 0 << 7 << "G" << QAccessible::RowHeader;
        QTest::newRow("board corner") << "StringGrid1" << 0 << 0 << "" << QAccessible::ColumnHeader;
        QTest::newRow("history 1 Ligne")
            << "StringGrid2" << 1 << 1 << "1 Ligne" << QAccessible::Cell;
        QTest::newRow("history 3 COL") << "StringGrid2" << 2 << 3 << "3 COL" << QAccessible::Cell;
        QTest::newRow("history 15 Oues")
            << "StringGrid2" << 6 << 15 << "15 Oues" << QAccessible::Cell;
        QTest::newRow("history Nord")
            << "StringGrid2" << 3 << 0 << "Nord" << QAccessible::ColumnHeader;
        QTest::newRow("history line 4") << "StringGrid2" << 0 << 4 << "4" << QAccessible::RowHeader;
    }
    void cellsNamedByTheirHeaders() {
        QFETCH(QString, name);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, spoken);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface* cell = cellOf(grid(name), col, row);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name), spoken);
        QCOMPARE(cell->role(), role);
        // Only playing cells can be current, so only they take the focus.
        QCOMPARE(cell->state().focusable, role == QAccessible::Cell);
    }

    void headerCells_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("columnHeader"); // empty: the cell has none
        QTest::addColumn<QString>("rowHeader");
        QTest::newRow("board G 3") << "StringGrid1" << 3 << 7 << "3"
                                   << "G";
        QTest::newRow("board J 10") << "StringGrid1" << 10 << 10 << "10"
                                    << "J";
        QTest::newRow("history 2 SUD") << "StringGrid2" << 4 << 2 << "SUD"
                                       << "2";
        QTest::newRow("history 15 Ligne") << "StringGrid2" << 1 << 15 << "Ligne"
                                          << "15";
        QTest::newRow("board column header") << "StringGrid1" << 3 << 0 << ""
                                             << "";
        QTest::newRow("history row header") << "StringGrid2" << 0 << 9 << ""
                                            << "";
        QTest::newRow("history corner") << "StringGrid2" << 0 << 0 << ""
                                        << "";
    }
    void headerCells() {
        QFETCH(QString, name);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, columnHeader);
        QFETCH(QString, rowHeader);
        QAccessibleTableCellInterface* cell = cellOf(grid(name), col, row)->tableCellInterface();
        struct Header {
            QList<QAccessibleInterface*> cells;
            QString expected;
            QAccessible::Role role;
        };
        const Header headers[] = {
            {cell->columnHeaderCells(), columnHeader, QAccessible::ColumnHeader},
            {cell->rowHeaderCells(), rowHeader, QAccessible::RowHeader},
        };
        for (const Header& h : headers) {
            if (h.expected.isEmpty()) {
                QVERIFY2(h.cells.isEmpty(), "a header cell has no header cells of its own");
                continue;
            }
            QCOMPARE(h.cells.size(), 1);
            QCOMPARE(h.cells.front()->role(), h.role);
            QCOMPARE(h.cells.front()->text(QAccessible::Name), h.expected);
        }
        QAccessibleTableInterface* table = accessible(grid(name))->tableInterface();
        if (!columnHeader.isEmpty()) {
            QCOMPARE(table->columnDescription(col), columnHeader);
            QCOMPARE(table->rowDescription(row), rowHeader);
        }
    }

    void turnIsHeard_data() {
        QTest::addColumn<QList<QPoint>>("turns"); // the last one is listened to
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("found"); // empty: the counts stay as they were
        QTest::addColumn<QString>("left");
        QTest::newRow("miss at G 3") << QList<QPoint>{{3, 7}} << "G 3"
                                     << "0"
                                     << "1"
                                     << "Ligne G, COL 3, Nord 4, SUD 1, EST 4, Oues 1"
                                     << ""
                                     << "";
        QTest::newRow("hit at A 10") << QList<QPoint>{{3, 7}, {10, 1}} << "A 10"
                                     << "TT"
                                     << "2"
                                     << "Ligne A, COL 10, Nord 0, SUD 4, EST 0, Oues 4"
                                     << "1"
                                     << "4";
        QTest::newRow("miss again on a 0") << QList<QPoint>{{3, 7}, {3, 7}} << "G 3"
                                           << "0"
                                           << "2"
                                           << "Ligne G, COL 3, Nord 4, SUD 1, EST 4, Oues 1"
                                           << ""
                                           << "";
    }
    void turnIsHeard() {
        QFETCH(QList<QPoint>, turns);
        QFETCH(QString, cell);
        QFETCH(QString, mark);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        QFETCH(QString, found);
        QFETCH(QString, left);
        for (int i = 0; i + 1 < turns.size(); ++i) {
            clickCell(turns[i].x(), turns[i].y());
        }
        heard.clear();
        const QPoint last = turns.back();
        clickCell(last.x(), last.y());

        // The board: the mark is written before the cell takes the focus, so the focus event
        // reads the cell's name together with its mark.
        QAccessibleInterface* played = cellOf(board(), last.x(), last.y());
        QCOMPARE(played->text(QAccessible::Value), mark);
        for (const Heard& h : heardFrom(board(), QAccessible::ValueChanged)) {
            QCOMPARE(h.name, cell);
            QCOMPARE(h.value, mark);
        }
        const auto focus = heardFrom(board(), QAccessible::Focus);
        QVERIFY2(!focus.empty(), "the played cell took no focus");
        QCOMPARE(focus.back().role, QAccessible::Cell);
        QCOMPARE(focus.back().name, cell);
        QCOMPARE(focus.back().value, mark);
        QVERIFY(focus.back().focused);
        QCOMPARE(accessible(board())->focusChild(), played);
        QVERIFY(played->state().focused && played->state().selected);
        QVERIFY(played->tableCellInterface()->isSelected());
        QCOMPARE(accessible(board())->tableInterface()->selectedCells(),
                 QList<QAccessibleInterface*>{played});

        // The history: each written cell reports its value, then the complete line is
        // announced once, from its row header, whose description reads it.
        QStringList written;
        for (const Heard& h : heardFrom(history(), QAccessible::ValueChanged)) {
            written << h.name + ' ' + h.value;
        }
        QStringList expected;
        for (const QString& part : summary.split(QStringLiteral(", "))) {
            expected << line + ' ' + part;
        }
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
        const auto alerts = heardFrom(history(), QAccessible::Alert);
        QCOMPARE(alerts.size(), std::size_t(1));
        QCOMPARE(alerts.front().role, QAccessible::RowHeader);
        QCOMPARE(alerts.front().name, line);
        QCOMPARE(alerts.front().description, summary);
        QVERIFY2(lastHeard(history(), QAccessible::ValueChanged) <
                     firstHeard(history(), QAccessible::Alert),
                 "the line was announced before it was complete");

        // The counts are plain labels: they report their new texts themselves.
        const std::pair<QLabel*, QString> counts[] = {{ui().Label1, found}, {ui().Label4, left}};
        for (const auto& [label, text] : counts) {
            const auto renamed = heardFrom(label, QAccessible::NameChanged);
            if (text.isEmpty()) {
                QVERIFY2(renamed.empty(), qPrintable(label->objectName()));
            } else {
                QVERIFY2(!renamed.empty(), qPrintable(label->objectName() + " said nothing"));
                QCOMPARE(renamed.back().name, text);
            }
        }
    }

    void lossAnnouncesTheLastLineBeforeItsMessage() {
        ModalWatcher watcher;
        const QObject* box = nullptr; // compared with, never used: the box is gone by then
        watcher.whileShown = [&] { box = QApplication::activeModalWidget(); };
        clickCell(1, 10);
        for (int i = 1; i < 14; ++i) {
            QTest::keyClick(board(), i % 2 == 1 ? Qt::Key_Right : Qt::Key_Left);
        }
        heard.clear();
        QTest::keyClick(board(), Qt::Key_Right); // the fifteenth try: a loss
        QCOMPARE(watcher.texts(), QStringList{"Echec, nombre de coût max atteint"});
        const int line = firstHeard(history(), QAccessible::Alert);
        const int message = firstHeard(box, QAccessible::Alert);
        QVERIFY2(line >= 0, "the fifteenth line was not announced");
        QVERIFY2(message >= 0, "the message box raised no alert");
        QVERIFY2(line < message, "the message came before the line it follows");
        QCOMPARE(heard[line].name, QStringLiteral("15"));
        QVERIFY2(heard[line].description.startsWith(QStringLiteral("Ligne J, COL 3, Nord ")),
                 qPrintable(heard[line].description));
        // The emptied history announces nothing.
        QCOMPARE(heardFrom(history(), QAccessible::Alert).size(), std::size_t(1));
        QCOMPARE(cellOf(history(), 0, 15)->text(QAccessible::Description), QString());
    }

    void focusFollowsTheCurrentCell_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focused"); // empty: the current cell stays, nothing is said
        QTest::newRow("Right") << QPoint(3, 7) << int(Qt::Key_Right) << 0 << "G 4";
        QTest::newRow("Down") << QPoint(3, 7) << int(Qt::Key_Down) << 0 << "H 3";
        QTest::newRow("Home") << QPoint(3, 7) << int(Qt::Key_Home) << 0 << "G 1";
        QTest::newRow("Ctrl+End") << QPoint(3, 7) << int(Qt::Key_End) << int(Qt::ControlModifier)
                                  << "J 10";
        QTest::newRow("Up at the top") << QPoint(4, 1) << int(Qt::Key_Up) << 0 << "";
        QTest::newRow("Right at the edge") << QPoint(10, 4) << int(Qt::Key_Right) << 0 << "";
    }
    void focusFollowsTheCurrentCell() {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focused);
        clickCell(start.x(), start.y());
        QAccessibleInterface* before = cellOf(board(), start.x(), start.y());
        heard.clear();
        QTest::keyClick(board(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const auto focus = heardFrom(board(), QAccessible::Focus);
        QAccessibleInterface* now = accessible(board())->focusChild();
        if (focused.isEmpty()) {
            QVERIFY2(focus.empty(), "focus announced though the current cell stayed");
            QCOMPARE(now, before);
        } else {
            QCOMPARE(focus.size(), std::size_t(1));
            QCOMPARE(focus.front().name, focused);
            QVERIFY(focus.front().focused);
            QCOMPARE(now->text(QAccessible::Name), focused);
            QVERIFY(now->state().focused);
            QVERIFY2(!before->state().focused && !before->state().selected,
                     "the cell left behind still looks current");
        }
    }

    void gainingFocusAnnouncesTheCurrentCell_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("current");
        QTest::newRow("board") << "StringGrid1"
                               << "G 3";
        QTest::newRow("history") << "StringGrid2"
                                 << "1 Ligne";
    }
    void gainingFocusAnnouncesTheCurrentCell() {
        QFETCH(QString, name);
        QFETCH(QString, current);
        clickCell(3, 7);
        ui().Button1->setFocus(Qt::TabFocusReason);
        StringGrid* g = grid(name);
        QAccessibleInterface* cell = accessible(g)->focusChild();
        QCOMPARE(cell->text(QAccessible::Name), current);
        QVERIFY2(!cell->state().focused, "a cell is focused while its grid is not");
        heard.clear();
        g->setFocus(Qt::TabFocusReason);
        const auto focus = heardFrom(g, QAccessible::Focus);
        const auto onCell = std::find_if(
            focus.begin(), focus.end(), [](const Heard& h) { return h.role == QAccessible::Cell; });
        QVERIFY2(onCell != focus.end(), "the current cell was not announced");
        QCOMPARE(onCell->name, current);
        QVERIFY(onCell->focused);
        QVERIFY(cell->state().focused);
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

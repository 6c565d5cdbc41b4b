// string_grid_accessible.cpp: the grid's and its cells' accessible interfaces. The grid itself
// raises the events that keep screen readers up to date with its cells.
//
// How a screen reader meets the grid, and why (tried with Orca on Qt's AT-SPI bridge):
// - A playing cell's name is what it shows ("0", "TT", "4"); an empty one is named by the
//   grid's EmptyCellName. Its description is what the grid's owner says of it, else its row
//   and column headers ("B 3", "2 Nord"). So the focused cell is read as its text, then its
//   description, and nothing else.
// - The grid implements the table interface (rows and columns of playing cells, the headers'
//   texts as row and column descriptions, the header cells among its children), but its role
//   is a panel, and its cells name no header cells. Orca reads every cell of a row whenever
//   the focus changes rows in anything whose role is a table, and speaks the header cells
//   before the cell whenever the row or column changes: on the board that would put the
//   other marks of the row, or "B row header 3 column header", before each turn's own mark.
// - Over AT-SPI the cells name no table either. Qt 6.8's bridge (not 6.4's) offers each cell's
//   table to clients, and Debian 13's Orca (48) takes the table a cell names for a table
//   whatever its role, so it read every cell of the row again at each change of row. The
//   grid's own table interface still finds each cell and its row and column.
// - Qt 6.4's bridge sends no text with a name or description change, so those events only
//   tell clients to drop what they cached; what the player hears comes with the focus. 6.8's
//   sends the text, but nothing here relies on either: the focus carries the turn on both.
// - A screen reader reads an object as it takes the focus, and not again while it keeps it;
//   Debian 13's Orca also handles a focus event before the changes sent just ahead of it, and
//   reads out a change of the focused object's description. So the cell the reading comes to
//   is made a new object (stringGridRenewCell), and what changed of it on the way is not
//   signalled: a cell picked again is read again, and each thing is read once.
#include "grid/string_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>
#include <utility>

#include "grid/string_grid.h"

namespace {

bool isHeader(int col, int row) {
    return col == 0 || row == 0;
}

class StringGridCellAccessible final : public QAccessibleInterface,
                                       public QAccessibleTableCellInterface {
public:
    StringGridCellAccessible(StringGrid* grid, int col, int row)
        : grid_(grid), col_(col), row_(row) {}

    // The grid's interface goes invalid first while the grid is being destroyed; nothing of
    // the grid may be read then.
    bool isValid() const override {
        const QAccessibleInterface* grid = grid_ ? parent() : nullptr;
        return grid != nullptr && grid->isValid() && grid_->contains(col_, row_);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString shown = grid_->cellText(col_, row_);
            return shown.isEmpty() && !isHeader(col_, row_) ? grid_->EmptyCellName() : shown;
        }
        case QAccessible::Description:
            return grid_->spokenDescription(col_, row_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {} // only the game writes cells

    QRect rect() const override {
        const QRect local = grid_->cellRect(col_, row_);
        return {grid_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override {
        if (row_ == 0) {
            return QAccessible::ColumnHeader; // the corner too: it sits in the header row
        }
        return col_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !grid_->isVisible();
        if (isHeader(col_, row_)) {
            return s;
        }
        // The grid's one selected cell is where the reading is: the current cell, drawn
        // highlighted, unless the player walked elsewhere to read.
        const bool current = col_ == grid_->readingCol() && row_ == grid_->readingRow();
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        s.focused = current && grid_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only playing cells are cells of the table; the headers are its rows' and columns'.
        return t == QAccessible::TableCellInterface && !isHeader(col_, row_)
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    // None: see the top of this file. The headers' texts are the table's row and column
    // descriptions, and a cell's own description names them.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QT_CONFIG(accessibility_atspi_bridge) ? nullptr : parent(); // see the top
    }

    const StringGrid* grid() const { return grid_.data(); }
    int col() const { return col_; }
    int row() const { return row_; }

private:
    QPointer<StringGrid> grid_;
    int col_;
    int row_;
};

class StringGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Pane) {}
    ~StringGridAccessible() override {
        for (const auto& [cell, id] : cells_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // Every cell, headers included, row by row.
    int childCount() const override { return grid()->ColCount() * grid()->RowCount(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = grid()->ColCount();
        return index < 0 ? nullptr : cell(index % cols, index / cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* c = dynamic_cast<const StringGridCellAccessible*>(child);
        return c != nullptr && c->grid() == grid()
                   ? stringGridChildIndex(grid(), c->col(), c->row())
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto at = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return at ? cell(at->x(), at->y()) : nullptr;
    }
    // The reading cell, even while the grid is not focused, as Qt's item views do.
    QAccessibleInterface* focusChild() const override {
        return cell(grid()->readingCol(), grid()->readingRow());
    }

    // The cell's next interface is a new object, with a new id.
    void renew(int col, int row) {
        const auto it = cells_.find({col, row});
        if (it != cells_.end()) {
            QAccessible::deleteAccessibleInterface(it->second);
            cells_.erase(it);
        }
    }

    // The table: the playing cells, row 0 and column 0 being the first playing ones.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row < 0 || column < 0 ? nullptr : cell(column + 1, row + 1);
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override { return {focusChild()}; }
    QString columnDescription(int column) const override { return grid()->cellText(column + 1, 0); }
    QString rowDescription(int row) const override { return grid()->cellText(0, row + 1); }
    int columnCount() const override { return grid()->ColCount() - 1; }
    int rowCount() const override { return grid()->RowCount() - 1; }
    // Only cells are ever selected, and only by playing: assistive technology selects nothing.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {} // cells are looked up live

private:
    StringGrid* grid() const { return static_cast<StringGrid*>(widget()); }

    // Each cell keeps one interface and id for the grid's life, as assistive technology
    // expects of an object it has seen.
    QAccessibleInterface* cell(int col, int row) const {
        if (!grid()->contains(col, row)) {
            return nullptr;
        }
        auto [it, added] = cells_.try_emplace({col, row}, QAccessible::Id{});
        if (added) {
            it->second = QAccessible::registerAccessibleInterface(
                new StringGridCellAccessible(grid(), col, row));
        }
        return QAccessible::accessibleInterface(it->second);
    }

    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* stringGridAccessibleFactory(const QString&, QObject* object) {
    auto* grid = qobject_cast<StringGrid*>(object);
    return grid != nullptr ? new StringGridAccessible(grid) : nullptr;
}

void stringGridRenewCell(StringGrid* grid, int col, int row) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* iface =
            dynamic_cast<StringGridAccessible*>(QAccessible::queryAccessibleInterface(grid))) {
        iface->renew(col, row);
    }
}

int stringGridChildIndex(const StringGrid* grid, int col, int row) {
    return row * grid->ColCount() + col;
}

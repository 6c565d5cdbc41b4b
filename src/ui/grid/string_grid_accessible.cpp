// string_grid_accessible.cpp: the table and cell interfaces of the text grid. The grid itself
// raises the events that keep screen readers up to date with its cells.
#include "string_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <map>
#include <utility>

#include "string_grid.h"

namespace {

QString cellText(const StringGrid* grid, int col, int row) {
    return grid->cellText(col, row);
}

bool isHeader(int col, int row) {
    return col == 0 || row == 0;
}

// Cells are the table's children row by row, headers included.
int childIndex(const StringGrid* grid, int col, int row) {
    return row * grid->ColCount() + col;
}

// A playing cell is named after the headers the player reads at the grid's edges: "G 3" on
// the board (row letter, column number, as the history writes a turn), "3 Nord" in the history
// (line number, column header). A header cell's name is its own text.
QString cellName(const StringGrid* grid, int col, int row) {
    if (isHeader(col, row)) {
        return cellText(grid, col, row);
    }
    return (cellText(grid, 0, row) + u' ' + cellText(grid, col, 0)).trimmed();
}

// What a row header says of its row: each written cell after its column header, left to
// right, e.g. "Ligne G, COL 3, Nord 4, SUD 1, EST 4, Oues 1".
QString rowSummary(const StringGrid* grid, int row) {
    QStringList parts;
    for (int col = 1; col < grid->ColCount(); ++col) {
        const QString text = cellText(grid, col, row);
        if (!text.isEmpty()) {
            parts << (cellText(grid, col, 0) + u' ' + text).trimmed();
        }
    }
    return parts.join(QStringLiteral(", "));
}

class StringGridCellAccessible final : public QAccessibleInterface,
                                       public QAccessibleTableCellInterface {
public:
    StringGridCellAccessible(StringGrid* grid, int col, int row)
        : grid_(grid), col_(col), row_(row) {}

    // The table goes invalid first while the grid is being destroyed; nothing of the grid may
    // be read then.
    bool isValid() const override {
        const QAccessibleInterface* grid = grid_ ? parent() : nullptr;
        return grid != nullptr && grid->isValid() && col_ < grid_->ColCount() &&
               row_ < grid_->RowCount();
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
        case QAccessible::Name:
            return cellName(grid_, col_, row_);
        case QAccessible::Value:
            return cellText(grid_, col_, row_);
        case QAccessible::Description:
            return col_ == 0 && row_ > 0 ? rowSummary(grid_, row_) : QString();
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
        // The grid's one selected cell is its current cell, drawn highlighted.
        const bool current = col_ == grid_->Col() && row_ == grid_->Row();
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        s.focused = current && grid_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return isHeader(col_, row_) ? QList<QAccessibleInterface*>{} : QList{headerCell(col_, 0)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return isHeader(col_, row_) ? QList<QAccessibleInterface*>{} : QList{headerCell(0, row_)};
    }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QAccessibleInterface* headerCell(int col, int row) const {
        return parent()->tableInterface()->cellAt(row, col);
    }

    QPointer<StringGrid> grid_;
    int col_;
    int row_;
};

class StringGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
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

    int childCount() const override { return grid()->ColCount() * grid()->RowCount(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = grid()->ColCount();
        return index < 0 ? nullptr : cell(index % cols, index / cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* c = dynamic_cast<const StringGridCellAccessible*>(child);
        return c != nullptr && c->table() == this
                   ? childIndex(grid(), c->columnIndex(), c->rowIndex())
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto at = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return at ? cell(at->x(), at->y()) : nullptr;
    }
    // The current cell, even while the grid is not focused, as Qt's item views do.
    QAccessibleInterface* focusChild() const override { return cell(grid()->Col(), grid()->Row()); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(column, row); }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override { return {focusChild()}; }
    QString columnDescription(int column) const override { return cellText(grid(), column, 0); }
    QString rowDescription(int row) const override { return cellText(grid(), 0, row); }
    int columnCount() const override { return grid()->ColCount(); }
    int rowCount() const override { return grid()->RowCount(); }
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
        if (col < 0 || row < 0 || col >= grid()->ColCount() || row >= grid()->RowCount()) {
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

// string_grid.cpp: how the text grid lays out, paints, turns mouse, keys and wheel into cell
// selections, and tells assistive technology what changed.
#include "grid/string_grid.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "grid/step_clock.h"
#include "grid/string_grid_accessible.h"

namespace {

// Every grid shows itself to screen readers through its own interface (a panel of cells, each
// read as what it shows), in the game and in any test.
void installAccessibility() {
    QAccessible::installFactory(&stringGridAccessibleFactory);
}
Q_COREAPP_STARTUP_FUNCTION(installAccessibility)

// How often a drag held beyond the playing cells steps the selection one cell on.
constexpr int kDragStepMs = 60;
// One notch of a standard mouse wheel, in angle-delta units.
constexpr int kWheelNotch = 120;

// Floor division, so that pixels left of or above the cells give negative indices.
int floorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// -1, 0 or +1: which way a drag must step along one axis to reach the pointer, given the
// index of the column (or row) under it; the header (0) and anything before it lie behind.
int stepTowards(int indexUnderPointer, int count) {
    if (indexUnderPointer < 1) {
        return -1;
    }
    return indexUnderPointer >= count ? 1 : 0;
}

// Tells assistive technology about one cell of the grid.
void notifyCell(StringGrid* grid, QAccessible::Event type, int col, int row) {
    QAccessibleEvent event(grid, type);
    event.setChild(stringGridChildIndex(grid, col, row));
    QAccessible::updateAccessibility(&event);
}

} // namespace

struct StringGrid::Private {
    int colCount = 5;
    int rowCount = 5;
    int colWidth = 64;
    int rowHeight = 24;
    int lineWidth = 1;
    QColor fixedColor;     // set from the palette's button face when the grid is made
    QColor fixedTextColor; // set from the palette's button text when the grid is made
    bool drawFocusSelected = false;
    int bevelWidth = 0;
    QString emptyCellName;
    QString edgeWord;
    HighlightInk highlightInk; // empty: the palette's highlighted text as it is
    std::vector<QString> texts = std::vector<QString>(colCount * rowCount); // row-major
    // What the owner says of each cell, as texts are laid out; empty: nothing.
    std::vector<QString> descriptions = std::vector<QString>(colCount * rowCount);

    QPoint current{1, 1};
    // Where screen readers read (see readingCol), and what its cell says this once instead of
    // its own description; empty: its own.
    QPoint reading{1, 1};
    QString spoken;
    std::vector<QString> rowDescriptions = std::vector<QString>(rowCount);

    // A left press on a playing cell of this grid started it; a release, a missed release
    // (seen by the timer) or a modal box blocking the window ends it.
    bool dragging = false;
    QPoint pointer;                 // last pointer position of the drag, in widget pixels
    StepClock* stepClock = nullptr; // owned by the grid, as its child

    bool selecting = false; // OnSelectCell is running: selections raised meanwhile are dropped
    int wheelDelta = 0;     // angle delta not yet turned into whole notches
    // What the owner announced while OnSelectCell ran: told once the selection is made.
    QString toldInSelection;
    // The cell OnSelectCell is running for: what changes of it meanwhile is not signalled, as
    // the cell then comes back as a new object; whether anything was left unsignalled.
    std::optional<QPoint> selectingCell;
    bool unsignalled = false;

    int index(int col, int row) const { return row * colCount + col; } // into texts
    int origin() const { return 2 * bevelWidth; } // the two bevels come before the cells
    int colPitch() const { return colWidth + lineWidth; }
    int rowPitch() const { return rowHeight + lineWidth; }
};

StringGrid::StringGrid(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    setFocusPolicy(Qt::StrongFocus);
    d->fixedColor = palette().color(QPalette::Button);
    d->fixedTextColor = palette().color(QPalette::ButtonText);
    setStepClock(new TimerStepClock(kDragStepMs));
}

StringGrid::~StringGrid() = default;

int StringGrid::ColCount() const {
    return d->colCount;
}
int StringGrid::RowCount() const {
    return d->rowCount;
}

bool StringGrid::contains(int col, int row) const {
    return col >= 0 && row >= 0 && col < d->colCount && row < d->rowCount;
}

QString StringGrid::cellText(int col, int row) const {
    return contains(col, row) ? d->texts[d->index(col, row)] : QString();
}

void StringGrid::setCellText(int col, int row, const QString& text) {
    if (!contains(col, row)) {
        return;
    }
    QString& cell = d->texts[d->index(col, row)];
    if (cell == text) {
        return;
    }
    cell = text;
    update(cellRect(col, row));
    // What the owner said of the cell spoke of its old text.
    QString& description = d->descriptions[d->index(col, row)];
    const bool describedByOwner = !description.isEmpty();
    description.clear();
    notifyTextChanged(col, row, describedByOwner);
}

bool StringGrid::isPlayingCell(int col, int row) const {
    return col >= 1 && row >= 1 && contains(col, row);
}

QString StringGrid::cellDescription(int col, int row) const {
    if (!isPlayingCell(col, row)) {
        return {};
    }
    const QString& own = d->descriptions[d->index(col, row)];
    return own.isEmpty() ? (cellText(0, row) + u' ' + cellText(col, 0)).trimmed() : own;
}

void StringGrid::setCellDescription(int col, int row, const QString& description) {
    if (!isPlayingCell(col, row)) {
        return;
    }
    QString& own = d->descriptions[d->index(col, row)];
    if (own == description) {
        return;
    }
    own = description;
    notifyDescriptionChanged(col, row);
}

int StringGrid::readingCol() const {
    return d->reading.x();
}
int StringGrid::readingRow() const {
    return d->reading.y();
}

void StringGrid::readCell(int col, int row) {
    if (isPlayingCell(col, row)) {
        moveReading(QPoint(col, row), true);
    }
}

void StringGrid::setRowDescription(int row, const QString& description) {
    if (row >= 1 && row < d->rowCount) {
        d->rowDescriptions[row] = description;
    }
}

void StringGrid::announce(const QString& description) {
    if (d->selecting) {
        // The owner tells what its selection did: told once the selection has moved the
        // reading, in place of the cell's own description.
        d->toldInSelection = description;
        return;
    }
    readAnew(d->reading, description);
}

void StringGrid::readAnew(QPoint cell, const QString& spoken) {
    setSpoken({}); // the cell left behind says its own again
    d->reading = cell;
    // A screen reader reads an object as it takes the focus, and not again while it has it;
    // and one that hears a change of the focused object's description reads that out too,
    // after the focus (Debian 13's Orca does, having put the focus first). So the cell the
    // reading comes to is a new object, read with what it says now, and its change is not
    // signalled.
    d->spoken = spoken;
    stringGridRenewCell(this, cell.x(), cell.y());
    notifyCurrentCell();
}

QString StringGrid::spokenDescription(int col, int row) const {
    if (QPoint(col, row) == d->reading && !d->spoken.isEmpty()) {
        return d->spoken;
    }
    return cellDescription(col, row);
}

void StringGrid::setSpoken(const QString& text) {
    if (d->spoken == text) {
        return;
    }
    d->spoken = text;
    if (isPlayingCell(d->reading)) {
        notifyDescriptionChanged(d->reading.x(), d->reading.y());
    }
}

void StringGrid::moveReading(QPoint cell, bool readRow) {
    const bool rowChanged = cell.y() != d->reading.y();
    readAnew(cell, readRow || rowChanged ? d->rowDescriptions[cell.y()] : QString());
}

QString StringGrid::EmptyCellName() const {
    return d->emptyCellName;
}
void StringGrid::setEmptyCellName(const QString& name) {
    if (name == d->emptyCellName) {
        return;
    }
    d->emptyCellName = name;
    if (!QAccessible::isActive()) {
        return;
    }
    for (int row = 1; row < d->rowCount; ++row) {
        for (int col = 1; col < d->colCount; ++col) {
            if (cellText(col, row).isEmpty()) {
                notifyCell(this, QAccessible::NameChanged, col, row);
            }
        }
    }
}

QString StringGrid::EdgeWord() const {
    return d->edgeWord;
}
void StringGrid::setEdgeWord(const QString& word) {
    d->edgeWord = word;
}

void StringGrid::setHighlightInk(HighlightInk ink) {
    d->highlightInk = std::move(ink);
    update();
}

void StringGrid::resizeCells(int cols, int rows) {
    cols = std::max(cols, 2);
    rows = std::max(rows, 2);
    std::vector<QString> texts(cols * rows);
    std::vector<QString> descriptions(cols * rows);
    for (int row = 0; row < std::min(rows, d->rowCount); ++row) {
        for (int col = 0; col < std::min(cols, d->colCount); ++col) {
            texts[row * cols + col] = std::move(d->texts[d->index(col, row)]);
            descriptions[row * cols + col] = std::move(d->descriptions[d->index(col, row)]);
        }
    }
    d->texts = std::move(texts);
    d->descriptions = std::move(descriptions);
    d->rowDescriptions.resize(rows);
    d->colCount = cols;
    d->rowCount = rows;
    d->current = QPoint(std::min(d->current.x(), cols - 1), std::min(d->current.y(), rows - 1));
    d->reading = QPoint(std::min(d->reading.x(), cols - 1), std::min(d->reading.y(), rows - 1));
    updateGeometry();
    update();
}

void StringGrid::setColCount(int count) {
    resizeCells(count, d->rowCount);
}
void StringGrid::setRowCount(int count) {
    resizeCells(d->colCount, count);
}

int StringGrid::DefaultColWidth() const {
    return d->colWidth;
}
void StringGrid::setDefaultColWidth(int width) {
    d->colWidth = std::max(width, 1);
    updateGeometry();
    update();
}

int StringGrid::DefaultRowHeight() const {
    return d->rowHeight;
}
void StringGrid::setDefaultRowHeight(int height) {
    d->rowHeight = std::max(height, 1);
    updateGeometry();
    update();
}

int StringGrid::GridLineWidth() const {
    return d->lineWidth;
}
void StringGrid::setGridLineWidth(int width) {
    d->lineWidth = std::max(width, 0);
    updateGeometry();
    update();
}

QColor StringGrid::FixedColor() const {
    return d->fixedColor;
}
void StringGrid::setFixedColor(const QColor& color) {
    d->fixedColor = color;
    update();
}

QColor StringGrid::FixedTextColor() const {
    return d->fixedTextColor;
}
void StringGrid::setFixedTextColor(const QColor& color) {
    d->fixedTextColor = color;
    update();
}

bool StringGrid::DrawFocusSelected() const {
    return d->drawFocusSelected;
}
void StringGrid::setDrawFocusSelected(bool on) {
    d->drawFocusSelected = on;
    update(cellRect(d->current.x(), d->current.y()));
}

int StringGrid::BevelWidth() const {
    return d->bevelWidth;
}
void StringGrid::setBevelWidth(int width) {
    d->bevelWidth = std::max(width, 0);
    updateGeometry();
    update();
}

int StringGrid::Col() const {
    return d->current.x();
}
int StringGrid::Row() const {
    return d->current.y();
}

QRect StringGrid::cellRect(int col, int row) const {
    if (!contains(col, row)) {
        return {};
    }
    return {d->origin() + col * d->colPitch(), d->origin() + row * d->rowPitch(), d->colWidth,
            d->rowHeight};
}

int StringGrid::columnAt(int x) const {
    return floorDiv(x - d->origin(), d->colPitch());
}
int StringGrid::rowAt(int y) const {
    return floorDiv(y - d->origin(), d->rowPitch());
}

std::optional<QPoint> StringGrid::cellAt(QPoint pos) const {
    const int col = columnAt(pos.x());
    const int row = rowAt(pos.y());
    if (!contains(col, row)) {
        return std::nullopt;
    }
    return QPoint(col, row);
}

bool StringGrid::isPlayingCell(QPoint cell) const {
    return isPlayingCell(cell.x(), cell.y());
}

QSize StringGrid::sizeHint() const {
    return {2 * d->origin() + d->colCount * d->colPitch(),
            2 * d->origin() + d->rowCount * d->rowPitch()};
}

void StringGrid::endDrag() {
    d->dragging = false;
    d->stepClock->stop();
}

bool StringGrid::dragging() const {
    return d->dragging;
}

void StringGrid::setStepClock(StepClock* clock) {
    const bool running = d->stepClock != nullptr && d->stepClock->isActive();
    delete d->stepClock;
    d->stepClock = clock;
    clock->setParent(this);
    connect(clock, &StepClock::tick, this, &StringGrid::stepTowardsPointer);
    if (running) {
        clock->start();
    }
}

bool StringGrid::select(QPoint cell) {
    if (d->selecting) {
        return false;
    }
    bool canSelect = true;
    d->toldInSelection.clear();
    d->unsignalled = false;
    if (OnSelectCell) {
        // Restored even if the handler throws, so the grid keeps selecting afterwards.
        const QScopedValueRollback<bool> inHandler(d->selecting, true);
        const QScopedValueRollback<std::optional<QPoint>> forCell(d->selectingCell, cell);
        OnSelectCell(cell.x(), cell.y(), canSelect);
    }
    const QString told = std::exchange(d->toldInSelection, QString());
    if (!canSelect) {
        if (d->unsignalled) {
            stringGridRenewCell(this, cell.x(), cell.y());
        }
        return false;
    }
    const QPoint previous = d->current;
    d->current = cell;
    update(cellRect(previous.x(), previous.y()));
    update(cellRect(cell.x(), cell.y()));
    // The reading comes with the selection, the current cell picked again too.
    readAnew(cell, told);
    return true;
}

// --- painting -------------------------------------------------------------------------

void StringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().color(QPalette::Base));

    if (d->bevelWidth > 0) {
        const QRect outer = rect();
        const int width = d->bevelWidth;
        qDrawShadePanel(&painter, outer, palette(), false, width);
        qDrawShadePanel(&painter, outer.adjusted(width, width, -width, -width), palette(), true,
                        width);
    }

    // The lines are what shows between the cells, so fill the cells' whole extent with them.
    QStyleOption option;
    option.initFrom(this);
    const QColor lineColor =
        QColor::fromRgba(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    const QRect extent(d->origin(), d->origin(), d->colCount * d->colPitch(),
                       d->rowCount * d->rowPitch());
    painter.fillRect(extent & dirty, lineColor);

    const int firstCol = std::clamp(columnAt(dirty.left()), 0, d->colCount - 1);
    const int lastCol = std::clamp(columnAt(dirty.right()), 0, d->colCount - 1);
    const int firstRow = std::clamp(rowAt(dirty.top()), 0, d->rowCount - 1);
    const int lastRow = std::clamp(rowAt(dirty.bottom()), 0, d->rowCount - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            if (cellRect(col, row).intersects(dirty)) {
                drawCell(painter, col, row);
            }
        }
    }
}

void StringGrid::drawCell(QPainter& painter, int col, int row) const {
    const QRect cell = cellRect(col, row);
    const bool header = col == 0 || row == 0;
    const bool current = QPoint(col, row) == d->current;
    const bool focused = hasFocus();

    QColor fill = palette().color(QPalette::Base);
    QColor ink = palette().color(QPalette::Text);
    if (header) {
        fill = d->fixedColor;
        ink = d->fixedTextColor;
        const QBrush brush(fill);
        qDrawShadePanel(&painter, cell, palette(), false, 1, &brush);
    } else if (current && (d->drawFocusSelected || !focused)) {
        fill = palette().color(QPalette::Highlight);
        ink = palette().color(QPalette::HighlightedText);
        if (d->highlightInk) {
            ink = d->highlightInk(fill, ink);
        }
        painter.fillRect(cell, fill);
    } else {
        painter.fillRect(cell, fill);
    }

    const QString& text = d->texts[d->index(col, row)];
    if (!text.isEmpty()) {
        painter.setPen(ink);
        // drawText clips the texts to the cell.
        painter.drawText(cell.adjusted(kTextInset, kTextInset, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }

    if (current && focused) {
        // A dotted frame on the cell's edge: the styles' own focus frames tint the whole
        // cell, and the history must show its focused cell plain. At a fractional scale the
        // pen is wider than a device pixel and its top and left lines would spill into the
        // grid lines, where the cell's own repaint, when the focus leaves, never reaches: the
        // frame is kept to the cell's device pixels.
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

// --- mouse ------------------------------------------------------------------------------

void StringGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A new left press means the last one is over, even when its release never came here:
    // once a modal box has dropped Qt's grab, Qt sends the releases of a chord nowhere.
    endDrag();
    const QPoint pos = event->position().toPoint();
    const auto cell = cellAt(pos);
    if (!cell || !isPlayingCell(*cell)) {
        return;
    }
    // The drag starts before the handler runs: a modal box it opens must be able to end it.
    d->dragging = true;
    d->pointer = pos;
    d->stepClock->start();
    select(*cell);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click selects nothing (the base class would treat it as
    // a press).
    event->accept();
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!d->dragging) {
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        endDrag(); // the release went elsewhere
        return;
    }
    d->pointer = event->position().toPoint();
    const auto cell = cellAt(d->pointer);
    if (cell && isPlayingCell(*cell) && *cell != d->current) {
        select(*cell);
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        endDrag();
    }
}

void StringGrid::stepTowardsPointer() {
    if (!d->dragging || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        endDrag();
        return;
    }
    const int dx = stepTowards(columnAt(d->pointer.x()), d->colCount);
    const int dy = stepTowards(rowAt(d->pointer.y()), d->rowCount);
    const QPoint target(std::clamp(d->current.x() + dx, 1, d->colCount - 1),
                        std::clamp(d->current.y() + dy, 1, d->rowCount - 1));
    if (target != d->current) {
        select(target);
    }
}

// --- keys and wheel -----------------------------------------------------------------------

int StringGrid::pageRows() const {
    // Playing rows that fit in the widget below the header row.
    const int below = height() - d->origin() - d->rowPitch();
    return std::max(1, below / d->rowPitch());
}

std::optional<QPoint> StringGrid::keyTarget(int key, Qt::KeyboardModifiers modifiers,
                                            QPoint from) const {
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int lastCol = d->colCount - 1;
    const int lastRow = d->rowCount - 1;
    const int col = from.x();
    const int row = from.y();
    switch (key) {
    case Qt::Key_Left:
        return QPoint(std::max(col - 1, 1), row);
    case Qt::Key_Right:
        return QPoint(std::min(col + 1, lastCol), row);
    case Qt::Key_Up:
        return QPoint(col, std::max(row - 1, 1));
    case Qt::Key_Down:
        return QPoint(col, std::min(row + 1, lastRow));
    case Qt::Key_Home:
        return ctrl ? QPoint(1, 1) : QPoint(1, row);
    case Qt::Key_End:
        return ctrl ? QPoint(lastCol, lastRow) : QPoint(lastCol, row);
    case Qt::Key_PageUp:
        return QPoint(col, std::max(row - pageRows(), 1));
    case Qt::Key_PageDown:
        return QPoint(col, std::min(row + pageRows(), lastRow));
    default:
        return std::nullopt;
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Alt with a navigation key reads without selecting; so does a key whose selection the
    // owner refuses, or one that leaves the current cell where it is.
    const bool readOnly = (modifiers & Qt::AltModifier) && !(modifiers & Qt::MetaModifier);
    if (!readOnly) {
        const auto target = keyTarget(event->key(), modifiers, d->current);
        if (!target) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        if (*target != d->current && select(*target)) {
            return;
        }
    }
    const auto toRead = keyTarget(event->key(), modifiers & ~Qt::AltModifier, d->reading);
    if (!toRead) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (*toRead != d->reading) {
        moveReading(*toRead, false);
    } else if (QAccessible::isActive() && !d->edgeWord.isEmpty()) {
        // Every target is held inside the playing cells, so a key that leaves the reading
        // where it is pushed against the edge. Nothing is selected or drawn: only heard.
        readAnew(d->reading, d->edgeWord);
    }
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    d->wheelDelta += event->angleDelta().y();
    while (std::abs(d->wheelDelta) >= kWheelNotch) {
        // Turning the wheel towards the player (negative delta) goes down a row.
        const int step = d->wheelDelta < 0 ? 1 : -1;
        d->wheelDelta += step * kWheelNotch;
        const int row = d->current.y() + step;
        if (row >= 1 && row < d->rowCount) {
            select(QPoint(d->current.x(), row));
        }
    }
}

// --- focus and window ---------------------------------------------------------------------

void StringGrid::focusInEvent(QFocusEvent* event) {
    update(cellRect(d->current.x(), d->current.y()));
    QWidget::focusInEvent(event);
    // Qt tells assistive technology that the grid took the focus once this returns; the
    // current cell takes it from the grid after that.
    QMetaObject::invokeMethod(this, &StringGrid::notifyCurrentCell, Qt::QueuedConnection);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    setSpoken({}); // what was told here is stale once the player is elsewhere
    update(cellRect(d->current.x(), d->current.y()));
    QWidget::focusOutEvent(event);
}

bool StringGrid::event(QEvent* event) {
    // A modal box now owns the mouse: Qt forgets the press, so the release will never come
    // here. Qt hands the blocked window's event down to each of its widgets.
    if (event->type() == QEvent::WindowBlocked) {
        endDrag();
    }
    return QWidget::event(event);
}

// --- assistive technology -----------------------------------------------------------------

bool StringGrid::comesBackAnew(int col, int row) {
    if (d->selectingCell != QPoint(col, row)) {
        return false;
    }
    d->unsignalled = true;
    return true;
}

void StringGrid::notifyTextChanged(int col, int row, bool descriptionDropped) {
    if (!QAccessible::isActive() || comesBackAnew(col, row)) {
        return;
    }
    // A cell is named by its text. A header's text also describes every cell of its row or
    // column that its owner says nothing of.
    notifyCell(this, QAccessible::NameChanged, col, row);
    if (isPlayingCell(col, row)) {
        if (descriptionDropped) {
            notifyCell(this, QAccessible::DescriptionChanged, col, row);
        }
        return;
    }
    const auto headedCellChanged = [this](int c, int r) {
        if (d->descriptions[d->index(c, r)].isEmpty()) {
            notifyCell(this, QAccessible::DescriptionChanged, c, r);
        }
    };
    if (col == 0 && row > 0) {
        for (int c = 1; c < d->colCount; ++c) {
            headedCellChanged(c, row);
        }
    } else if (row == 0 && col > 0) {
        for (int r = 1; r < d->rowCount; ++r) {
            headedCellChanged(col, r);
        }
    }
}

void StringGrid::notifyDescriptionChanged(int col, int row) {
    if (QAccessible::isActive() && !comesBackAnew(col, row)) {
        notifyCell(this, QAccessible::DescriptionChanged, col, row);
    }
}

void StringGrid::notifyCurrentCell() {
    if (QAccessible::isActive() && hasFocus()) {
        notifyCell(this, QAccessible::Focus, d->reading.x(), d->reading.y());
    }
}

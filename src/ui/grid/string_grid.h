// string_grid.h: our text grid widget, a custom-painted grid of text cells with a select-cell
// event. The board and the history are both instances of it; it knows nothing of the game.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class StepClock;

class StringGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE setGridLineWidth)
    Q_PROPERTY(QColor FixedColor READ FixedColor WRITE setFixedColor)
    Q_PROPERTY(QColor FixedTextColor READ FixedTextColor WRITE setFixedTextColor)
    Q_PROPERTY(bool DrawFocusSelected READ DrawFocusSelected WRITE setDrawFocusSelected)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(QString EmptyCellName READ EmptyCellName WRITE setEmptyCellName)
    Q_PROPERTY(QString EdgeWord READ EdgeWord WRITE setEdgeWord)

public:
    // Raised for every selection of a non-header cell; the cell becomes current only if
    // CanSelect is still true when the handler returns.
    using SelectCellHandler = std::function<void(int ACol, int ARow, bool& CanSelect)>;
    // The colour of the text on a highlighted cell, given the highlight and the palette's
    // highlighted text: what the grid's owner holds readable there.
    using HighlightInk = std::function<QColor(const QColor& fill, const QColor& preferred)>;

    // Texts start this many pixels right of and below their cell's top-left corner.
    static constexpr int kTextInset = 2;

    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // Cells are addressed (column, row), the header row and column included. A write outside
    // the grid has no effect; a read outside it gives the empty text.
    int ColCount() const;
    int RowCount() const;
    bool contains(int col, int row) const;
    QString cellText(int col, int row) const;
    void setCellText(int col, int row, const QString& text);

    // What screen readers read of a playing cell after its text: what the grid's owner says of
    // it, else its row and column headers ("B 3"). Writing a cell's text drops what its owner
    // said, which spoke of the old text. Header cells have no description.
    QString cellDescription(int col, int row) const;
    void setCellDescription(int col, int row, const QString& description);

    // Where screen readers read: the current cell, unless the player walked elsewhere to read
    // without selecting: with Alt and a navigation key, or with a navigation key whose
    // selection was refused. Nothing of it is drawn. A selection brings it back to the current
    // cell.
    int readingCol() const;
    int readingRow() const;
    // Moves the reading to (col, row) and has screen readers read it with its row's
    // description (for the grid's owner's own keys).
    void readCell(int col, int row);
    // What screen readers hear of a row when the reading walks into it from another row;
    // empty: the cell's own description.
    void setRowDescription(int row, const QString& description);
    // Has screen readers read the reading cell again, described this once by `description`
    // (until the reading moves): what just happened to the grid, told where the player is.
    void announce(const QString& description);
    // What screen readers read of a playing cell after its text just now: what the reading
    // brought (a row's description, an announcement) on the reading cell, else its own.
    QString spokenDescription(int col, int row) const;

    // Column 0 and row 0 are the header; a grid keeps at least one playing cell, so
    // counts below 2 are raised to 2.
    void setColCount(int count);
    void setRowCount(int count);
    int DefaultColWidth() const;
    void setDefaultColWidth(int width);
    int DefaultRowHeight() const;
    void setDefaultRowHeight(int height);
    int GridLineWidth() const;
    void setGridLineWidth(int width);
    QColor FixedColor() const; // header cells; at first the palette's button face
    void setFixedColor(const QColor& color);
    // Text of the header cells; at first the palette's button text. A grid given a fixed header
    // colour gives its header text a fixed colour too, so a desktop theme can't pair them badly.
    QColor FixedTextColor() const;
    void setFixedTextColor(const QColor& color);
    // true: the current cell stays highlighted while the grid has the focus (the board);
    // false: it is drawn plain with a focus rectangle while focused (the history).
    bool DrawFocusSelected() const;
    void setDrawFocusSelected(bool on);
    // Width of each of the two bevels (outer raised, inner sunken) framing the cells; 0: none.
    int BevelWidth() const;
    void setBevelWidth(int width);
    // What screen readers read for a playing cell that shows nothing (the game's word for
    // "empty"); a header cell is always read as its text.
    QString EmptyCellName() const;
    void setEmptyCellName(const QString& name);
    // What screen readers hear on the reading cell when a navigation key cannot move the
    // reading, as it already is at the edge that way (the game's word for "edge"); empty:
    // nothing, as for a sighted player, who sees that nothing moved.
    QString EdgeWord() const;
    void setEdgeWord(const QString& word);
    // The highlighted cell's text colour; at first the palette's highlighted text as it is.
    void setHighlightInk(HighlightInk ink);

    // The current cell.
    int Col() const;
    int Row() const;

    SelectCellHandler OnSelectCell;

    // Geometry, in widget pixels; the only place that knows where cells are.
    // cellRect is empty for a cell outside the grid. cellAt counts the grid line right of
    // and below a cell as part of that cell, so the pointer is never "between" cells.
    QRect cellRect(int col, int row) const;
    std::optional<QPoint> cellAt(QPoint pos) const; // (col, row) of the cell under pos

    // A left-button drag is in progress: it selects as the pointer moves and steps. A release,
    // a missed release, or a modal box blocking the grid's window ends it.
    bool dragging() const;

    // What paces the stepping of a drag held beyond the cells: a 60 ms timer unless a caller
    // (a test) brings its own. The grid takes ownership of `clock`.
    void setStepClock(StepClock* clock);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;

    bool isPlayingCell(int col, int row) const;
    bool isPlayingCell(QPoint cell) const;
    int columnAt(int x) const; // may lie outside 0..ColCount-1
    int rowAt(int y) const;    // may lie outside 0..RowCount-1
    int pageRows() const;
    // Where a navigation key takes a cell; nothing for any other key.
    std::optional<QPoint> keyTarget(int key, Qt::KeyboardModifiers modifiers, QPoint from) const;
    // Selects cell, if the owner lets it; true: it is the current cell now.
    bool select(QPoint cell);
    // Moves the reading without selecting; with its row's description when the row changes
    // or `readRow`.
    void moveReading(QPoint cell, bool readRow);
    // The reading on cell, which screen readers read anew, saying `spoken` if not empty.
    void readAnew(QPoint cell, const QString& spoken);
    // Whether a change of cell (col, row) goes unsignalled, as the cell will come back as a new
    // object once the selection running for it is made.
    bool comesBackAnew(int col, int row);
    // Ends a left-button drag: no further selection comes from the held button or from the
    // stepping clock until the next press.
    void endDrag();
    void stepTowardsPointer();
    void resizeCells(int cols, int rows);
    void drawCell(QPainter& painter, int col, int row) const;
    // What assistive technology hears of the grid's changes; nothing while none listens.
    void notifyTextChanged(int col, int row, bool descriptionDropped);
    void notifyDescriptionChanged(int col, int row);
    void notifyCurrentCell();
    // Sets what the reading cell says this once, signalling the change.
    void setSpoken(const QString& text);
};

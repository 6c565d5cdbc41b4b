// reading_keys.cpp: the board's and the history's reading keys.
#include "windows/reading_keys.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

#include "grid/string_grid.h"

namespace quorvale::ui {

namespace {

// The history's lines are 1 .. RowCount - 1; a second press of a digit on its line adds 10.
constexpr int kSecondPress = 10;

} // namespace

int lineOfDigitKey(const QKeyEvent* event) {
    // Shift and the keypad flag pass, since a digit may be typed with either. Ctrl, Alt or Meta
    // gives 0, which both callers take as "no digit", so such combinations never jump to a line.
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) {
        return 0;
    }
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        return key - Qt::Key_0;
    }
    if (key == Qt::Key_0) {
        return 10;
    }
    // The French layout's digit row, unshifted.
    constexpr std::pair<int, int> kFrench[] = {
        {Qt::Key_Ampersand, 1}, {Qt::Key_Eacute, 2}, {Qt::Key_QuoteDbl, 3}, {Qt::Key_Apostrophe, 4},
        {Qt::Key_ParenLeft, 5}, {Qt::Key_Minus, 6},  {Qt::Key_Egrave, 7},   {Qt::Key_Underscore, 8},
        {Qt::Key_Ccedilla, 9},  {Qt::Key_Agrave, 10}};
    const auto* found = std::find_if(std::begin(kFrench), std::end(kFrench),
                                     [key](const auto& k) { return k.first == key; });
    return found != std::end(kFrench) ? found->second : 0;
}

ReadingKeys::ReadingKeys(StringGrid* board, StringGrid* history, std::function<int()> lastLine)
    : QObject(board), board_(board), history_(history), lastLine_(std::move(lastLine)) {
    // A filter gets each key before the grid does: returning true keeps the key from the grid,
    // false lets the grid handle it as usual.
    board_->installEventFilter(this);
    history_->installEventFilter(this);
}

bool ReadingKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return watched == board_ ? onBoard(key) : watched == history_ && onHistory(key);
}

bool ReadingKeys::onBoard(const QKeyEvent* event) {
    if (const int line = lineOfDigitKey(event)) {
        readLine(line);
        return true;
    }
    if (event->key() == Qt::Key_H && !(event->modifiers() & ~Qt::ShiftModifier)) {
        readLine(std::max(lastLine_(), 1));
        return true;
    }
    return false;
}

bool ReadingKeys::onHistory(const QKeyEvent* event) {
    if (int line = lineOfDigitKey(event)) {
        if (line == history_->readingRow() && line + kSecondPress < history_->RowCount()) {
            line += kSecondPress;
        }
        readLine(line);
        return true;
    }
    // Digits were handled above, so this strict test, which refuses even Shift and the keypad
    // flag, binds only Home, End and Escape.
    if (event->modifiers() != Qt::NoModifier) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Home:
        readLine(1);
        return true;
    case Qt::Key_End:
        readLine(std::max(lastLine_(), 1));
        return true;
    case Qt::Key_Escape:
        board_->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void ReadingKeys::readLine(int line) {
    // The column stays where the reading last was, so a jump changes only the line. The cell is
    // set before the focus moves to the history.
    history_->readCell(history_->readingCol(), line);
    history_->setFocus(Qt::OtherFocusReason);
}

} // namespace quorvale::ui

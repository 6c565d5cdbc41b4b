// reading_keys.h: the keys that let a player who cannot see the window read the board and the
// history without playing, and jump between them.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class StringGrid;

namespace quorvale::ui {

// On the board: H reads the history's last written line; a digit reads history line 1 to 9,
// 0 line 10. In the history: a digit reads that line, or, pressed again on lines 1 to 5,
// lines 11 to 15; Home reads line 1, End the last written line; Escape goes back to the board.
// (The arrow keys walk the history themselves, and Alt with the arrow keys the board: the
// grid reads without selecting.) No key here is one that plays or presses a button.
class ReadingKeys final : public QObject {
public:
    // lastLine: the history's last written line, 0 if none.
    ReadingKeys(StringGrid* board, StringGrid* history, std::function<int()> lastLine);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onBoard(const QKeyEvent* event);
    bool onHistory(const QKeyEvent* event);
    void readLine(int line);

    StringGrid* board_;
    StringGrid* history_;
    std::function<int()> lastLine_;
};

// The history line a digit key names: 1 to 9, 0 for 10; also the French layout's unshifted
// digit keys, which give "&", "é", ... Else 0.
int lineOfDigitKey(const QKeyEvent* event);

} // namespace quorvale::ui

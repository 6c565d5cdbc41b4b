// selection_model.h: what each input must select on the board, from the keys, the wheel, the
// drag and its stepping, and the mouse state the soak's own input leaves behind.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "grid/string_grid.h"
#include "soak_input.h"

namespace quorvale::soak {

constexpr int kWheelNotch = 120; // one notch of a standard wheel

// What an input must select by itself (turns the stepping timer makes are checked apart).
struct Expected {
    std::vector<QPoint> turns;
    QString command;          // the one command it runs; empty: none
    bool mayClick = false;    // mouse input may click a button on its way
    std::optional<int> steps; // for a wait: how many steps the drag must make
    bool endsDrag = false;    // a left release the board gets
};

class SelectionModel {
public:
    SelectionModel(const QWidget& window, const StringGrid& board)
        : window_(window), board_(board) {}

    QPoint current() const { return {board_.Col(), board_.Row()}; }
    bool isPlaying(QPoint cell) const;
    std::optional<QPoint> boardCellAt(QPoint inWindow) const;
    QPoint keyTarget(Qt::Key key, Qt::KeyboardModifiers modifiers, QPoint from) const;
    QPoint stepFrom(QPoint from) const;
    bool stepsPending() const { return dragHeld_ && stepFrom(current()) != current(); }
    // Empty when a turn the stepping timer made from `from` at `cell` is the one the drag
    // held asks for; otherwise says why not.
    QString stepDifference(QPoint from, QPoint cell) const;

    // Called in this order for each input: before it is sent, how Qt will deliver it is
    // told from what the earlier input left held.
    Expected expect(const Input& input);
    void beforeSending(const Input& input);
    // modal: a message box or dialog came up while it was delivered.
    void afterDelivery(bool modal);

    Qt::MouseButtons held() const { return held_; }
    bool dragHeld() const { return dragHeld_; }

private:
    int stepsAvailable(int ticks) const;
    const QWidget* pressReceiver(QPoint at) const;
    std::vector<QPoint> dragTurnsOfMove(QPoint to) const;

    const QWidget& window_;
    const StringGrid& board_;
    // What the soak's own input has left the mouse and the wheel holding.
    Qt::MouseButtons held_;
    // Where Qt sends mouse events while buttons are held: the widget of the first press, or
    // none once a modal window has blocked this one.
    const QWidget* grabber_ = nullptr;
    // A drag: the left button held since a press on a playing cell of the board, no modal
    // window since; and where the board last saw its pointer, in the board's pixels.
    bool dragHeld_ = false;
    QPoint dragPointer_;
    int wheelRemainder_ = 0;
};

} // namespace quorvale::soak

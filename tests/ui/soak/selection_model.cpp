// selection_model.cpp: the rules of selection as the player sees them, applied to the input.
#include "selection_model.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>

namespace quorvale::soak {

bool SelectionModel::isPlaying(QPoint cell) const {
    return cell.x() >= 1 && cell.y() >= 1 && cell.x() < board_.ColCount() &&
           cell.y() < board_.RowCount();
}

std::optional<QPoint> SelectionModel::boardCellAt(QPoint inWindow) const {
    const auto cell = board_.cellAt(board_.mapFrom(&window_, inWindow));
    return cell && isPlaying(*cell) ? cell : std::nullopt;
}

// A standard grid's keys: arrows one cell, Home / End the row's ends, with Ctrl the board's
// corners, Page Up / Down the first / last row (the whole board is one page).
QPoint SelectionModel::keyTarget(Qt::Key key, Qt::KeyboardModifiers modifiers, QPoint from) const {
    const int lastCol = board_.ColCount() - 1;
    const int lastRow = board_.RowCount() - 1;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        return {std::max(from.x() - 1, 1), from.y()};
    case Qt::Key_Right:
        return {std::min(from.x() + 1, lastCol), from.y()};
    case Qt::Key_Up:
        return {from.x(), std::max(from.y() - 1, 1)};
    case Qt::Key_Down:
        return {from.x(), std::min(from.y() + 1, lastRow)};
    case Qt::Key_Home:
        return ctrl ? QPoint(1, 1) : QPoint(1, from.y());
    case Qt::Key_End:
        return ctrl ? QPoint(lastCol, lastRow) : QPoint(lastCol, from.y());
    case Qt::Key_PageUp:
        return {from.x(), 1};
    case Qt::Key_PageDown:
        return {from.x(), lastRow};
    default:
        return from;
    }
}

// One step of a drag held beyond the playing cells: one cell towards the pointer on each
// axis where it lies beyond them, staying on the playing cells. The grid line right of and
// below a cell belongs to that cell.
QPoint SelectionModel::stepFrom(QPoint from) const {
    const int lastCol = board_.ColCount() - 1;
    const int lastRow = board_.RowCount() - 1;
    const QRect first = board_.cellRect(1, 1);
    const QRect last = board_.cellRect(lastCol, lastRow);
    const int colPitch = board_.cellRect(2, 1).left() - first.left();
    const int rowPitch = board_.cellRect(1, 2).top() - first.top();
    const auto towards = [](int pointer, int begin, int end) {
        return pointer < begin ? -1 : pointer >= end ? 1 : 0;
    };
    const int dx = towards(dragPointer_.x(), first.left(), last.left() + colPitch);
    const int dy = towards(dragPointer_.y(), first.top(), last.top() + rowPitch);
    return {std::clamp(from.x() + dx, 1, lastCol), std::clamp(from.y() + dy, 1, lastRow)};
}

int SelectionModel::stepsAvailable(int ticks) const {
    QPoint at = current();
    int steps = 0;
    while (steps < ticks && stepFrom(at) != at) {
        at = stepFrom(at);
        ++steps;
    }
    return steps;
}

QString SelectionModel::stepDifference(QPoint from, QPoint cell) const {
    const QPoint expected = stepFrom(from);
    if (!dragHeld_) {
        return "the stepping timer made a turn at " + cellText(cell) + " with no drag held";
    }
    if (expected == from) {
        return QStringLiteral("the stepping timer made a turn at %1 from %2, where the "
                              "pointer (%3,%4) asks for no step")
            .arg(cellText(cell), cellText(from))
            .arg(dragPointer_.x())
            .arg(dragPointer_.y());
    }
    if (cell != expected) {
        return QStringLiteral("the stepping timer went from %1 to %2, the pointer at "
                              "(%3,%4) asks for %5")
            .arg(cellText(from), cellText(cell))
            .arg(dragPointer_.x())
            .arg(dragPointer_.y())
            .arg(cellText(expected));
    }
    return {};
}

// A press goes to the widget holding the grab, else to the one under the pointer.
const QWidget* SelectionModel::pressReceiver(QPoint at) const {
    if (grabber_ != nullptr) {
        return grabber_;
    }
    const QWidget* under = window_.childAt(at);
    return under != nullptr ? under : &window_;
}

// A move while the board's drag is held selects the playing cell it enters, if it is not
// the current one. Qt hands moves with buttons held to the widget of the first press only,
// and to none at all once a modal window has blocked this one.
std::vector<QPoint> SelectionModel::dragTurnsOfMove(QPoint to) const {
    if (dragHeld_ && grabber_ == &board_) {
        if (const auto cell = boardCellAt(to); cell && *cell != current()) {
            return {*cell};
        }
    }
    return {};
}

Expected SelectionModel::expect(const Input& input) {
    using Kind = Input::Kind;
    Expected expected;
    switch (input.kind) {
    case Kind::Press:
    case Kind::DoubleClick: {
        expected.mayClick = true;
        // Qt moves the pointer to a press before the press itself: that move may go on a drag.
        expected.turns = dragTurnsOfMove(input.at);
        if (input.button != Qt::LeftButton) {
            break;
        }
        if (const auto cell = boardCellAt(input.at); cell && pressReceiver(input.at) == &board_) {
            // A double-click's second press selects nothing.
            expected.turns.push_back(*cell);
        }
        break;
    }
    case Kind::Release:
        expected.mayClick = true;
        // With its grab lost Qt delivers the release nowhere: the timer ends the drag later.
        expected.endsDrag = input.button == Qt::LeftButton && grabber_ == &board_;
        break;
    case Kind::Move:
        expected.turns = dragTurnsOfMove(input.at);
        break;
    case Kind::Wait:
        expected.steps = dragHeld_ ? stepsAvailable(input.ticks) : 0;
        break;
    case Kind::Key:
        if (QApplication::focusWidget() == &board_) {
            const QPoint target = keyTarget(input.key, input.modifiers, current());
            if (target != current()) {
                expected.turns.push_back(target);
            }
        }
        break;
    case Kind::Wheel:
        // While the board has the focus the wheel is the board's, whether it reaches the board
        // or the window, which hands it on. (Qt takes the soak's wheel events, sent straight to
        // a widget, no further up; the window system's go up from the widget under the pointer.)
        if (board_.hasFocus() && (input.receiver == &board_ || input.receiver == board_.window())) {
            wheelRemainder_ += input.delta;
            QPoint at = current();
            while (std::abs(wheelRemainder_) >= kWheelNotch) {
                // Towards the player (negative) goes down a row.
                const int step = wheelRemainder_ < 0 ? 1 : -1;
                wheelRemainder_ += step * kWheelNotch;
                if (isPlaying(at + QPoint(0, step))) {
                    at += QPoint(0, step);
                    expected.turns.push_back(at);
                }
            }
        }
        break;
    case Kind::Command:
        expected.command = input.name;
        break;
    case Kind::Colour:
    case Kind::Dialog:
        break;
    }
    return expected;
}

// The drag as the player holds it, told before the input goes in, since the stepping timer
// may fire while Qt delivers it.
void SelectionModel::beforeSending(const Input& input) {
    using Kind = Input::Kind;
    const QPoint onBoard = board_.mapFrom(&window_, input.at);
    if (input.isMouse() && dragHeld_ && grabber_ == &board_) {
        dragPointer_ = onBoard; // a press, too, comes after a move to its place
    }
    switch (input.kind) {
    case Kind::Press:
        if (input.button == Qt::LeftButton && boardCellAt(input.at) &&
            pressReceiver(input.at) == &board_) {
            dragHeld_ = true;
            dragPointer_ = onBoard;
        }
        if (held_ == Qt::NoButton) {
            grabber_ = pressReceiver(input.at);
        }
        held_ |= input.button;
        break;
    case Kind::Release:
        if (input.button == Qt::LeftButton) {
            dragHeld_ = false;
        }
        held_ &= ~input.button;
        break;
    default: // a double-click is pressed and released twice: no drag is left held
        break;
    }
}

// A modal window ends the drag. Qt forgets which widget the held buttons were pressed on
// when one blocks this window, and takes a new one at the next press with no other button
// held.
void SelectionModel::afterDelivery(bool modal) {
    if (modal) {
        dragHeld_ = false;
    }
    if (held_ == Qt::NoButton || modal) {
        grabber_ = nullptr;
    }
}

} // namespace quorvale::soak

// random_input.cpp: the soak's player: random input from the seed, aimed where it matters.
#include "soak.h"

#include <QApplication>

namespace quorvale::soak {

void Soak::placeOnBoard(Input& input, QPoint cell) {
    const QRect rect = board()->cellRect(cell.x(), cell.y());
    const QPoint local(any(rect.left(), rect.right()), any(rect.top(), rect.bottom()));
    input.at = board()->mapTo(form_.get(), local);
    input.where = "board " + cellText(cell);
}

// Anywhere in the client area but on "&Quitter", which would end the run; or, when allowed,
// past the window's edges.
void Soak::placeSomewhere(Input& input, bool mayLeaveWindow) {
    const int width = form_->width();
    const int height = form_->height();
    if (mayLeaveWindow && percent(50)) {
        const int margin = 80;
        input.at = QPoint(any(-margin, width + margin), any(-margin, height + margin));
        switch (any(0, 3)) {
        case 0:
            input.at.setX(any(-margin, -1));
            break;
        case 1:
            input.at.setX(any(width, width + margin));
            break;
        case 2:
            input.at.setY(any(-margin, -1));
            break;
        default:
            input.at.setY(any(height, height + margin));
        }
        input.where = "outside the window";
        return;
    }
    const int top = ui().MainMenu1->geometry().bottom() + 1;
    const QRect quit(ui().Button3->mapTo(form_.get(), QPoint(0, 0)), ui().Button3->size());
    do {
        input.at = QPoint(any(0, width - 1), any(top, height - 1));
    } while (quit.contains(input.at));
    const QWidget* under = form_->childAt(input.at);
    input.where = under != nullptr ? under->objectName() : QString("the window");
    if (const auto cell = board()->cellAt(board()->mapFrom(form_.get(), input.at));
        cell && under == board()) {
        input.where += " " + cellText(*cell);
    }
}

// A spot below `playing` lies on a playing cell, one below `header` on a header cell, any
// other in the window or, when allowed, past its edges.
void Soak::placeBySpot(Input& input, int spot, int playing, int header, bool mayLeaveWindow) {
    const int lastCol = board()->ColCount() - 1;
    const int lastRow = board()->RowCount() - 1;
    if (spot < playing) {
        placeOnBoard(input, {any(1, lastCol), any(1, lastRow)});
    } else if (spot < header) {
        placeOnBoard(input, percent(50) ? QPoint(0, any(0, lastRow)) : QPoint(any(0, lastCol), 0));
    } else {
        placeSomewhere(input, mayLeaveWindow);
    }
}

// A treasure of the game in progress, one not found yet while there is one.
QPoint Soak::treasureToAimAt() {
    const quorvale::GameState& state = form_->state();
    std::vector<int> unfound;
    for (int k = 1; k <= 5; ++k) {
        if (!state.trouve[k]) {
            unfound.push_back(k);
        }
    }
    const int k =
        unfound.empty() ? any(1, 5) : unfound[any(0, static_cast<int>(unfound.size()) - 1)];
    return {state.colTresor[k], state.ligTresor[k]};
}

// hunting: presses, most of them on the treasures, outnumber the other input, so that games
// are won as well as lost.
Input Soak::nextInput(bool hunting) {
    using Kind = Input::Kind;
    struct Share {
        Kind kind;
        int weight;
    };
    const bool waitWorthwhile = selection_->stepsPending();
    const int waitWeight = waitWorthwhile ? 70 : 1;
    const Share mix[] = {
        {Kind::Press, hunting ? 400 : 140},
        {Kind::DoubleClick, 25},
        {Kind::Release, 90},
        {Kind::Move, 380},
        {Kind::Wait, waitWeight},
        {Kind::Key, hunting ? 60 : 200},
        {Kind::Wheel, 70},
        {Kind::Command, 30},
        {Kind::Colour, 15},
        {Kind::Dialog, 3},
    };
    std::vector<int> weights;
    for (const Share& share : mix) {
        weights.push_back(share.weight);
    }
    Input input;
    input.kind = mix[std::discrete_distribution<int>(weights.begin(), weights.end())(rng_)].kind;
    // A double-click needs every button up.
    if (input.kind == Kind::DoubleClick && selection_->held() != Qt::NoButton) {
        input.kind = Kind::Move;
    }

    switch (input.kind) {
    case Kind::Press:
    case Kind::DoubleClick: {
        const int b = any(0, 99);
        input.button = b < 70 ? Qt::LeftButton : b < 85 ? Qt::RightButton : Qt::MiddleButton;
        input.modifiers = percent(50) ? Qt::ShiftModifier : Qt::NoModifier;
        if (selection_->held() & input.button) { // a held button can't be pressed again: release it
            input.kind = Kind::Release;
            input.modifiers = {};
            input.at = pointer_;
            input.where = "where the pointer is";
            break;
        }
        const int spot = any(0, 99);
        if (percent(hunting ? 80 : 15)) {
            placeOnBoard(input, treasureToAimAt());
        } else {
            placeBySpot(input, spot, 60, 72, false);
        }
        break;
    }
    case Kind::Release: {
        std::vector<Qt::MouseButton> down;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (selection_->held() & b) {
                down.push_back(b);
            }
        }
        if (down.empty()) {
            input.kind = Kind::Move;
            placeSomewhere(input, true);
            break;
        }
        input.button = down[any(0, static_cast<int>(down.size()) - 1)];
        input.at = pointer_;
        input.where = "where the pointer is";
        break;
    }
    case Kind::Move: {
        // A drag goes beyond the playing cells more often than a hovering pointer does.
        const int spot = any(0, 99) + (selection_->dragHeld() ? 20 : 0);
        placeBySpot(input, spot, 50, 60, true);
        break;
    }
    case Kind::Wait:
        input.ticks = waitWorthwhile ? any(1, 3) : 1;
        break;
    case Kind::Key: {
        static const Qt::Key moves[] = {Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Up,
                                        Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,
                                        Qt::Key_PageUp, Qt::Key_PageDown};
        static const Qt::KeyboardModifiers modifierSets[] = {
            Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
            Qt::ShiftModifier | Qt::ControlModifier};
        const int k = any(0, 99);
        if (k < 80) {
            input.key = moves[any(0, std::size(moves) - 1)];
            input.modifiers = modifierSets[any(0, std::size(modifierSets) - 1)];
        } else if (k < 86) {
            input.key = Qt::Key_Tab;
            input.modifiers = percent(50) ? Qt::ShiftModifier : Qt::NoModifier;
        } else { // letters, never with Alt: that opens the menus
            input.key = static_cast<Qt::Key>(Qt::Key_A + any(0, 25));
            input.modifiers = percent(30) ? Qt::ShiftModifier : Qt::NoModifier;
        }
        break;
    }
    case Kind::Wheel: {
        static const int deltas[] = {kWheelNotch, -kWheelNotch, kWheelNotch / 3, -kWheelNotch / 3};
        input.delta = deltas[any(0, std::size(deltas) - 1)];
        const int r = any(0, 99);
        QWidget* receivers[] = {QApplication::focusWidget(), board(), form_.get()};
        input.receiver = receivers[r < 60 ? 0 : r < 85 ? 1 : 2];
        if (input.receiver == nullptr) {
            input.receiver = form_.get();
        }
        input.where = input.receiver->objectName();
        break;
    }
    case Kind::Command: {
        static const char* const names[] = {"Button1", "Initialize1", "Button2", "Abort1"};
        input.name = names[any(0, std::size(names) - 1)];
        // Clicking a button needs a free mouse; its menu item does the same.
        if (input.name.startsWith("Button") && selection_->held() != Qt::NoButton) {
            input.name = input.name == "Button1" ? "Initialize1" : "Abort1";
        }
        break;
    }
    case Kind::Colour:
        input.name =
            "Color" + QString::number(any(1, static_cast<int>(kSchemeColours.size()))) + "1";
        break;
    case Kind::Dialog:
        input.name = percent(50) ? "CommentJouer1" : "About1";
        break;
    }
    // QTest puts an event at (0,0) in the window's centre instead.
    if (input.at.isNull() && input.isMouse()) {
        input.at = QPoint(-1, 0);
        input.where = "outside the window";
    }
    return input;
}

} // namespace quorvale::soak

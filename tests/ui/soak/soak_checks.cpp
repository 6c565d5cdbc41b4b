// soak_checks.cpp: after each input, the first thing about the window, the game, the dice
// or the messages that differs from what the input and the oracle predict.
#include "soak.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <algorithm>

#include "compare.h"

using quorvale::testing::Oracle;

namespace quorvale::soak {

// Order and repeats count: the two lists must match cell for cell, so the same turns in another
// order, or a cell played twice where one turn was expected, is a fault.
QString Soak::turnsDifference(const Input&, const Expected& expected) {
    if (ownTurns_ != expected.turns) {
        return "made turns " + cellsText(ownTurns_) + ", expected " + cellsText(expected.turns);
    }
    // Steps are compared only when the input predicts a number. Fewer steps pass if a message box
    // came up and the drag has ended, because the box cuts the drag short: with 5 expected, 3
    // steps and a box are accepted, but 6 steps fail in any case.
    if (expected.steps && steps_ != *expected.steps &&
        !(steps_ < *expected.steps && !shown_.empty() && !board()->dragging())) {
        return QStringLiteral("the drag stepped %1 times, expected %2")
            .arg(steps_)
            .arg(*expected.steps);
    }
    return {};
}

// Pairs the boxes shown during this event with the oracle's messages, in order, and checks both
// the text and what the window showed behind each box.
QString Soak::messagesDifference(const Input&, const Expected&) {
    const auto& seen = watcher_.seen();
    const auto& predicted = oracle_.messages();
    // The watcher's list also holds boxes from earlier events, so only those past seenBefore_
    // belong to this one. The subtraction is unsigned and needs seenBefore_ to be no larger than
    // the list.
    const std::size_t count = seen.size() - seenBefore_;
    // Running to the longer of the two lists catches a missing box as well as an extra one: with 1
    // shown and 2 predicted, the second pass reports "message 2: none shown".
    for (std::size_t i = 0; i < std::max(count, predicted.size()); ++i) {
        const QString which = QStringLiteral("message %1").arg(i + 1);
        if (i >= count) {
            return which + ": none shown, oracle \"" + QString::fromStdString(predicted[i].text) +
                   "\"";
        }
        const QString text = seen[seenBefore_ + i].text;
        if (i >= predicted.size()) {
            return which + ": \"" + text + "\" shown, oracle none";
        }
        const Oracle::Message& message = predicted[i];
        if (text != QString::fromStdString(message.text)) {
            return which + ": \"" + text + "\" shown, oracle \"" +
                   QString::fromStdString(message.text) + "\"";
        }
        // shown_ is filled apart from the watcher's list and may be shorter, so its size is tested
        // before it is indexed.
        if (i >= shown_.size()) {
            return which + ": the box was dismissed before the soak could read the window";
        }
        const Shown& behind = shown_[i];
        if (behind.title != QStringLiteral("Quorvale")) {
            return which + ": caption \"" + behind.title + "\"";
        }
        const testing::Screen screen{behind.board, behind.history, behind.found, behind.left};
        if (const std::string difference =
                testing::behindMessageDifference(which.toStdString(), screen, message);
            !difference.empty()) {
            return QString::fromStdString(difference);
        }
        // Counted only once the box has passed every comparison. Any text other than the loss
        // counts as a congratulation.
        ++(text == QStringLiteral("Echec, nombre de coût max atteint") ? reached_.losses
                                                                       : reached_.congratulations);
    }
    return {};
}

// Checks what must hold of the window between events, whatever the input was, then what a dialog
// input must have done.
QString Soak::windowDifference(const Input& input, const Expected& expected) {
    const QAction* items[] = {ui().Color11, ui().Color21, ui().Color31, ui().Color41};
    int checked = 0;
    for (const QAction* item : items) {
        checked += item->isChecked() ? 1 : 0;
    }
    // Both halves are needed: one checked item could be the wrong one, and the right one could be
    // checked along with another. colourScheme_ counts from 0, hence the + 1 in the texts.
    if (checked != 1 || !items[colourScheme_]->isChecked()) {
        return QStringLiteral("%1 colour items checked, expected only Color%2")
            .arg(checked)
            .arg(colourScheme_ + 1);
    }
    if (ui().background() != kSchemeColours[colourScheme_]) {
        return "the background is " + ui().background().name() + ", scheme " +
               QString::number(colourScheme_ + 1) + " is " + kSchemeColours[colourScheme_].name();
    }
    if (form_->size() != designedSize_ || ui().ClientArea->size() != QSize(649, 534)) {
        return QStringLiteral("the window is %1 x %2, designed %3 x %4")
            .arg(form_->width())
            .arg(form_->height())
            .arg(designedSize_.width())
            .arg(designedSize_.height());
    }
    if (!form_->isVisible() || QApplication::activeWindow() != form_.get()) {
        return "the main window is no longer the visible, active window";
    }
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return "a modal box or popup is still open";
    }
    // No input may move the history's current cell, so it must still be the first playing cell.
    if (QPoint(history()->Col(), history()->Row()) != QPoint(1, 1)) {
        return "the history's current cell moved to " +
               cellText({history()->Col(), history()->Row()});
    }
    // A drag may last from one event to the next, so dragging is a fault only after something that
    // must have ended it: a box, an input that ends the drag, or a dialog.
    if (board()->dragging()) {
        if (!shown_.empty()) {
            return "the board is still dragging after a message box";
        }
        if (expected.endsDrag) {
            return "the board is still dragging after the left button's release";
        }
        if (input.kind == Input::Kind::Dialog) {
            return "the board is still dragging after a dialog";
        }
    }
    if (input.kind == Input::Kind::Dialog) {
        // The cast gives both branches one pointer type. Any dialog name but "About1" stands for
        // the rules.
        const QWidget* dialog =
            input.name == "About1" ? static_cast<QWidget*>(about_.get()) : rules_.get();
        // Being closed now proves nothing by itself, since a dialog that never opened is closed
        // too. It must first have been recorded as shown.
        if (dialogShown_ != dialog) {
            return "the dialog was never shown modal";
        }
        if (dialog->isVisible()) {
            return "the dialog stayed open";
        }
        ++(dialog == about_.get() ? reached_.aboutShown : reached_.rulesShown);
    }
    return {};
}

// An expected command must have run exactly once and alone. With none expected, input that may
// click can run the two buttons any number of times: "Button1 Button1" passes, any other name
// fails.
QString Soak::commandsDifference(const Input&, const Expected& expected) {
    // Mouse input may click "&Initialiser" or "&Abandonner" on its way.
    const bool clickedOnly =
        expected.mayClick && std::all_of(commands_.begin(), commands_.end(), [](const QString& c) {
            return c == "Button1" || c == "Button2";
        });
    const QStringList wanted =
        expected.command.isEmpty() ? QStringList() : QStringList{expected.command};
    if (commands_ != wanted && !(expected.command.isEmpty() && clickedOnly)) {
        return "ran commands [" + commands_.join(' ') + "], expected [" + wanted.join(' ') + "]";
    }
    return {};
}

// The oracle took the very draws the game took, one placement per reseed.
QString Soak::drawsDifference(const Input&, const Expected&) {
    const int placements = oracle_.placementsDrawn();
    // The log's own fault comes first; the reseeds are compared only when it reports none.
    if (const std::string fault = draws_.settle(); !fault.empty()) {
        return QString::fromStdString(fault);
    }
    if (draws_.reseeds() != placements) {
        return QStringLiteral("%1 placements drawn with %2 reseeds")
            .arg(placements)
            .arg(draws_.reseeds());
    }
    return {};
}

// Holds the labels to the game's own state first, then state and screen together to the oracle, so
// a stale label is named as such. With 2 treasures found the labels must read "2" and "3".
QString Soak::gameDifference(const Input&, const Expected&) {
    const quorvale::GameState& state = form_->state();
    const QString found = QString::number(state.nbTrouves);
    const QString left = QString::number(5 - state.nbTrouves);
    if (ui().Label1->text() != found || ui().Label4->text() != left) {
        // Passing all the texts to one arg() call fills the places in a single pass, so a label
        // that held a "%1" would be printed as it is.
        return QStringLiteral("labels \"%1\" \"%2\", the game has %3 found, %4 left")
            .arg(ui().Label1->text(), ui().Label4->text(), found, left);
    }
    const testing::FakeGrid boardCells = copyOf(board());
    const testing::FakeGrid historyCells = copyOf(history());
    const testing::Screen screen{boardCells, historyCells, ui().Label1->text().toStdString(),
                                 ui().Label4->text().toStdString()};
    if (const std::string fault = testing::compare(state, screen, oracle_); !fault.empty()) {
        return QString::fromStdString(fault);
    }
    const QPoint lastTurn(oracle_.selectedCol(), oracle_.selectedRow());
    // (0, 0) is a header corner, where no turn can be played; while the oracle gives it there is
    // no last turn to compare with.
    if (lastTurn != QPoint(0, 0) && current() != lastTurn) {
        return "the board's current cell is " + cellText(current()) + ", the last turn was at " +
               cellText(lastTurn);
    }
    return {};
}

// Runs the checks in table order and stops at the first fault, so the order decides which fault a
// failure names. Faults noted by the handlers during the event come first. The later checks are
// then skipped, along with the counts in reached_ that they keep.
QString Soak::check(const Input& input, const Expected& expected) {
    using Check = QString (Soak::*)(const Input&, const Expected&);
    static constexpr Check checks[] = {
        &Soak::handlerDifference, &Soak::turnsDifference, &Soak::commandsDifference,
        &Soak::drawsDifference,   &Soak::gameDifference,  &Soak::messagesDifference,
        &Soak::windowDifference,
    };
    for (Check check : checks) {
        if (QString fault = (this->*check)(input, expected); !fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

} // namespace quorvale::soak

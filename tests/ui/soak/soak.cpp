// soak.cpp: the soak's run: the window and its observers, each input sent, and the tally.
#include "soak.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

using quorvale::testing::Oracle;

namespace quorvale::soak {

namespace {

constexpr int kContextEvents = 6; // earlier events a failure message lists
constexpr int kPhaseEvents = 400; // every fourth run of this many events hunts treasures

} // namespace

// Takes the grid's text cell by cell, row 0 and column 0 included, so the copy keeps what was
// shown at that moment while the live grid goes on changing.
testing::FakeGrid copyOf(const StringGrid* grid) {
    testing::FakeGrid copy(grid->ColCount(), grid->RowCount());
    for (int row = 0; row < grid->RowCount(); ++row) {
        for (int col = 0; col < grid->ColCount(); ++col) {
            copy.SetCell(col, row, grid->cellText(col, row).toStdString());
        }
    }
    return copy;
}

// One seed starts two separate generators: rng_ picks the input, dice_ feeds the game through
// draws_. The oracle rolls nothing itself; it asks draws_ to replay, so both sides can play from
// the same numbers.
Soak::Soak(unsigned seed)
    : seed_(seed), rng_(seed), dice_(seed), draws_(dice_),
      oracle_([this](int n) { return draws_.replay(n); }) {}

// Returns an empty string when the window is ready for input, else the reason it is not. The order
// matters: the selection model needs the form and its board, and the observers must be in place
// before the first input is sent.
QString Soak::setUp() {
    form_ = std::make_unique<TForm1>(draws_);
    parts_.emplace(form_.get());
    rules_ = std::make_unique<TForm2>(form_.get());
    about_ = std::make_unique<TForm3>(form_.get());
    form_->setDialogs([this] { return rules_.get(); }, [this] { return about_.get(); });
    // The board steps a held drag by this clock, and the soak keeps the pointer so that a wait can
    // advance it by an exact number of ticks instead of by real time.
    stepClock_ = new testing::ManualStepClock;
    board()->setStepClock(stepClock_);
    selection_.emplace(*form_, *board());
    // The form was built with draws_, so the oracle makes its own first set-up from the replay of
    // them. Any text from settle() ends the run before a single input.
    oracle_.firstSetUp();
    if (const std::string fault = draws_.settle(); !fault.empty()) {
        return "first set-up: " + QString::fromStdString(fault);
    }
    observeTurns();
    observeCommands();
    // The watcher calls this before it dismisses a box, so the copies hold the board, history and
    // labels as they stood behind it. A non-empty shown_ also tells perform() that a modal box
    // came up.
    watcher_.whileShown = [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        shown_.push_back({box != nullptr ? box->windowTitle() : QString(), copyOf(board()),
                          copyOf(history()), ui().Label1->text().toStdString(),
                          ui().Label4->text().toStdString()});
    };

    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        return "the window was never exposed";
    }
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) {
        return "the window never became active";
    }
    designedSize_ = form_->size();
    pointer_ = QPoint(form_->width() / 2, form_->height() / 2);
    return {};
}

// Every turn the board makes goes through here: fed to the oracle once the game has played
// it, sorted by what began it, and checked for beginning inside another.
void Soak::observeTurns() {
    // The game's own handler is copied before it is replaced, since the wrapper below must still
    // call it: without the copy no turn would be played.
    StringGrid::SelectCellHandler play = board()->OnSelectCell;
    board()->OnSelectCell = [this, play](int col, int row, bool& canSelect) {
        const QPoint cell(col, row);
        // The fault is noted but the inner turn still runs. The rollbacks below then put back the
        // outer turn's cell, so a second nested turn is reported against the right one.
        if (inTurn_) {
            noteFault(QStringLiteral("a turn at %1 began inside the turn at %2")
                          .arg(cellText(cell), cellText(turnCell_)));
        }
        const QScopedValueRollback<bool> inTurn(inTurn_, true);
        const QScopedValueRollback<QPoint> turnCell(turnCell_, cell);
        if (!selection_->isPlaying(cell)) {
            noteFault("a turn at " + cellText(cell) + ", which is no playing cell");
        }
        // stepping_ is true only while a wait advances the clock. Turns made then are the drag's
        // steps, judged one by one here; the others are collected for the input that caused them.
        if (stepping_) {
            ++steps_;
            ++reached_.stepTurns;
            if (QString fault = selection_->stepDifference(current(), cell); !fault.isEmpty()) {
                noteFault(fault);
            }
        } else {
            ownTurns_.push_back(cell);
        }
        // The game goes first, because the oracle replays the draws the game has taken. canSelect
        // is passed by reference, so the answer the grid gets is still the game's.
        play(col, row, canSelect);
        oracle_.turn(col, row);
    };
}

void Soak::observeCommands() {
    struct Command {
        QObject* sender;
        bool button;
        QString name;
        void (Oracle::*operation)();
    };
    // The button flag decides which type the sender is cast to when connecting, so it must match
    // the object. A null operation marks a command that quits, which is reported as a fault and
    // not passed to the oracle.
    const Command commands[] = {
        {ui().Button1, true, "Button1", &Oracle::newGame},
        {ui().Initialize1, false, "Initialize1", &Oracle::newGame},
        {ui().Button2, true, "Button2", &Oracle::giveUp},
        {ui().Abort1, false, "Abort1", &Oracle::giveUp},
        {ui().Button3, true, "Button3", nullptr},
        {ui().Exit1, false, "Exit1", nullptr},
    };
    // Each observer captures its entry by value, as this table is gone once the function returns
    // while the connections live on.
    for (const Command& c : commands) {
        // Connected after the window's own handlers, so the oracle follows the game.
        auto observe = [this, c] {
            commands_ << c.name;
            if (c.operation == nullptr) {
                noteFault(c.name + " ran: the soak never asks to quit");
                return;
            }
            (oracle_.*c.operation)();
            ++(c.operation == &Oracle::newGame ? reached_.newGames : reached_.giveUps);
        };
        if (c.button) {
            connect(static_cast<QPushButton*>(c.sender), &QPushButton::clicked, this, observe);
        } else {
            connect(static_cast<QAction*>(c.sender), &QAction::triggered, this, observe);
        }
    }
}

// Tells the model what is coming, sends the input, lets Qt finish with it, then tells the model
// whether a modal window came up. Pointer positions are kept in pointer_ because a later release
// is made where the pointer was left.
void Soak::perform(const Input& input) {
    using Kind = Input::Kind;
    selection_->beforeSending(input);
    switch (input.kind) {
    case Kind::Press:
        pointer_ = input.at;
        QTest::mousePress(window(), input.button, input.modifiers, input.at);
        break;
    case Kind::DoubleClick:
        pointer_ = input.at;
        QTest::mouseDClick(window(), input.button, input.modifiers, input.at);
        break;
    case Kind::Release:
        QTest::mouseRelease(window(), input.button, {}, input.at);
        break;
    case Kind::Move:
        pointer_ = input.at;
        QTest::mouseMove(window(), input.at);
        break;
    case Kind::Wait: {
        const QScopedValueRollback<bool> stepping(stepping_, true);
        stepClock_->advance(input.ticks);
        break;
    }
    case Kind::Key:
        QTest::keyClick(window(), input.key, input.modifiers);
        break;
    case Kind::Wheel: {
        // The event goes straight to the receiver with no pixel delta, only the angle. A third of
        // a notch is 40, so the model's remainder goes 40, 80, 120 and asks for a row only at the
        // third such event.
        const QPointF local(input.receiver->rect().center());
        QWheelEvent wheel(local, input.receiver->mapToGlobal(local), QPoint(),
                          QPoint(0, input.delta), QGuiApplication::mouseButtons(),
                          QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(input.receiver, &wheel);
        break;
    }
    case Kind::Command:
        // A name such as "Initialize1" belongs to an action, so no push button is found and the
        // action is triggered. A real click moves the pointer to the button's centre, and
        // nextInput() asks for one only when no mouse button is held.
        if (auto* button = form_->findChild<QPushButton*>(input.name)) {
            pointer_ = button->mapTo(form_.get(), button->rect().center());
            QTest::mouseClick(window(), Qt::LeftButton, {}, pointer_);
        } else {
            form_->findChild<QAction*>(input.name)->trigger();
        }
        break;
    case Kind::Colour:
        // The digit after "Color" is the scheme's number from 1: "Color31" gives "3", so index 2.
        // This reads one digit only.
        colourScheme_ = input.name.mid(5, 1).toInt() - 1;
        ++reached_.colours[colourScheme_];
        form_->findChild<QAction*>(input.name)->trigger();
        break;
    case Kind::Dialog: {
        // Closed from its own event loop, once it is modal; the timer dies with this scope so
        // it can never close anything later.
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            dialogShown_ = QApplication::activeModalWidget();
            if (dialogShown_ != nullptr) {
                dialogShown_->close();
            }
        });
        closer.start(0);
        // Cleared so that a dialog from an earlier input can't pass for this one. The closer can't
        // fire in between, as it needs an event loop, and it stays null if nothing modal opened.
        dialogShown_ = nullptr;
        form_->findChild<QAction*>(input.name)->trigger();
        break;
    }
    }
    // Whatever the input left queued is handled here, so that its turns and boxes still count as
    // this input's before shown_ is read.
    QCoreApplication::processEvents();
    // A dialog counts as modal without a look at shown_, since the watcher records message boxes
    // only.
    selection_->afterDelivery(!shown_.empty() || input.kind == Kind::Dialog);
    if (!shown_.empty() || input.kind == Kind::Dialog) {
        // A window manager hands the activation back to the main window once a box or dialog
        // over it is gone; the offscreen platform leaves that to the program.
        form_->activateWindow();
        QCoreApplication::processEvents();
    }
}

// Returns an empty string on success, else the first fault found. expect() must run once per input
// and before it is sent: it works from the state the input will meet, and it adds wheel movement
// to the model's remainder.
QString Soak::run(int events) {
    if (QString fault = setUp(); !fault.isEmpty()) {
        return fault;
    }
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= events; ++step) {
        // With 400 events to a phase, steps 1200 to 1599 hunt, then 2800 to 3199. A run of fewer
        // than 1200 events has no hunting phase.
        const Input input = nextInput((step / kPhaseEvents) % 4 == 3);
        const Expected expected = selection_->expect(input);
        // The observers only add to these, so leftovers would be charged to the next input. The
        // watcher's list is kept whole instead, and its size marks where this input's boxes begin.
        ownTurns_.clear();
        steps_ = 0;
        commands_.clear();
        shown_.clear();
        seenBefore_ = watcher_.seen().size();

        perform(input);
        elapsedMs_ = clock.elapsed();

        using Kind = Input::Kind;
        // Picks the tally for the turns this input made itself. Steps are already counted as they
        // happen, so a wait gets none. A right press that carries a held drag into a new cell
        // counts as a press.
        const auto credit = [&]() -> int* {
            switch (input.kind) {
            case Kind::Press:
                return &reached_.pressTurns;
            case Kind::DoubleClick:
                return &reached_.doubleClickTurns;
            case Kind::Move:
                return &reached_.dragTurns;
            case Kind::Key:
                return &reached_.keyTurns;
            case Kind::Wheel:
                return &reached_.wheelTurns;
            default:
                return nullptr;
            }
        }();
        if (credit != nullptr) {
            *credit += static_cast<int>(ownTurns_.size());
        }

        if (const QString fault = check(input, expected); !fault.isEmpty()) {
            QStringList before(recent_.begin(), recent_.end());
            // The last three texts go in with one arg() call, so a percent sign and digit inside
            // one of them is not taken for a place marker.
            return QStringLiteral("seed %1, step %2, %3: %4\n  the events before it: %5")
                .arg(seed_)
                .arg(step)
                .arg(input.describe(), fault, before.join("; "));
        }
        oracle_.clearMessages();
        // Added only after the check has passed, so a failure lists the events before the failing
        // one, which is described apart. The seventh entry pushes out the oldest.
        recent_.push_back(QStringLiteral("%1 %2").arg(step).arg(input.describe()));
        if (recent_.size() > kContextEvents) {
            recent_.pop_front();
        }
        events_ = step;
    }

    // Input that never reached these would leave the soak blind to them.
    const struct {
        const char* what;
        int count;
    } reached[] = {
        {"turns by a press", reached_.pressTurns},
        {"turns by a double-click", reached_.doubleClickTurns},
        {"turns by a drag across cells", reached_.dragTurns},
        {"turns by the drag's stepping", reached_.stepTurns},
        {"turns by a key", reached_.keyTurns},
        {"turns by the wheel", reached_.wheelTurns},
        {"lost games", reached_.losses},
        {"congratulations", reached_.congratulations},
        {"new games", reached_.newGames},
        {"give-ups", reached_.giveUps},
        {"the rules dialog", reached_.rulesShown},
        {"the about dialog", reached_.aboutShown},
        {"colour 1", reached_.colours[0]},
        {"colour 2", reached_.colours[1]},
        {"colour 3", reached_.colours[2]},
        {"colour 4", reached_.colours[3]},
    };
    // Rare input makes short runs fail here. Outside a hunt and with no step pending the weights
    // add up to 954, 3 of them for dialogs, so each of the two dialogs comes about once in 636
    // events.
    QStringList never;
    for (const auto& r : reached) {
        if (r.count == 0) {
            never << r.what;
        }
    }
    if (!never.isEmpty()) {
        return QStringLiteral("seed %1: %2 events never reached %3")
            .arg(seed_)
            .arg(events)
            .arg(never.join(", "));
    }
    return {};
}

// events_ is the last step that passed its check: after a fault at step 500 this says 499.
QString Soak::summary() const {
    const Reached& r = reached_;
    const int turns =
        r.pressTurns + r.doubleClickTurns + r.dragTurns + r.stepTurns + r.keyTurns + r.wheelTurns;
    return QStringLiteral(
               "seed %1: %2 events in %3 ms; "
               "%4 turns: %5 presses, %6 double-clicks, %7 drags, %8 steps, %9 keys, "
               "%10 wheel; %11 lost, %12 congratulations, %13 new games, %14 give-ups, %15 dialogs")
        .arg(seed_)
        .arg(events_)
        .arg(elapsedMs_)
        .arg(turns)
        .arg(r.pressTurns)
        .arg(r.doubleClickTurns)
        .arg(r.dragTurns)
        .arg(r.stepTurns)
        .arg(r.keyTurns)
        .arg(r.wheelTurns)
        .arg(r.losses)
        .arg(r.congratulations)
        .arg(r.newGames)
        .arg(r.giveUps)
        .arg(r.rulesShown + r.aboutShown);
}

} // namespace quorvale::soak

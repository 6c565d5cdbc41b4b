// tst_soak.cpp: the real main window under a long run of random real input from a fixed seed,
// held after every event to the plain model of the rules and to what the input must select.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "app_title.h"
#include "colour_schemes.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "oracle.h"
#include "qt_test_support.h"
#include "side_by_side.h"
#include "stringgrid.h"
#include "ui_form1.h"

using quorvale::testing::DrawLog;
using quorvale::testing::ModalWatcher;
using quorvale::testing::Oracle;

namespace {

constexpr unsigned kDefaultSeed = 20240917;
constexpr int kDefaultEvents = 20000;
constexpr int kStepMs = 60;         // the drag's stepping interval
constexpr int kWheelNotch = 120;    // one notch of a standard wheel
constexpr int kWaitBudgetMs = 9000; // all the waits of a run together, so it stays short
constexpr int kStepSlackMs = 1500;  // how late a step may come on a loaded machine
constexpr int kContextEvents = 6;   // earlier events a failure message lists
constexpr int kPhaseEvents = 400;   // every fourth run of this many events hunts treasures

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const unsigned parsed = value.toUInt(&ok);
    return ok ? parsed : fallback;
}

QString cellText(QPoint cell) {
    return QStringLiteral("(%1,%2)").arg(cell.x()).arg(cell.y());
}

QString cellsText(const std::vector<QPoint>& cells) {
    QStringList texts;
    for (QPoint cell : cells) {
        texts << cellText(cell);
    }
    return "[" + texts.join(' ') + "]";
}

QString modifiersText(Qt::KeyboardModifiers modifiers) {
    QString text;
    if (modifiers & Qt::ControlModifier) {
        text += "Ctrl+";
    }
    if (modifiers & Qt::ShiftModifier) {
        text += "Shift+";
    }
    return text;
}

QString buttonText(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    default:
        return "middle";
    }
}

// Knows which event Qt is delivering, so a turn can tell whether the drag's stepping timer
// began it or the input the soak has just sent.
class SoakApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const QScopedValueRollback<QEvent::Type> innermost(innermost_, event->type());
        return QApplication::notify(receiver, event);
    }
    bool deliveringTimer() const { return innermost_ == QEvent::Timer; }

private:
    QEvent::Type innermost_ = QEvent::None;
};

// QTest warns about every mouse event past the window's right or bottom edge, which the soak
// sends on purpose, and the offscreen platform about every message box it maps: only these
// two warnings are dropped.
QtMessageHandler qtestHandler = nullptr;
void dropOutsideWindowWarnings(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (type == QtWarningMsg && (message.contains("occurs outside target window") ||
                                 message.contains("does not support propagateSizeHints"))) {
        return;
    }
    qtestHandler(type, context, message);
}

// One thing the player does.
struct Input {
    enum class Kind {
        Press,
        DoubleClick,
        Release,
        Move,
        Wait,
        Key,
        Wheel,
        Command,
        Colour,
        Dialog
    };
    Kind kind = Kind::Move;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    QPoint at;     // in the window, for the mouse
    QString where; // what lies at `at`
    Qt::Key key = Qt::Key_unknown;
    int delta = 0;               // wheel angle delta
    QWidget* receiver = nullptr; // of the wheel
    QString name;                // the button or menu item
    int ticks = 0;               // of the stepping timer, for a wait

    QString describe() const {
        const QString place = QStringLiteral("at (%1,%2) %3").arg(at.x()).arg(at.y()).arg(where);
        switch (kind) {
        case Kind::Press:
            return modifiersText(modifiers) + buttonText(button) + " press " + place;
        case Kind::DoubleClick:
            return modifiersText(modifiers) + buttonText(button) + " double-click " + place;
        case Kind::Release:
            return buttonText(button) + " release " + place;
        case Kind::Move:
            return "move " + place;
        case Kind::Wait:
            return QStringLiteral("wait %1 steps of the drag timer").arg(ticks);
        case Kind::Key:
            return "key " + modifiersText(modifiers) + QKeySequence(key).toString();
        case Kind::Wheel:
            return QStringLiteral("wheel %1 to %2").arg(delta).arg(where);
        case Kind::Command:
        case Kind::Colour:
        case Kind::Dialog:
            return name;
        }
        return {};
    }
};

// What an input must select by itself (turns the stepping timer makes are checked apart).
struct Expected {
    std::vector<QPoint> turns;
    QString command;          // the one command it runs; empty: none
    bool mayClick = false;    // mouse input may click a button on its way
    std::optional<int> steps; // for a wait: how many steps the drag must make
    bool endsDrag = false;    // a left release the board gets
};

// What a message box showed, and what the window showed behind it.
struct Shown {
    QString title;
    Oracle::Board board;
    Oracle::History history;
    std::string label1;
    std::string label4;
};

template <typename Cells> Cells readGrid(const StringGrid& grid) {
    Cells cells;
    for (std::size_t col = 0; col < cells.size(); ++col) {
        for (std::size_t row = 0; row < cells[col].size(); ++row) {
            cells[col][row] = grid.Cell(static_cast<int>(col), static_cast<int>(row));
        }
    }
    return cells;
}

template <typename Cells>
QString gridDifference(const QString& name, const Cells& game, const Cells& oracle) {
    for (std::size_t row = 0; row < oracle[0].size(); ++row) {
        for (std::size_t col = 0; col < oracle.size(); ++col) {
            if (game[col][row] != oracle[col][row]) {
                return QStringLiteral("%1 (%2,%3): game \"%4\", oracle \"%5\"")
                    .arg(name)
                    .arg(col)
                    .arg(row)
                    .arg(QString::fromStdString(game[col][row]),
                         QString::fromStdString(oracle[col][row]));
            }
        }
    }
    return {};
}

QString stateDifference(const quorvale::GameState& state, const Oracle& oracle) {
    const struct {
        const char* name;
        int game;
        int oracle;
    } counters[] = {
        {"nbEssais", state.nbEssais, oracle.tries()},
        {"nbTrouves", state.nbTrouves, oracle.finds()},
        {"ligneHisto", state.ligneHisto, oracle.historyLine()},
        {"colonne", state.colonne, oracle.selectedCol()},
        {"ligne", state.ligne, oracle.selectedRow()},
    };
    for (const auto& counter : counters) {
        if (counter.game != counter.oracle) {
            return QStringLiteral("%1: game %2, oracle %3")
                .arg(counter.name)
                .arg(counter.game)
                .arg(counter.oracle);
        }
    }
    for (int k = 1; k <= Oracle::kTreasures; ++k) {
        const Oracle::Cell expected = oracle.placement()[k - 1];
        const QPoint game(state.colTresor[k], state.ligTresor[k]);
        if (game != QPoint(expected.col, expected.row)) {
            return QStringLiteral("treasure slot %1: game %2, oracle %3")
                .arg(k)
                .arg(cellText(game), cellText({expected.col, expected.row}));
        }
    }
    return {};
}

// The whole run: the window, the dice, the oracle, the input and every check.
class Soak final : public QObject {
public:
    Soak(const SoakApplication& app, unsigned seed)
        : app_(app), seed_(seed), rng_(seed), dice_(seed), draws_(dice_),
          oracle_([this](int n) { return draws_.replay(n); }) {}

    QString run(int events);
    QString summary() const;

private:
    // --- the window ---
    const Ui::TForm1& ui() const { return form_->form(); }
    StringGrid* board() const { return ui().StringGrid1; }
    StringGrid* history() const { return ui().StringGrid2; }
    QWindow* window() const { return form_->windowHandle(); }
    QPoint current() const { return {board()->Col(), board()->Row()}; }
    bool isPlaying(QPoint cell) const {
        return cell.x() >= 1 && cell.y() >= 1 && cell.x() < board()->ColCount() &&
               cell.y() < board()->RowCount();
    }
    QString setUp();
    void observeTurns();
    void observeCommands();

    // --- the rules of selection, as the player sees them ---
    std::optional<QPoint> boardCellAt(QPoint inWindow) const;
    QPoint keyTarget(Qt::Key key, Qt::KeyboardModifiers modifiers, QPoint from) const;
    QPoint stepFrom(QPoint from) const;
    int stepsAvailable(int ticks) const;
    bool stepsPending() const { return dragHeld_ && stepFrom(current()) != current(); }

    // --- making input ---
    int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool percent(int p) { return any(0, 99) < p; }
    void placeOnBoard(Input& input, QPoint cell);
    void placeSomewhere(Input& input, bool mayLeaveWindow);
    QPoint treasureToAimAt();
    Input nextInput(bool hunting);
    QWidget* pressReceiver(QPoint at) const;
    std::vector<QPoint> dragTurnsOfMove(QPoint to) const;
    Expected expect(const Input& input);
    void perform(const Input& input, const Expected& expected);

    // --- checking ---
    void noteFault(const QString& fault) {
        if (handlerFault_.isEmpty()) {
            handlerFault_ = fault;
        }
    }
    void checkStep(QPoint from, QPoint cell);
    // Each names the first thing that is wrong after an input, or is empty.
    QString check(const Input& input, const Expected& expected);
    QString handlerDifference(const Input&, const Expected&) { return handlerFault_; }
    QString turnsDifference(const Input&, const Expected& expected);
    QString commandsDifference(const Input&, const Expected& expected);
    QString drawsDifference(const Input&, const Expected&);
    QString gameDifference(const Input&, const Expected&);
    QString messagesDifference(const Input&, const Expected&);
    QString windowDifference(const Input& input, const Expected& expected);

    const SoakApplication& app_;
    unsigned seed_;
    std::mt19937 rng_;
    quorvale::ClockRandom dice_;
    DrawLog draws_;
    Oracle oracle_;
    ModalWatcher watcher_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> rules_;
    std::unique_ptr<TForm3> about_;
    QSize designedSize_;

    // What the soak's own input has left the mouse and the wheel holding.
    Qt::MouseButtons held_;
    // Where Qt sends mouse events while buttons are held: the widget of the first press, or
    // none once a modal window has blocked this one.
    QWidget* grabber_ = nullptr;
    // A drag: the left button held since a press on a playing cell of the board, no modal
    // window since; and where the board last saw its pointer, in the board's pixels.
    bool dragHeld_ = false;
    QPoint dragPointer_;
    QPoint pointer_;
    int wheelRemainder_ = 0;
    int colourScheme_ = 0;
    int waitBudgetMs_ = kWaitBudgetMs;

    // Seen during the current event.
    bool inTurn_ = false;
    QPoint turnCell_;
    std::vector<QPoint> ownTurns_;
    int steps_ = 0;
    QStringList commands_;
    std::vector<Shown> shown_;
    std::size_t seenBefore_ = 0;
    QString handlerFault_;
    QPointer<QWidget> dialogShown_;

    // What the run went through, so that it cannot pass by never reaching it.
    struct Reached {
        int pressTurns = 0;
        int doubleClickTurns = 0;
        int dragTurns = 0;
        int stepTurns = 0;
        int keyTurns = 0;
        int wheelTurns = 0;
        int losses = 0;
        int congratulations = 0;
        int newGames = 0;
        int giveUps = 0;
        int rulesShown = 0;
        int aboutShown = 0;
        std::array<int, quorvale::ui::kColourSchemeCount> colours{};
    } reached_;
    int events_ = 0;
    int waitedMs_ = 0;
    qint64 elapsedMs_ = 0;
    std::deque<QString> recent_;
};

QString Soak::setUp() {
    form_ = std::make_unique<TForm1>(draws_);
    rules_ = std::make_unique<TForm2>(form_.get());
    about_ = std::make_unique<TForm3>(form_.get());
    form_->setDialogs(rules_.get(), about_.get());
    oracle_.firstSetUp();
    if (const std::string fault = draws_.settle(); !fault.empty()) {
        return "first set-up: " + QString::fromStdString(fault);
    }
    observeTurns();
    observeCommands();
    watcher_.whileShown = [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        shown_.push_back({box != nullptr ? box->windowTitle() : QString(),
                          readGrid<Oracle::Board>(*board()), readGrid<Oracle::History>(*history()),
                          ui().Label1->text().toStdString(), ui().Label4->text().toStdString()});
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
    StringGrid::SelectCellHandler play = board()->OnSelectCell;
    board()->OnSelectCell = [this, play](int col, int row, bool& canSelect) {
        const QPoint cell(col, row);
        if (inTurn_) {
            noteFault(QStringLiteral("a turn at %1 began inside the turn at %2")
                          .arg(cellText(cell), cellText(turnCell_)));
        }
        const QScopedValueRollback<bool> inTurn(inTurn_, true);
        const QScopedValueRollback<QPoint> turnCell(turnCell_, cell);
        if (!isPlaying(cell)) {
            noteFault("a turn at " + cellText(cell) + ", which is no playing cell");
        }
        if (app_.deliveringTimer()) {
            ++steps_;
            ++reached_.stepTurns;
            checkStep(current(), cell);
        } else {
            ownTurns_.push_back(cell);
        }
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
    const Command commands[] = {
        {ui().Button1, true, "Button1", &Oracle::newGame},
        {ui().Initialize1, false, "Initialize1", &Oracle::newGame},
        {ui().Button2, true, "Button2", &Oracle::giveUp},
        {ui().Abort1, false, "Abort1", &Oracle::giveUp},
        {ui().Button3, true, "Button3", nullptr},
        {ui().Exit1, false, "Exit1", nullptr},
    };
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

std::optional<QPoint> Soak::boardCellAt(QPoint inWindow) const {
    const auto cell = board()->cellAt(board()->mapFrom(form_.get(), inWindow));
    return cell && isPlaying(*cell) ? cell : std::nullopt;
}

// A standard grid's keys: arrows one cell, Home / End the row's ends, with Ctrl the board's
// corners, Page Up / Down the first / last row (the whole board is one page).
QPoint Soak::keyTarget(Qt::Key key, Qt::KeyboardModifiers modifiers, QPoint from) const {
    const int lastCol = board()->ColCount() - 1;
    const int lastRow = board()->RowCount() - 1;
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
QPoint Soak::stepFrom(QPoint from) const {
    const int lastCol = board()->ColCount() - 1;
    const int lastRow = board()->RowCount() - 1;
    const QRect first = board()->cellRect(1, 1);
    const QRect last = board()->cellRect(lastCol, lastRow);
    const int colPitch = board()->cellRect(2, 1).left() - first.left();
    const int rowPitch = board()->cellRect(1, 2).top() - first.top();
    const auto towards = [](int pointer, int begin, int end) {
        return pointer < begin ? -1 : pointer >= end ? 1 : 0;
    };
    const int dx = towards(dragPointer_.x(), first.left(), last.left() + colPitch);
    const int dy = towards(dragPointer_.y(), first.top(), last.top() + rowPitch);
    return {std::clamp(from.x() + dx, 1, lastCol), std::clamp(from.y() + dy, 1, lastRow)};
}

int Soak::stepsAvailable(int ticks) const {
    QPoint at = current();
    int steps = 0;
    while (steps < ticks && stepFrom(at) != at) {
        at = stepFrom(at);
        ++steps;
    }
    return steps;
}

void Soak::checkStep(QPoint from, QPoint cell) {
    const QPoint expected = stepFrom(from);
    if (!dragHeld_) {
        noteFault("the stepping timer made a turn at " + cellText(cell) + " with no drag held");
    } else if (expected == from) {
        noteFault(QStringLiteral("the stepping timer made a turn at %1 from %2, where the "
                                 "pointer (%3,%4) asks for no step")
                      .arg(cellText(cell), cellText(from))
                      .arg(dragPointer_.x())
                      .arg(dragPointer_.y()));
    } else if (cell != expected) {
        noteFault(QStringLiteral("the stepping timer went from %1 to %2, the pointer at "
                                 "(%3,%4) asks for %5")
                      .arg(cellText(from), cellText(cell))
                      .arg(dragPointer_.x())
                      .arg(dragPointer_.y())
                      .arg(cellText(expected)));
    }
}

// --- making input -----------------------------------------------------------------------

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

// A treasure of the game in progress, one not found yet while there is one.
QPoint Soak::treasureToAimAt() {
    const quorvale::GameState& state = form_->state();
    std::vector<int> unfound;
    for (int k = 1; k <= quorvale::kTreasureCount; ++k) {
        if (!state.trouve[k]) {
            unfound.push_back(k);
        }
    }
    const int k = unfound.empty() ? any(1, quorvale::kTreasureCount)
                                  : unfound[any(0, static_cast<int>(unfound.size()) - 1)];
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
    const bool waitWorthwhile = waitBudgetMs_ > 0 && stepsPending();
    const int waitWeight = waitBudgetMs_ <= 0 ? 0 : waitWorthwhile ? 70 : 1;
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
    if (input.kind == Kind::DoubleClick && held_ != Qt::NoButton) {
        input.kind = Kind::Move;
    }

    switch (input.kind) {
    case Kind::Press:
    case Kind::DoubleClick: {
        const int b = any(0, 99);
        input.button = b < 70 ? Qt::LeftButton : b < 85 ? Qt::RightButton : Qt::MiddleButton;
        input.modifiers = percent(50) ? Qt::ShiftModifier : Qt::NoModifier;
        if (held_ & input.button) { // a held button can't be pressed again: release it
            input.kind = Kind::Release;
            input.modifiers = {};
            input.at = pointer_;
            input.where = "where the pointer is";
            break;
        }
        const int spot = any(0, 99);
        const int lastCol = board()->ColCount() - 1;
        const int lastRow = board()->RowCount() - 1;
        if (percent(hunting ? 80 : 15)) {
            placeOnBoard(input, treasureToAimAt());
        } else if (spot < 60) {
            placeOnBoard(input, {any(1, lastCol), any(1, lastRow)});
        } else if (spot < 72) {
            placeOnBoard(input,
                         percent(50) ? QPoint(0, any(0, lastRow)) : QPoint(any(0, lastCol), 0));
        } else {
            placeSomewhere(input, false);
        }
        break;
    }
    case Kind::Release: {
        std::vector<Qt::MouseButton> down;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (held_ & b) {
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
        const int spot = any(0, 99) + (dragHeld_ ? 20 : 0);
        const int lastCol = board()->ColCount() - 1;
        const int lastRow = board()->RowCount() - 1;
        if (spot < 50) {
            placeOnBoard(input, {any(1, lastCol), any(1, lastRow)});
        } else if (spot < 60) {
            placeOnBoard(input,
                         percent(50) ? QPoint(0, any(0, lastRow)) : QPoint(any(0, lastCol), 0));
        } else {
            placeSomewhere(input, true);
        }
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
        if (input.name.startsWith("Button") && held_ != Qt::NoButton) {
            input.name = input.name == "Button1" ? "Initialize1" : "Abort1";
        }
        break;
    }
    case Kind::Colour:
        input.name = "Color" + QString::number(any(1, quorvale::ui::kColourSchemeCount)) + "1";
        break;
    case Kind::Dialog:
        input.name = percent(50) ? "CommentJouer1" : "About1";
        break;
    }
    // QTest puts an event at (0,0) in the window's centre instead.
    if (input.at.isNull() && (input.kind == Kind::Press || input.kind == Kind::DoubleClick ||
                              input.kind == Kind::Release || input.kind == Kind::Move)) {
        input.at = QPoint(-1, 0);
        input.where = "outside the window";
    }
    return input;
}

// --- the rules of selection, applied to the input -------------------------------------------

// A press goes to the widget holding the grab, else to the one under the pointer.
QWidget* Soak::pressReceiver(QPoint at) const {
    if (grabber_ != nullptr) {
        return grabber_;
    }
    QWidget* under = form_->childAt(at);
    return under != nullptr ? under : form_.get();
}

// A move while the board's drag is held selects the playing cell it enters, if it is not
// the current one. Qt hands moves with buttons held to the widget of the first press only,
// and to none at all once a modal window has blocked this one.
std::vector<QPoint> Soak::dragTurnsOfMove(QPoint to) const {
    if (dragHeld_ && grabber_ == board()) {
        if (const auto cell = boardCellAt(to); cell && *cell != current()) {
            return {*cell};
        }
    }
    return {};
}

Expected Soak::expect(const Input& input) {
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
        if (const auto cell = boardCellAt(input.at); cell && pressReceiver(input.at) == board()) {
            // A double-click's second press selects nothing.
            expected.turns.push_back(*cell);
        }
        break;
    }
    case Kind::Release:
        expected.mayClick = true;
        // With its grab lost Qt delivers the release nowhere: the timer ends the drag later.
        expected.endsDrag = input.button == Qt::LeftButton && grabber_ == board();
        break;
    case Kind::Move:
        expected.turns = dragTurnsOfMove(input.at);
        break;
    case Kind::Wait:
        expected.steps = dragHeld_ ? stepsAvailable(input.ticks) : 0;
        break;
    case Kind::Key:
        if (QApplication::focusWidget() == board()) {
            const QPoint target = keyTarget(input.key, input.modifiers, current());
            if (target != current()) {
                expected.turns.push_back(target);
            }
        }
        break;
    case Kind::Wheel:
        if (input.receiver == board() && board()->hasFocus()) {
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

void Soak::perform(const Input& input, const Expected& expected) {
    using Kind = Input::Kind;
    // The drag as the player holds it, told before the input goes in, since the stepping
    // timer may fire while Qt delivers it.
    const QPoint onBoard = board()->mapFrom(form_.get(), input.at);
    const bool mouse = input.kind == Kind::Press || input.kind == Kind::DoubleClick ||
                       input.kind == Kind::Release || input.kind == Kind::Move;
    if (mouse && dragHeld_ && grabber_ == board()) {
        dragPointer_ = onBoard; // a press, too, comes after a move to its place
    }
    switch (input.kind) {
    case Kind::Press:
        if (input.button == Qt::LeftButton && boardCellAt(input.at) &&
            pressReceiver(input.at) == board()) {
            dragHeld_ = true;
            dragPointer_ = onBoard;
        }
        if (held_ == Qt::NoButton) {
            grabber_ = pressReceiver(input.at);
        }
        held_ |= input.button;
        pointer_ = input.at;
        QTest::mousePress(window(), input.button, input.modifiers, input.at);
        break;
    case Kind::DoubleClick: // pressed and released twice: no drag is left held
        pointer_ = input.at;
        QTest::mouseDClick(window(), input.button, input.modifiers, input.at);
        break;
    case Kind::Release:
        if (input.button == Qt::LeftButton) {
            dragHeld_ = false;
        }
        held_ &= ~input.button;
        QTest::mouseRelease(window(), input.button, {}, input.at);
        break;
    case Kind::Move:
        pointer_ = input.at;
        QTest::mouseMove(window(), input.at);
        break;
    case Kind::Wait: {
        const int steps = *expected.steps;
        QElapsedTimer clock;
        clock.start();
        if (steps == 0) {
            QTest::qWait(input.ticks * kStepMs + 5); // and nothing may step meanwhile
        } else {
            while (steps_ < steps && board()->dragging() &&
                   clock.elapsed() < input.ticks * kStepMs + kStepSlackMs) {
                QTest::qWait(5);
            }
        }
        waitBudgetMs_ -= input.ticks * kStepMs;
        waitedMs_ += static_cast<int>(clock.elapsed());
        break;
    }
    case Kind::Key:
        QTest::keyClick(window(), input.key, input.modifiers);
        break;
    case Kind::Wheel: {
        const QPointF local(input.receiver->rect().center());
        QWheelEvent wheel(local, input.receiver->mapToGlobal(local), QPoint(),
                          QPoint(0, input.delta), QGuiApplication::mouseButtons(),
                          QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
        QApplication::sendEvent(input.receiver, &wheel);
        break;
    }
    case Kind::Command:
        if (auto* button = form_->findChild<QPushButton*>(input.name)) {
            pointer_ = button->mapTo(form_.get(), button->rect().center());
            QTest::mouseClick(window(), Qt::LeftButton, {}, pointer_);
        } else {
            form_->findChild<QAction*>(input.name)->trigger();
        }
        break;
    case Kind::Colour:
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
        dialogShown_ = nullptr;
        form_->findChild<QAction*>(input.name)->trigger();
        break;
    }
    }
    QCoreApplication::processEvents();
    // A modal window ends the drag. Qt forgets which widget the held buttons were pressed
    // on when one blocks this window, and takes a new one at the next press with no other
    // button held.
    if (!shown_.empty() || input.kind == Kind::Dialog) {
        dragHeld_ = false;
    }
    if (held_ == Qt::NoButton || !shown_.empty() || input.kind == Kind::Dialog) {
        grabber_ = nullptr;
    }
    if (!shown_.empty() || input.kind == Kind::Dialog) {
        // A window manager hands the activation back to the main window once a box or dialog
        // over it is gone; the offscreen platform leaves that to the program.
        form_->activateWindow();
        QCoreApplication::processEvents();
    }
}

// --- checking -----------------------------------------------------------------------------

QString Soak::turnsDifference(const Input&, const Expected& expected) {
    if (ownTurns_ != expected.turns) {
        return "made turns " + cellsText(ownTurns_) + ", expected " + cellsText(expected.turns);
    }
    if (expected.steps && steps_ != *expected.steps &&
        !(steps_ < *expected.steps && !shown_.empty() && !board()->dragging())) {
        return QStringLiteral("the drag stepped %1 times, expected %2")
            .arg(steps_)
            .arg(*expected.steps);
    }
    return {};
}

QString Soak::messagesDifference(const Input&, const Expected&) {
    const auto& seen = watcher_.seen();
    const auto& predicted = oracle_.messages();
    const std::size_t count = seen.size() - seenBefore_;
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
        if (i >= shown_.size()) {
            return which + ": the box was dismissed before the soak could read the window";
        }
        const Shown& behind = shown_[i];
        if (behind.title != quorvale::ui::applicationTitle()) {
            return which + ": caption \"" + behind.title + "\"";
        }
        const QString prefix = which + " \"" + text + "\", behind it: ";
        if (behind.label1 != message.label1 || behind.label4 != message.label4) {
            return prefix + QStringLiteral("labels \"%1\" \"%2\", oracle \"%3\" \"%4\"")
                                .arg(QString::fromStdString(behind.label1),
                                     QString::fromStdString(behind.label4),
                                     QString::fromStdString(message.label1),
                                     QString::fromStdString(message.label4));
        }
        QString difference = gridDifference(prefix + "board", behind.board, message.board);
        if (difference.isEmpty()) {
            difference = gridDifference(prefix + "history", behind.history, message.history);
        }
        if (!difference.isEmpty()) {
            return difference;
        }
        ++(message.text == quorvale::kLossMessage ? reached_.losses : reached_.congratulations);
    }
    return {};
}

QString Soak::windowDifference(const Input& input, const Expected& expected) {
    const QAction* items[] = {ui().Color11, ui().Color21, ui().Color31, ui().Color41};
    int checked = 0;
    for (const QAction* item : items) {
        checked += item->isChecked() ? 1 : 0;
    }
    if (checked != 1 || !items[colourScheme_]->isChecked()) {
        return QStringLiteral("%1 colour items checked, expected only Color%2")
            .arg(checked)
            .arg(colourScheme_ + 1);
    }
    if (form_->background() != quorvale::ui::kColourSchemes[colourScheme_]) {
        return "the background is " + form_->background().name() + ", scheme " +
               QString::number(colourScheme_ + 1) + " is " +
               quorvale::ui::kColourSchemes[colourScheme_].name();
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
    if (QPoint(history()->Col(), history()->Row()) != QPoint(1, 1)) {
        return "the history's current cell moved to " +
               cellText({history()->Col(), history()->Row()});
    }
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
        const QWidget* dialog =
            input.name == "About1" ? static_cast<QWidget*>(about_.get()) : rules_.get();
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

QString Soak::gameDifference(const Input&, const Expected&) {
    const quorvale::GameState& state = form_->state();
    const QString found = QString::number(state.nbTrouves);
    const QString left = QString::number(quorvale::kTreasureCount - state.nbTrouves);
    if (ui().Label1->text() != found || ui().Label4->text() != left) {
        return QStringLiteral("labels \"%1\" \"%2\", the game has %3 found, %4 left")
            .arg(ui().Label1->text(), ui().Label4->text(), found, left);
    }
    if (QString fault = stateDifference(state, oracle_); !fault.isEmpty()) {
        return fault;
    }
    if (ui().Label1->text().toStdString() != oracle_.label1() ||
        ui().Label4->text().toStdString() != oracle_.label4()) {
        return "labels differ from the oracle's \"" + QString::fromStdString(oracle_.label1()) +
               "\" \"" + QString::fromStdString(oracle_.label4()) + "\"";
    }
    if (board()->ColCount() != Oracle::kBoardCols || board()->RowCount() != Oracle::kBoardRows ||
        history()->ColCount() != Oracle::kHistoryCols ||
        history()->RowCount() != Oracle::kHistoryRows) {
        return "a grid lost its designed size";
    }
    if (QString fault = gridDifference("board", readGrid<Oracle::Board>(*board()), oracle_.board());
        !fault.isEmpty()) {
        return fault;
    }
    if (QString fault =
            gridDifference("history", readGrid<Oracle::History>(*history()), oracle_.history());
        !fault.isEmpty()) {
        return fault;
    }
    const QPoint lastTurn(oracle_.selectedCol(), oracle_.selectedRow());
    if (lastTurn != QPoint(0, 0) && current() != lastTurn) {
        return "the board's current cell is " + cellText(current()) + ", the last turn was at " +
               cellText(lastTurn);
    }
    return {};
}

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

QString Soak::run(int events) {
    if (QString fault = setUp(); !fault.isEmpty()) {
        return fault;
    }
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= events; ++step) {
        const Input input = nextInput((step / kPhaseEvents) % 4 == 3);
        const Expected expected = expect(input);
        ownTurns_.clear();
        steps_ = 0;
        commands_.clear();
        shown_.clear();
        seenBefore_ = watcher_.seen().size();

        perform(input, expected);
        elapsedMs_ = clock.elapsed();

        using Kind = Input::Kind;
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
            return QStringLiteral("seed %1, step %2, %3: %4\n  the events before it: %5")
                .arg(seed_)
                .arg(step)
                .arg(input.describe(), fault, before.join("; "));
        }
        oracle_.clearMessages();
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

QString Soak::summary() const {
    const Reached& r = reached_;
    const int turns =
        r.pressTurns + r.doubleClickTurns + r.dragTurns + r.stepTurns + r.keyTurns + r.wheelTurns;
    return QStringLiteral(
               "seed %1: %2 events in %3 ms (%4 ms waiting for the drag timer); "
               "%5 turns: %6 presses, %7 double-clicks, %8 drags, %9 steps, %10 keys, "
               "%11 wheel; %12 lost, %13 congratulations, %14 new games, %15 give-ups, %16 dialogs")
        .arg(seed_)
        .arg(events_)
        .arg(elapsedMs_)
        .arg(waitedMs_)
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

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

public:
    explicit TestSoak(const SoakApplication& app) : app_(app) {}

private slots:
    void initTestCase() { qtestHandler = qInstallMessageHandler(dropOutsideWindowWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(qtestHandler); }

    // Set QUORVALE_SOAK_SEED to replay a run, QUORVALE_SOAK_EVENTS to make it longer.
    void randomInputKeepsTheGameTrue() {
        const unsigned seed = fromEnvironment("QUORVALE_SOAK_SEED", kDefaultSeed);
        const int events =
            static_cast<int>(fromEnvironment("QUORVALE_SOAK_EVENTS", kDefaultEvents));
        qInfo("soak seed %u, %d events (QUORVALE_SOAK_SEED=%u replays it)", seed, events, seed);
        Soak soak(app_, seed);
        const QString fault = soak.run(events);
        qInfo("%s", qPrintable(soak.summary()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Found by the soak. A loss message during a press drops Qt's grab while the left button
    // is still held; with the right button held too, a new left press still reaches the board
    // and starts a drag, but Qt sends its release nowhere. A press on a header cell right
    // after must not carry on that drag.
    void aPressAfterALostReleaseCarriesNoDragOn() {
        quorvale::testing::QueuedRandom random;
        random.queuePlacement({{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}}); // none on row 9
        TForm1 form(random);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ModalWatcher watcher;
        StringGrid* board = form.form().StringGrid1;
        QWindow* window = form.windowHandle();
        const auto at = [&](int col, int row) {
            return board->mapTo(&form, board->cellRect(col, row).center());
        };

        quorvale::testing::clickAt(board, board->cellRect(1, 9).center());
        for (int i = 1; i < 14; ++i) { // fourteen misses along row 9
            QTest::keyClick(window, i % 2 == 1 ? Qt::Key_Right : Qt::Key_Left);
        }
        QTest::mousePress(window, Qt::LeftButton, {}, at(3, 9)); // the fifteenth: lost
        QCOMPARE(watcher.texts(), QStringList{"Echec, nombre de coût max atteint"});
        form.activateWindow();
        QTest::mousePress(window, Qt::RightButton, {}, at(4, 9));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(4, 9));
        QTest::mousePress(window, Qt::LeftButton, {}, at(4, 9));
        QCOMPARE(form.state().nbEssais, 1);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(4, 9));
        QTest::mouseRelease(window, Qt::RightButton, {}, at(4, 9));
        if (!board->dragging()) {
            QSKIP("the drag timer ended the drag before the next press: too slow to tell");
        }

        QTest::mousePress(window, Qt::LeftButton, {}, at(4, 0));
        QTest::mouseMove(window, at(6, 6));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(6, 6));
        QCOMPARE(form.state().nbEssais, 1);
        QCOMPARE(board->Cell(6, 6), std::string());
    }

private:
    const SoakApplication& app_;
};

int main(int argc, char** argv) {
    SoakApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSoak test(app);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"

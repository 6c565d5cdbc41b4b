// side_by_side.cpp: one operation on the engine and the oracle, then every check on the pair.
#include "side_by_side.h"

#include "compare.h"
#include "invariants.h"

namespace quorvale::testing {

namespace {

// Puts a form built on fakes and an oracle of the rules through the same operation and reports the
// first disagreement as text, empty when there is none. The form draws through DrawLog, which
// records the values, and the oracle then replays them, so the form must move first. Counters are
// noted before an operation, and check() judges how far they moved. check() also empties the draw
// log and the messages for the next operation.
constexpr int kLastHistoryLine = 15;
constexpr int kTurnHistoryCells = 6; // letter, column and the four counts

bool onBoardGrid(int col, int row) {
    return col >= 0 && col < Oracle::kBoardCols && row >= 0 && row < Oracle::kBoardRows;
}

} // namespace

std::string Operation::describe() const {
    switch (kind) {
    case Kind::Turn:
        return "turn at (" + std::to_string(col) + "," + std::to_string(row) + ")";
    case Kind::NewGame:
        return "new game";
    case Kind::GiveUp:
        return "give up";
    }
    return "unknown operation";
}

int DrawLog::random(int n) {
    const int value = source_.random(n);
    taken_.push_back({n, value});
    return value;
}

void DrawLog::randomize() {
    ++reseeds_;
    source_.randomize();
}

// Hands back the recorded value even when the ranges differ, so the oracle can go on, and keeps
// only the first mismatch. replayed_ is already advanced when the text is built, so draws are
// numbered from 1. Past the log's end it gives 1, 2 and so on to 9, then 1 again, counting each in
// extra_.
int DrawLog::replay(int n) {
    if (replayed_ < taken_.size()) {
        const Taken& taken = taken_[replayed_++];
        if (taken.n != n && mismatch_.empty()) {
            mismatch_ = "draw " + std::to_string(replayed_) + " was random(" +
                        std::to_string(taken.n) + ") in the game, random(" + std::to_string(n) +
                        ") in the oracle";
        }
        return taken.value;
    }
    // Cycles through nine distinct playing pairs, so the oracle's placement always ends.
    return 1 + extra_++ % 9;
}

std::string DrawLog::settle() {
    std::string fault = mismatch_;
    // Catches draws left over as well as draws too many: if the game took 4 and the oracle asked
    // for 6, replayed_ is 4 and extra_ is 2, reported as 4 against 6.
    if (fault.empty() && (extra_ != 0 || replayed_ != taken_.size())) {
        fault = "the game took " + std::to_string(taken_.size()) + " draws, the oracle " +
                std::to_string(replayed_ + extra_);
    }
    taken_.clear();
    replayed_ = 0;
    extra_ = 0;
    mismatch_.clear();
    return fault;
}

// draws_ is declared before form_ and oracle_, so it exists before either is given a way to draw
// from it.
SideBySide::SideBySide(RandomSource& dice)
    : draws_(dice), form_(draws_), oracle_([this](int n) { return draws_.replay(n); }) {}

SideBySide::Before SideBySide::before() const {
    return {oracle_.historyLine(), form_.board.outsideWrites, form_.history.outsideWrites,
            draws_.reseeds(), oracle_.placementsDrawn()};
}

std::string SideBySide::firstSetUp() {
    const Before was = before();
    form_.FormCreate();
    oracle_.firstSetUp();
    // With no operation, check() treats this as no turn and allows no write outside either grid.
    return check(nullptr, was);
}

std::string SideBySide::apply(const Operation& operation) {
    const Before was = before();
    switch (operation.kind) {
    case Operation::Kind::Turn: {
        bool canSelect = false;
        form_.StringGrid1SelectCell(operation.col, operation.row, canSelect);
        oracle_.turn(operation.col, operation.row);
        if (!canSelect) {
            return "the turn left CanSelect false";
        }
        break;
    }
    case Operation::Kind::NewGame:
        form_.Button1Click();
        oracle_.newGame();
        break;
    case Operation::Kind::GiveUp:
        form_.Button2Click();
        oracle_.giveUp();
        break;
    }
    return check(&operation, was);
}

std::string SideBySide::check(const Operation* operation, const Before& was) {
    std::string fault = draws_.settle();
    // The counters run on across operations, so only their growth counts here: one reseed for each
    // placement drawn.
    const int placements = oracle_.placementsDrawn() - was.placements;
    if (fault.empty() && draws_.reseeds() - was.reseeds != placements) {
        fault = std::to_string(placements) + " placements drawn with " +
                std::to_string(draws_.reseeds() - was.reseeds) + " reseeds";
    }
    if (fault.empty()) {
        fault = compare(form_, oracle_);
    }
    if (fault.empty()) {
        fault = checkInvariants(form_);
    }

    // A write that misses its grid has no effect, but only a turn outside the rules' range
    // may miss the board, and only a turn whose line is past the fifteenth (after a win) may
    // miss the history.
    const bool turn = operation != nullptr && operation->kind == Operation::Kind::Turn;
    const int boardMisses = form_.board.outsideWrites - was.boardOutsideWrites;
    // A turn at (-1, 4) may miss the board once; a turn on the grid, a new game or giving up may
    // not miss it at all.
    const int allowedBoardMisses = turn && !onBoardGrid(operation->col, operation->row) ? 1 : 0;
    if (fault.empty() && boardMisses > allowedBoardMisses) {
        fault = std::to_string(boardMisses) + " board writes fell outside the board";
    }
    const int historyMisses = form_.history.outsideWrites - was.historyOutsideWrites;
    const bool pastLastLine = turn && was.historyLine + 1 > kLastHistoryLine;
    if (fault.empty() && historyMisses > (pastLastLine ? kTurnHistoryCells : 0)) {
        fault = std::to_string(historyMisses) + " history writes fell outside the history";
    }

    // Runs even after a fault. The texts are copied out before both sides' messages are cleared,
    // so lastMessages() still has them.
    lastMessages_.clear();
    for (const auto& message : oracle_.messages()) {
        lastMessages_.push_back(message.text);
    }
    form_.messages.shown.clear();
    oracle_.clearMessages();
    return fault;
}

} // namespace quorvale::testing

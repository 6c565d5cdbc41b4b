// oracle.cpp: records each operation in its game and asks the rules model what follows.
#include "oracle.h"

#include <stdexcept>
#include <utility>

namespace quorvale::testing {

namespace {

// Keeps each game's placement and moves in run_, the current game last, and derives all else from
// that record. An operation first changes the record, then calls predict(), which recomputes the
// whole answer the accessors read. The first set-up must come before any other operation; game()
// throws otherwise.
const std::string kEmpty;

bool inside(int col, int row, int cols, int rows) {
    return col >= 0 && col < cols && row >= 0 && row < rows;
}

} // namespace

Oracle::Oracle(Draw draw) : draw_(std::move(draw)) {}

const model::Game& Oracle::game() const {
    if (run_.empty()) {
        throw std::logic_error("Oracle: no game before the first set-up");
    }
    return run_.back();
}

void Oracle::firstSetUp() {
    if (!run_.empty()) {
        throw std::logic_error("Oracle: the first set-up runs once");
    }
    startGame();
    predict();
}

// Messages are asked for before a loss starts the next game, since game() would then be the new
// one, with no moves in it.
void Oracle::turn(int col, int row) {
    record(model::Move::turn({col, row}));
    const std::vector<Message> shown = model::expectedMessages(game(), begunOn_);
    messages_.insert(messages_.end(), shown.begin(), shown.end());
    if (model::endsInLoss(game())) {
        startGame();
    }
    predict();
}

void Oracle::newGame() {
    game(); // only once there is a game to leave
    startGame();
    predict();
}

void Oracle::giveUp() {
    record(model::Move::giveUp());
    predict();
}

// Replaces the current game's placement only; messages already collected stay as they were.
void Oracle::setPlacement(const Placement& placement) {
    game();
    run_.back().placement = placement;
    predict();
}

void Oracle::startGame() {
    // Must run before the push below, while game() is still the one being left and begunOn_ its
    // starting board.
    begunOn_ = run_.empty() ? model::freshBoard()
                            : model::boardForNewGame(model::expectedBoard(game(), begunOn_));
    run_.push_back({draw_ ? model::placeFromDraws(draw_) : Placement{}, {}});
}

void Oracle::record(const model::Move& move) {
    // Throws on an empty run_, where back() would be undefined.
    game();
    run_.back().moves.push_back(move);
}

void Oracle::predict() {
    const model::Game& now = game();
    now_ = {model::expectedBoard(now, begunOn_),
            model::expectedHistory(now),
            model::expectedLabels(now),
            model::triesOf(now),
            model::findsOf(now),
            static_cast<int>(model::turnsOf(now).size()),
            model::lastSelection(run_)};
}

// The reference points into now_ or kEmpty, so copy the text to keep it across the next operation.
const std::string& Oracle::boardCell(int col, int row) const {
    return inside(col, row, kBoardCols, kBoardRows) ? now_.board[col][row] : kEmpty;
}

const std::string& Oracle::historyCell(int col, int row) const {
    return inside(col, row, kHistoryCols, kHistoryRows) ? now_.history[col][row] : kEmpty;
}

} // namespace quorvale::testing

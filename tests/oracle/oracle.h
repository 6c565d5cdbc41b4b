// oracle.h: the rules model fed one operation at a time, for runs that play as they check.
#pragma once

#include <string>
#include <vector>

#include "rules_model.h"

namespace quorvale::testing {

// A thin record of what the player did: the placement and moves of every game since the
// first set-up. It replays nothing itself; after each operation it asks the rules model
// what the game must show and hold, and keeps the answer.
class Oracle {
public:
    static constexpr int kBoardCols = model::kBoardCols;
    static constexpr int kBoardRows = model::kBoardRows;
    static constexpr int kHistoryCols = model::kHistoryCols;
    static constexpr int kHistoryRows = model::kHistoryRows;
    static constexpr int kTreasures = model::kTreasures;

    using Cell = model::Cell;
    using Placement = model::Placement;
    using Board = model::Board;
    using History = model::History;
    using Message = model::Message;
    using Draw = model::Draw;

    // With a draw source, every placement applies the rejection rule to its draws. Without
    // one, a placement sets every slot to (0,0), as before the game's first placement, until
    // the caller tells it with setPlacement(): for a test that reads the real game's
    // placement instead of scripting its dice.
    explicit Oracle(Draw draw = {});

    static Placement placeFromDraws(const Draw& draw) { return model::placeFromDraws(draw); }

    // The operations the player (or the window) makes; the first set-up comes first, once.
    void firstSetUp();
    void turn(int col, int row);
    void newGame();
    void giveUp();

    // Tells the placement now in force (after the operation that drew it).
    void setPlacement(const Placement& placement);
    void clearMessages() { messages_.clear(); }

    // What the game should show and hold now.
    const std::string& boardCell(int col, int row) const;   // "" outside the board
    const std::string& historyCell(int col, int row) const; // "" outside the history
    const Board& board() const { return now_.board; }
    const History& history() const { return now_.history; }
    const std::string& label1() const { return now_.labels.found; }
    const std::string& label4() const { return now_.labels.left; }
    int tries() const { return now_.tries; }
    int finds() const { return now_.finds; }
    int historyLine() const { return now_.historyLine; }
    int selectedCol() const { return now_.selected.col; }
    int selectedRow() const { return now_.selected.row; }
    const Placement& placement() const { return game().placement; }
    int placementsDrawn() const { return static_cast<int>(run_.size()); }
    // Every message since the last clearMessages(), with what stood behind it.
    const std::vector<Message>& messages() const { return messages_; }

    // The record itself: every game so far, the one in progress last.
    const std::vector<model::Game>& run() const { return run_; }
    const model::Game& game() const;

private:
    // What the model says the game shows and holds after the last operation.
    struct Prediction {
        Board board;
        History history;
        model::Labels labels;
        int tries = 0;
        int finds = 0;
        int historyLine = 0;
        Cell selected;
    };

    void startGame();
    void record(const model::Move& move);
    void predict();

    Draw draw_;
    std::vector<model::Game> run_;
    // The board as the game in progress began: its headers, which outlast every game.
    Board begunOn_;
    Prediction now_;
    std::vector<Message> messages_;
};

} // namespace quorvale::testing

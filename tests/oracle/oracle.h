// oracle.h: a second, deliberately plain model of the game's rules, to check the engine by.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvale::testing {

// Plain C++ with no toolkit and no test framework, so any test can keep one beside the game.
// It keeps its own board, history, labels, counters and placement, and is told each operation
// the player made; after each one it holds what the game should show.
class Oracle {
public:
    static constexpr int kBoardCols = 11;   // header column + 10 playing columns
    static constexpr int kBoardRows = 11;   // header row + rows "A".."J"
    static constexpr int kHistoryCols = 7;  // line number, letter, column, four counts
    static constexpr int kHistoryRows = 16; // header row + 15 lines
    static constexpr int kTreasures = 5;

    struct Cell {
        int col = 0;
        int row = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    using Placement = std::array<Cell, kTreasures>;                            // in drawing order
    using Board = std::array<std::array<std::string, kBoardRows>, kBoardCols>; // [col][row]
    using History = std::array<std::array<std::string, kHistoryRows>, kHistoryCols>; // [col][row]

    // A modal message and what the window showed behind it while it was up.
    struct Message {
        std::string text;
        Board board;
        History history;
        std::string label1;
        std::string label4;
    };

    // random(n): a value in 0..n-1, the same draws the game takes.
    using Draw = std::function<int(int n)>;

    // With a draw source, every placement applies the rejection rule to its draws. Without
    // one, a placement sets every slot to (0,0), as before the game's first placement, until
    // the caller tells it with setPlacement(): for a test that reads the real game's
    // placement instead of scripting its dice.
    explicit Oracle(Draw draw = {});

    // Applies the rejection rule: a pair with a 0 coordinate or on a taken cell is thrown
    // away whole, until five cells are accepted.
    static Placement placeFromDraws(const Draw& draw);

    // The operations the player (or the window) makes.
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
    const Board& board() const { return board_; }
    const History& history() const { return history_; }
    const std::string& label1() const { return label1_; }
    const std::string& label4() const { return label4_; }
    int tries() const { return tries_; }
    int finds() const { return finds_; }
    int historyLine() const { return historyLine_; }
    int selectedCol() const { return selectedCol_; }
    int selectedRow() const { return selectedRow_; }
    const Placement& placement() const { return placement_; }
    int placementsDrawn() const { return placementsDrawn_; }
    const std::vector<Message>& messages() const { return messages_; }

private:
    void place();
    void writeBoard(int col, int row, const std::string& text);
    void writeHistory(int col, int row, const std::string& text);
    void showMessage(const std::string& text);
    bool isTreasure(Cell cell) const;
    int countTreasures(const std::function<bool(Cell)>& test) const;

    Draw draw_;
    Board board_;
    History history_;
    std::string label1_;
    std::string label4_;
    int tries_ = 0; // shown as an 8-bit count: wraps from 255 to 0
    int finds_ = 0;
    int historyLine_ = 0;
    int selectedCol_ = 0;
    int selectedRow_ = 0;
    Placement placement_{};
    std::set<std::pair<int, int>> foundThisGame_; // treasure cells a turn of this game hit
    int placementsDrawn_ = 0;
    std::vector<Message> messages_;
};

} // namespace quorvale::testing

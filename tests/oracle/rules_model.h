// rules_model.h: the game's rules as plain functions: what the board, the history, the counts
// and the messages show, worked out from a game's placement and what the player did since it began.
#pragma once

#include <array>
#include <compare>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Nothing here replays the game's own steps: each function states what must be on screen and
// is computed afresh from the whole game, so a misreading of the order of the game's writes
// cannot hide in both. Plain C++, no toolkit, no test framework, nothing of the game's code.
namespace quorvale::testing::model {

inline constexpr int kBoardCols = 11;   // header column + 10 playing columns
inline constexpr int kBoardRows = 11;   // header row + rows "A".."J"
inline constexpr int kHistoryCols = 7;  // line number, letter, column, four counts
inline constexpr int kHistoryRows = 16; // header row + 15 lines
inline constexpr int kTreasures = 5;

// A board cell, (column, row). Turns may name any value; the board has 0..10 of each.
struct Cell {
    int col = 0;
    int row = 0;
    friend auto operator<=>(const Cell&, const Cell&) = default;
};
std::ostream& operator<<(std::ostream& out, Cell cell); // "(col,row)"

using Placement = std::array<Cell, kTreasures>;                                  // drawing order
using Board = std::array<std::array<std::string, kBoardRows>, kBoardCols>;       // [col][row]
using History = std::array<std::array<std::string, kHistoryRows>, kHistoryCols>; // [col][row]
using HistoryLine = std::vector<std::string>; // history columns 1..6: letter, column, N, S, E, W

// What the player does within a game. A new game, or the loss, ends the game.
struct Move {
    enum class Kind { Turn, GiveUp };
    Kind kind = Kind::Turn;
    Cell cell; // the turn's cell

    static Move turn(Cell cell) { return {Kind::Turn, cell}; }
    static Move giveUp() { return {Kind::GiveUp, {}}; }
};

// A game: its placement and every move since it began, in order. A lost game's last move is
// the turn that lost it.
struct Game {
    Placement placement{};
    std::vector<Move> moves;
};
Game gameOfTurns(const Placement& placement, const std::vector<Cell>& turns);

// The two counts: Label1 (treasures found) and Label4 (treasures left).
struct Labels {
    std::string found;
    std::string left;
};

// A modal message and what the window shows behind it while it is up.
struct Message {
    std::string text;
    Board board;
    History history;
    std::string label1;
    std::string label4;
};

// --- the placement ---

// random(n): a value in 0..n-1.
using Draw = std::function<int(int n)>;
// The pairs drawn (column, then row, each over 0..10) in order, keeping each pair that is a
// playing cell not kept before, until five are kept.
Placement placeFromDraws(const Draw& draw);

// --- one cell ---

bool holdsTreasure(const Placement& placement, Cell cell);
// What a turn on the cell marks it with: "TT" on a treasure, "0" elsewhere.
std::string markOf(const Placement& placement, Cell cell);

// Treasures in the half-planes north (smaller row), south, east (larger column) and west of
// the cell; found or not, all five count.
struct Counts {
    int nord = 0;
    int sud = 0;
    int est = 0;
    int ouest = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
};
Counts directionCounts(const Placement& placement, Cell cell);

// "A".."J" for rows 1..10, empty for any other row.
std::string rowLetter(int row);
// The history line of a turn on the cell: the letter (empty off rows 1..10), the column
// and the four counts, in decimal.
HistoryLine historyLine(const Placement& placement, Cell cell);

// --- one game ---

std::vector<Cell> turnsOf(const Game& game);
// Distinct treasures its turns selected; treasures shown by giving up are not found.
int findsOf(const Game& game);
// Tries as the game counts them, in 8 bits: turns modulo 256.
int triesOf(const Game& game);
// Its last move is a turn that the try count shows as the fifteenth, with fewer than five
// finds. After a win the count passes 15 again (at 271, 527, ...) with five finds: no loss.
bool endsInLoss(const Game& game);
// Five treasures found: every turn from then on congratulates.
bool isWon(const Game& game);

// The board as the first set-up leaves it: "1".."10" across, "A".."J" down, the rest empty.
Board freshBoard();
// What a new game leaves of the board shown before it: the playing cells emptied, the header
// row and column as they were (a stray turn on a header cell leaves its "0" there for good).
Board boardForNewGame(const Board& shown);
// The history as the first set-up or a new game leaves it: headers and line numbers only.
History freshHistory();

// Each cell that a turn selected shows that turn's mark; each other treasure cell shows "TT"
// once the player has given up; every other cell shows what it showed when the game began.
// The order of the moves does not matter: a treasure's cell reads "TT" either way, and
// giving up writes only on treasures, so it never covers a miss.
Board expectedBoard(const Game& game, const Board& begunOn = freshBoard());
// Line i (1..15) holds the i-th turn; turns past the fifteenth (after a win) show nowhere.
History expectedHistory(const Game& game);
Labels expectedLabels(const Game& game);
// The messages the game's last move brings up, with what stands behind each: the loss over
// the fifteenth mark and line with the counts of the turn before, or the congratulations
// over everything the turn wrote. None after a give-up or an ordinary turn.
std::vector<Message> expectedMessages(const Game& game, const Board& begunOn = freshBoard());

// --- a whole run: every game since the first set-up, the last one in progress ---

// The cell of the run's latest turn, in whichever game it was; (0,0) before any.
Cell lastSelection(const std::vector<Game>& run);

} // namespace quorvale::testing::model

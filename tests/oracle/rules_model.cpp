// rules_model.cpp: each thing the game shows, computed from the placement and the moves.
#include "rules_model.h"

#include <algorithm>
#include <ostream>
#include <set>

namespace quorvale::testing::model {

namespace {

// The tests compare these texts exactly, so a change of spelling, accents or punctuation has to be
// made there too.
const std::string kLoss = "Echec, nombre de coût max atteint";
const std::string kWin = "Félicitation, Vous avez gagné!!!!";
// Equal to the number of history lines, so every turn up to the fifteenth has a line of its own.
constexpr int kTriesPerGame = 15;
constexpr int kTryCounterSpan = 256; // the try count is 8 bits wide

// Header cells count as on the grid, since a turn on one does leave a mark. Checked before a cell
// is used as an index.
bool onGrid(Cell cell, int cols, int rows) {
    return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows;
}

// Stricter than onGrid: row 0 and column 0 are headers and can hold no treasure.
bool isPlaying(Cell cell) {
    return cell.col >= 1 && cell.col < kBoardCols && cell.row >= 1 && cell.row < kBoardRows;
}

// Looks at all five treasures, found or not.
template <typename Test> int countTreasures(const Placement& placement, Test test) {
    return static_cast<int>(std::count_if(placement.begin(), placement.end(), test));
}

} // namespace

std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << '(' << cell.col << ',' << cell.row << ')';
}

// Keeps the order and any repeats. The result has no give-up in it; a test that needs one adds it
// to the moves.
Game gameOfTurns(const Placement& placement, const std::vector<Cell>& turns) {
    Game game{placement, {}};
    for (Cell cell : turns) {
        game.moves.push_back(Move::turn(cell));
    }
    return game;
}

Placement placeFromDraws(const Draw& draw) {
    Placement placement{};
    int kept = 0;
    // Ends once five cells are kept, so the draws must in time yield five different playing cells.
    while (kept < kTreasures) {
        // Both values are drawn before either is checked, so a bad column still uses up its row:
        // from 0, 4, 3, 3 the first cell kept is (3,3), not (4,3).
        const int col = draw(kBoardCols);
        const int row = draw(kBoardRows);
        const Cell cell{col, row};
        // Limits the search to the cells already kept; the rest of the array still holds default
        // values.
        const auto keptSoFar = placement.begin() + kept;
        if (isPlaying(cell) && std::find(placement.begin(), keptSoFar, cell) == keptSoFar) {
            placement[kept++] = cell;
        }
    }
    return placement;
}

bool holdsTreasure(const Placement& placement, Cell cell) {
    return std::find(placement.begin(), placement.end(), cell) != placement.end();
}

std::string markOf(const Placement& placement, Cell cell) {
    return holdsTreasure(placement, cell) ? "TT" : "0";
}

// The comparisons are strict, so a treasure in the cell's own row counts neither north nor south,
// and one in its column neither east nor west. The four values are matched to Counts by position:
// north, south, east, west.
Counts directionCounts(const Placement& placement, Cell cell) {
    return {
        countTreasures(placement, [cell](Cell t) { return t.row < cell.row; }),
        countTreasures(placement, [cell](Cell t) { return t.row > cell.row; }),
        countTreasures(placement, [cell](Cell t) { return t.col > cell.col; }),
        countTreasures(placement, [cell](Cell t) { return t.col < cell.col; }),
    };
}

std::string rowLetter(int row) {
    const std::string letters = "ABCDEFGHIJ";
    // The range is checked first because substr throws when it starts past the end. Row 5 takes
    // the letter at index 4, "E".
    return row >= 1 && row <= static_cast<int>(letters.size()) ? letters.substr(row - 1, 1) : "";
}

HistoryLine historyLine(const Placement& placement, Cell cell) {
    const Counts counts = directionCounts(placement, cell);
    // The order is that of history columns 1 to 6, into which expectedHistory copies it unchanged.
    return {rowLetter(cell.row),        std::to_string(cell.col),   std::to_string(counts.nord),
            std::to_string(counts.sud), std::to_string(counts.est), std::to_string(counts.ouest)};
}

// Dropping the give-ups makes index i - 1 the i-th turn, which the history lines and the try count
// rely on.
std::vector<Cell> turnsOf(const Game& game) {
    std::vector<Cell> turns;
    for (const Move& move : game.moves) {
        if (move.kind == Move::Kind::Turn) {
            turns.push_back(move.cell);
        }
    }
    return turns;
}

int findsOf(const Game& game) {
    // A set, so a treasure selected twice is one find. It sorts by Cell's own comparison.
    std::set<Cell> found;
    for (Cell cell : turnsOf(game)) {
        if (holdsTreasure(game.placement, cell)) {
            found.insert(cell);
        }
    }
    return static_cast<int>(found.size());
}

int triesOf(const Game& game) {
    return static_cast<int>(turnsOf(game).size()) % kTryCounterSpan;
}

bool endsInLoss(const Game& game) {
    // The test for an empty game comes first, as back() needs an element. With 271 turns after a
    // win the tries read 271 - 256 = 15, and the count of finds keeps that from being a loss.
    return !game.moves.empty() && game.moves.back().kind == Move::Kind::Turn &&
           triesOf(game) == kTriesPerGame && findsOf(game) < kTreasures;
}

bool isWon(const Game& game) {
    return findsOf(game) == kTreasures;
}

Board freshBoard() {
    Board board;
    for (int col = 1; col < kBoardCols; ++col) {
        board[col][0] = std::to_string(col);
    }
    for (int row = 1; row < kBoardRows; ++row) {
        board[0][row] = rowLetter(row);
    }
    return board;
}

Board boardForNewGame(const Board& shown) {
    Board board = shown;
    // Both loops start at 1, which leaves the headers as shown, stray marks included.
    for (int col = 1; col < kBoardCols; ++col) {
        for (int row = 1; row < kBoardRows; ++row) {
            board[col][row].clear();
        }
    }
    return board;
}

History freshHistory() {
    History history;
    for (int row = 1; row < kHistoryRows; ++row) {
        history[0][row] = std::to_string(row);
    }
    const char* const headers[kHistoryCols] = {"", "Ligne", "COL", "Nord", "SUD", "EST", "Oues"};
    for (int col = 1; col < kHistoryCols; ++col) {
        history[col][0] = headers[col];
    }
    return history;
}

Board expectedBoard(const Game& game, const Board& begunOn) {
    // Records which cells were selected, not what was written: the placement is fixed for the
    // game, so a cell's mark is the same at every turn on it.
    std::array<std::array<bool, kBoardRows>, kBoardCols> selected{};
    for (Cell cell : turnsOf(game)) {
        // Turns may name any value, and one off the grid would index outside the array.
        if (onGrid(cell, kBoardCols, kBoardRows)) {
            selected[cell.col][cell.row] = true;
        }
    }
    const bool gaveUp = std::any_of(game.moves.begin(), game.moves.end(),
                                    [](const Move& m) { return m.kind == Move::Kind::GiveUp; });

    Board board;
    for (int col = 0; col < kBoardCols; ++col) {
        for (int row = 0; row < kBoardRows; ++row) {
            const Cell cell{col, row};
            // A selected cell comes first, so a miss reads "0" even after giving up. The starting
            // board is used just for cells that the game left alone.
            if (selected[col][row]) {
                board[col][row] = markOf(game.placement, cell);
            } else if (gaveUp && holdsTreasure(game.placement, cell)) {
                board[col][row] = "TT";
            } else {
                board[col][row] = begunOn[col][row];
            }
        }
    }
    return board;
}

History expectedHistory(const Game& game) {
    History history = freshHistory();
    const std::vector<Cell> turns = turnsOf(game);
    const int shown = std::min(static_cast<int>(turns.size()), kHistoryRows - 1);
    for (int line = 1; line <= shown; ++line) {
        const HistoryLine texts = historyLine(game.placement, turns[line - 1]);
        for (int col = 1; col < kHistoryCols; ++col) {
            history[col][line] = texts[col - 1];
        }
    }
    return history;
}

Labels expectedLabels(const Game& game) {
    // The two labels add up to five by construction.
    const int found = findsOf(game);
    return {std::to_string(found), std::to_string(kTreasures - found)};
}

std::vector<Message> expectedMessages(const Game& game, const Board& begunOn) {
    // A message answers a turn, so a won game whose last move is a give-up has none.
    if (game.moves.empty() || game.moves.back().kind != Move::Kind::Turn) {
        return {};
    }
    if (endsInLoss(game)) {
        // The counts are written after the loss is dealt with, so they still read as before
        // this turn.
        Game before = game;
        // Taken from the copy, for the labels alone; the board and the history still use the full
        // game. If the fifteenth turn is the fourth find, the labels read 3 and 2.
        before.moves.pop_back();
        const Labels counts = expectedLabels(before);
        return {{kLoss, expectedBoard(game, begunOn), expectedHistory(game), counts.found,
                 counts.left}};
    }
    // Tests the whole game, not the last turn, so a miss after the win gets the message too.
    if (isWon(game)) {
        const Labels counts = expectedLabels(game);
        return {
            {kWin, expectedBoard(game, begunOn), expectedHistory(game), counts.found, counts.left}};
    }
    return {};
}

Cell lastSelection(const std::vector<Game>& run) {
    // Goes from the newest game back, since a new game leaves the selection as it was until its
    // first turn.
    for (auto game = run.rbegin(); game != run.rend(); ++game) {
        const std::vector<Cell> turns = turnsOf(*game);
        if (!turns.empty()) {
            return turns.back();
        }
    }
    return {};
}

} // namespace quorvale::testing::model

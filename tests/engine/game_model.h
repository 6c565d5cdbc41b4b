// game_model.h: a plain model of the rules (placements, expected history lines) that the
// rule tests check the engine against.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game_state.h"

namespace quorvale::testing {

using Cell = std::pair<int, int>;    // (column, row), as the board addresses cells
using Placement = std::vector<Cell>; // treasure slots 1..5 in drawing order

// The worked example of the rules, used as the placement of most games in these tests.
inline const Placement kExamplePlacement = {{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}};
// The placement of the game after a new game; it shares (5, 5) with the example, so a
// find carried over from the game before would show.
inline const Placement kNextPlacement = {{5, 5}, {2, 9}, {9, 3}, {4, 4}, {7, 10}};

inline Placement placementOf(const GameState& state) {
    Placement cells;
    for (int k = 1; k <= kTreasureCount; ++k) {
        cells.emplace_back(state.colTresor[k], state.ligTresor[k]);
    }
    return cells;
}

inline bool holdsTreasure(const Placement& placement, Cell cell) {
    return std::find(placement.begin(), placement.end(), cell) != placement.end();
}

inline std::string markFor(const Placement& placement, Cell cell) {
    return holdsTreasure(placement, cell) ? "TT" : "0";
}

// The history line a turn on `cell` writes, columns 1..6, counted from the placement.
inline std::vector<std::string> expectedLine(const Placement& placement, Cell cell) {
    const int col = cell.first;
    const int row = cell.second;
    const auto count = [&](auto test) {
        return std::to_string(std::count_if(placement.begin(), placement.end(), test));
    };
    return {std::string(1, static_cast<char>('A' + row - 1)),
            std::to_string(col),
            count([row](Cell t) { return t.second < row; }),
            count([row](Cell t) { return t.second > row; }),
            count([col](Cell t) { return t.first > col; }),
            count([col](Cell t) { return t.first < col; })};
}

// The first `n` playing cells, row by row, that hold no treasure of `placement`.
inline std::vector<Cell> missCells(const Placement& placement, int n) {
    std::vector<Cell> cells;
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col <= 10; ++col) {
            if (static_cast<int>(cells.size()) < n && !holdsTreasure(placement, {col, row})) {
                cells.emplace_back(col, row);
            }
        }
    }
    return cells;
}

// All 100 playing cells, row by row.
inline std::vector<Cell> allPlayingCells() {
    return missCells({}, 100);
}

} // namespace quorvale::testing

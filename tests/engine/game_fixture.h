// game_fixture.h: a game wired to the fakes, started with a known placement, for the rule tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fakes.h"
#include "rules_model.h"

namespace quorvale::testing {

using model::Cell;
using model::Placement;

// The worked example of the rules, used as the placement of most games in these tests.
inline const Placement kExamplePlacement = {{{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}}};
// The placement of the game after a new game; it shares (5, 5) with the example, so a
// find carried over from the game before would show.
inline const Placement kNextPlacement = {{{5, 5}, {2, 9}, {9, 3}, {4, 4}, {7, 10}}};

inline Placement placementOf(const GameState& state) {
    Placement cells;
    for (int k = 1; k <= kTreasureCount; ++k) {
        cells[k - 1] = {state.colTresor[k], state.ligTresor[k]};
    }
    return cells;
}

inline std::vector<Cell> cellsOf(const Placement& placement) {
    return {placement.begin(), placement.end()};
}

// The placement's cells in drawing order, as the scripted dice take them.
inline std::vector<std::pair<int, int>> pairsOf(const Placement& placement) {
    std::vector<std::pair<int, int>> pairs;
    for (Cell cell : placement) {
        pairs.emplace_back(cell.col, cell.row);
    }
    return pairs;
}

// The first `n` playing cells, row by row, that hold no treasure of `placement`.
inline std::vector<Cell> missCells(const Placement& placement, int n) {
    std::vector<Cell> cells;
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col <= 10; ++col) {
            if (static_cast<int>(cells.size()) < n &&
                !model::holdsTreasure(placement, {col, row})) {
                cells.push_back({col, row});
            }
        }
    }
    return cells;
}

// The turns of several parts of a game, one after the other.
inline std::vector<Cell> concat(std::initializer_list<std::vector<Cell>> parts) {
    std::vector<Cell> cells;
    for (const auto& part : parts) {
        cells.insert(cells.end(), part.begin(), part.end());
    }
    return cells;
}

// All 100 playing cells, row by row.
inline std::vector<Cell> allPlayingCells() {
    std::vector<Cell> cells;
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col <= 10; ++col) {
            cells.push_back({col, row});
        }
    }
    return cells;
}

// A cell as failure messages name it: "(column,row)".
inline std::string describe(Cell cell) {
    std::ostringstream out;
    out << cell;
    return out.str();
}

// A table case names itself by its `name`, both in the test's name and when printed.
template <typename Case>
requires requires(const Case& c) {
    std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// The model's board or history ([col][row]) as a grid, to hold against the fakes.
template <typename Cells> FakeGrid gridOf(const Cells& cells) {
    FakeGrid grid(static_cast<int>(cells.size()), static_cast<int>(cells[0].size()));
    for (int col = 0; col < grid.ColCount(); ++col) {
        for (int row = 0; row < grid.RowCount(); ++row) {
            grid.SetCell(col, row, cells[col][row]);
        }
    }
    return grid;
}

// Compares two grids cell by cell and names the cells that differ.
inline ::testing::AssertionResult sameCells(const FakeGrid& actual, const FakeGrid& expected) {
    if (actual.ColCount() != expected.ColCount() || actual.RowCount() != expected.RowCount()) {
        return ::testing::AssertionFailure() << "the grids differ in size";
    }
    std::ostringstream differences;
    for (int row = 0; row < expected.RowCount(); ++row) {
        for (int col = 0; col < expected.ColCount(); ++col) {
            if (actual.Cell(col, row) != expected.Cell(col, row)) {
                differences << " (" << col << "," << row << ") is \"" << actual.Cell(col, row)
                            << "\", expected \"" << expected.Cell(col, row) << "\";";
            }
        }
    }
    if (differences.str().empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "cells differ:" << differences.str();
}

// What the rules model says the board and history show for a game, as grids.
inline FakeGrid boardOf(const model::Game& game) {
    return gridOf(model::expectedBoard(game));
}
inline FakeGrid historyOf(const model::Game& game) {
    return gridOf(model::expectedHistory(game));
}
inline FakeGrid freshBoard() {
    return gridOf(model::freshBoard());
}
inline FakeGrid freshHistory() {
    return gridOf(model::freshHistory());
}

// A window's game after its first set-up, with the example placement in force.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        random.queuePlacement(pairsOf(kExamplePlacement));
        form.FormCreate();
        ASSERT_EQ(placementOf(form.state()), kExamplePlacement);
    }

    void play(Cell cell) {
        bool canSelect = false;
        form.StringGrid1SelectCell(cell.col, cell.row, canSelect);
        EXPECT_TRUE(canSelect) << "the turn on " << cell << " must let the board select it";
    }
    void playAll(const std::vector<Cell>& cells) {
        for (Cell cell : cells) {
            play(cell);
        }
    }

    // The board and the history the model predicts once the given turns of a game are made.
    static FakeGrid boardAfter(const std::vector<Cell>& turns,
                               const Placement& placement = kExamplePlacement) {
        return boardOf(model::gameOfTurns(placement, turns));
    }
    static FakeGrid historyAfter(const std::vector<Cell>& turns,
                                 const Placement& placement = kExamplePlacement) {
        return historyOf(model::gameOfTurns(placement, turns));
    }

    void expectLabels(const std::string& found, const std::string& left) const {
        EXPECT_EQ(form.found.Text(), found) << "Label1, treasures found";
        EXPECT_EQ(form.left.Text(), left) << "Label4, treasures left";
    }

    // A new game in force: board and history as at the start, counts and counters at zero,
    // `placement` drawn with a reseed, no draw left over. `when` names the moment checked.
    void expectFreshGame(const Placement& placement, const std::string& when) const {
        SCOPED_TRACE(when);
        EXPECT_TRUE(sameCells(form.board, freshBoard())) << "headers kept, playing cells empty";
        EXPECT_TRUE(sameCells(form.history, freshHistory())) << "headers kept, lines 1..15 empty";
        expectLabels("0", "5");
        EXPECT_EQ(form.state().nbTrouves, 0);
        EXPECT_EQ(form.state().nbEssais, 0);
        EXPECT_EQ(form.state().ligneHisto, 0);
        EXPECT_EQ(placementOf(form.state()), placement);
        EXPECT_EQ(random.reseeds, 2);
        EXPECT_EQ(random.remaining(), 0u);
    }

    ScriptedRandom random;
    FakeForm form{random};
};

} // namespace quorvale::testing

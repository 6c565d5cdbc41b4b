// game_fixture.h: a game wired to the fakes, started with a known placement, for the rule tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fakes.h"
#include "game_model.h"

namespace quorvale::testing {

// A cell as failure messages name it: "(column,row)".
inline std::string describe(Cell cell) {
    return "(" + std::to_string(cell.first) + "," + std::to_string(cell.second) + ")";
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

// A window's game after its first set-up, with the example placement in force. The board
// and history as they stood then are kept, so tests can state what a turn added to them.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        random.queuePlacement(kExamplePlacement);
        form.FormCreate();
        ASSERT_EQ(placementOf(form.state()), kExamplePlacement);
        startBoard = form.board;
        startHistory = form.history;
    }

    void play(Cell cell) {
        bool canSelect = false;
        form.StringGrid1SelectCell(cell.first, cell.second, canSelect);
        EXPECT_TRUE(canSelect) << "the turn on " << describe(cell)
                               << " must let the board select it";
    }
    void playAll(const std::vector<Cell>& cells) {
        for (Cell cell : cells) {
            play(cell);
        }
    }

    // The board at the start with the marks the given turns leave under `placement`.
    FakeGrid boardAfter(const std::vector<Cell>& turns,
                        const Placement& placement = kExamplePlacement) const {
        FakeGrid board = startBoard;
        for (Cell cell : turns) {
            board.SetCell(cell.first, cell.second, markFor(placement, cell));
        }
        return board;
    }

    // The history at the start with the lines the given turns write, from line 1 on.
    FakeGrid historyAfter(const std::vector<Cell>& turns,
                          const Placement& placement = kExamplePlacement) const {
        FakeGrid history = startHistory;
        int line = 0;
        for (Cell cell : turns) {
            ++line;
            const auto texts = expectedLine(placement, cell);
            for (int col = 1; col <= static_cast<int>(texts.size()); ++col) {
                history.SetCell(col, line, texts[col - 1]);
            }
        }
        return history;
    }

    void expectLabels(const std::string& found, const std::string& left) const {
        EXPECT_EQ(form.found.Text(), found) << "Label1, treasures found";
        EXPECT_EQ(form.left.Text(), left) << "Label4, treasures left";
    }

    // A new game in force: board and history as at the start, counts and counters at zero,
    // `placement` drawn with a reseed, no draw left over. `when` names the moment checked.
    void expectFreshGame(const Placement& placement, const std::string& when) const {
        SCOPED_TRACE(when);
        EXPECT_TRUE(sameCells(form.board, startBoard)) << "headers kept, playing cells empty";
        EXPECT_TRUE(sameCells(form.history, startHistory)) << "headers kept, lines 1..15 empty";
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
    FakeGrid startBoard{0, 0};
    FakeGrid startHistory{0, 0};
};

} // namespace quorvale::testing

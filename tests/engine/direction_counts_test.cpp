// direction_counts_test.cpp: nord, sud, est and ouest as half-plane counts of the placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_fixture.h"

namespace quorvale::testing {

namespace {

void setPlacement(GameState& state, const Placement& placement) {
    for (int k = 1; k <= kTreasureCount; ++k) {
        state.colTresor[k] = static_cast<std::uint8_t>(placement[k - 1].col);
        state.ligTresor[k] = static_cast<std::uint8_t>(placement[k - 1].row);
    }
}

} // namespace

struct CountCase {
    std::string name;
    Placement placement;
    Cell selected;
    int nord, sud, est, ouest;
};

class DirectionCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(DirectionCounts, CountTreasuresInEachHalfPlane) {
    const CountCase& c = GetParam();
    ScriptedRandom random;
    FakeForm form(random);
    setPlacement(form.state(), c.placement);
    form.state().colonne = c.selected.col;
    form.state().ligne = c.selected.row;

    EXPECT_EQ(form.nord(), c.nord);
    EXPECT_EQ(form.sud(), c.sud);
    EXPECT_EQ(form.est(), c.est);
    EXPECT_EQ(form.ouest(), c.ouest);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, DirectionCounts,
    ::testing::Values(
        // A treasure on the selected cell counts in none of the four.
        CountCase{"WorkedExample", kExamplePlacement, {5, 5}, 2, 1, 2, 1},
        CountCase{"TopLeftCornerClearOfItsRowAndColumn",
                  {{{5, 2}, {8, 8}, {3, 5}, {10, 3}, {5, 5}}},
                  {1, 1},
                  0,
                  5,
                  5,
                  0},
        CountCase{"BottomRightCornerClearOfItsRowAndColumn",
                  {{{5, 2}, {8, 8}, {3, 5}, {9, 3}, {5, 5}}},
                  {10, 10},
                  5,
                  0,
                  0,
                  5},
        CountCase{
            "AllInTheSelectedRow", {{{1, 4}, {3, 4}, {5, 4}, {8, 4}, {10, 4}}}, {5, 4}, 0, 0, 2, 2},
        CountCase{"AllInTheSelectedColumn",
                  {{{6, 1}, {6, 3}, {6, 7}, {6, 9}, {6, 10}}},
                  {6, 7},
                  2,
                  2,
                  0,
                  0},
        // Far off the cell's row and column, each treasure still counts twice.
        CountCase{"DiagonalTreasuresCountInTwoDirections",
                  {{{9, 1}, {10, 2}, {1, 9}, {2, 10}, {10, 10}}},
                  {5, 5},
                  2,
                  3,
                  3,
                  2}),
    CaseName());

// Over many placements and every selected cell: nord + sud + (treasures in the selected
// row) = 5, and est + ouest + (treasures in the selected column) = 5.
TEST(DirectionCounts, HalfPlaneIdentitiesHoldOverManyPlacements) {
    ClockRandom random(7);
    FakeForm form(random);
    for (int n = 0; n < 500; ++n) {
        form.tresor();
        const Placement placement = placementOf(form.state());
        for (Cell cell : allPlayingCells()) {
            form.state().colonne = cell.col;
            form.state().ligne = cell.row;
            const auto inRow = std::count_if(placement.begin(), placement.end(),
                                             [&](Cell t) { return t.row == cell.row; });
            const auto inColumn = std::count_if(placement.begin(), placement.end(),
                                                [&](Cell t) { return t.col == cell.col; });
            ASSERT_EQ(form.nord() + form.sud() + inRow, 5)
                << "placement " << n << ", cell " << describe(cell);
            ASSERT_EQ(form.est() + form.ouest() + inColumn, 5)
                << "placement " << n << ", cell " << describe(cell);
        }
    }
}

using CountsDuringAGame = GameFixture;

// The counts depend only on the placement and the cell: finds and giving up change nothing.
TEST_F(CountsDuringAGame, DoNotChangeWhenTreasuresAreFoundOrRevealed) {
    play({3, 7});
    playAll({{5, 5}, {8, 8}});
    form.Button2Click();
    play({3, 7});

    EXPECT_EQ(form.history.line(4), form.history.line(1));
    EXPECT_EQ(form.history.line(1), (std::vector<std::string>{"G", "3", "4", "1", "4", "1"}));
}

} // namespace quorvale::testing

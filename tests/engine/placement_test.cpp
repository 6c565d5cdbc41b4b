// placement_test.cpp: how tresor draws the five treasures, scripted and at scale.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorvale::testing {

struct DrawCase {
    std::string name;
    std::vector<int> draws; // column, row, column, row, ... in drawing order
    Placement placement;    // what the draws must give
};

class PlacementDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PlacementDraws, KeepsOnlyWholeFreePlayingCellPairs) {
    const DrawCase& c = GetParam();
    ScriptedRandom random(c.draws);
    FakeForm form(random);

    EXPECT_NO_THROW(form.tresor()) << "the placement needs more draws than scripted";

    EXPECT_EQ(placementOf(form.state()), c.placement);
    EXPECT_EQ(random.remaining(), 0u) << "every scripted draw must be used";
    EXPECT_EQ(random.limits, std::vector<int>(c.draws.size(), 11))
        << "each column and row is drawn over the board's 11 columns and rows";
    EXPECT_EQ(random.reseeds, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tresor, PlacementDraws,
    ::testing::Values(
        DrawCase{"FirstDrawsTaken", {5, 2, 8, 8, 1, 5, 10, 1, 5, 5}, kExamplePlacement},
        DrawCase{"ColumnZeroThrowsThePairAway",
                 {0, 4, 5, 2, 8, 8, 1, 5, 10, 1, 5, 5},
                 kExamplePlacement},
        // Were only the row redrawn, these draws would place (3, 5) and (2, 8) first.
        DrawCase{
            "RowZeroDrawsTheColumnAgain", {3, 0, 5, 2, 8, 8, 1, 5, 10, 1, 5, 5}, kExamplePlacement},
        DrawCase{
            "HeaderCornerThrownAway", {5, 2, 8, 8, 0, 0, 1, 5, 10, 1, 5, 5}, kExamplePlacement},
        DrawCase{
            "DuplicateOfThePreviousSlot", {5, 2, 5, 2, 8, 8, 1, 5, 10, 1, 5, 5}, kExamplePlacement},
        DrawCase{"DuplicateOfTheFirstSlotWhileFillingTheLast",
                 {5, 2, 8, 8, 1, 5, 10, 1, 5, 2, 8, 8, 10, 1, 5, 5},
                 kExamplePlacement},
        DrawCase{"SameColumnOrSameRowIsNoDuplicate",
                 {3, 7, 3, 8, 7, 3, 8, 3, 3, 3},
                 {{{3, 7}, {3, 8}, {7, 3}, {8, 3}, {3, 3}}}},
        DrawCase{"RejectionsInARow",
                 {0, 10, 10, 0, 0, 0, 10, 10, 10, 10, 0, 1, 1, 1, 1, 1, 10, 1, 1, 10, 2, 0, 6, 6},
                 {{{10, 10}, {1, 1}, {10, 1}, {1, 10}, {6, 6}}}}),
    CaseName());

// The old placement is cleared before drawing, so a new one may reuse its cells.
TEST(Tresor, NewPlacementMayReuseTheCellsOfTheLastOne) {
    ScriptedRandom random;
    random.queuePlacement(pairsOf(kExamplePlacement));
    random.queuePlacement(pairsOf(kExamplePlacement));
    FakeForm form(random);

    form.tresor();
    EXPECT_NO_THROW(form.tresor()) << "a draw matching the old placement was thrown away";

    EXPECT_EQ(placementOf(form.state()), kExamplePlacement);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.reseeds, 2) << "every placement reseeds";
}

TEST(Tresor, TouchesNothingButThePlacement) {
    ScriptedRandom random;
    random.queuePlacement(pairsOf(kExamplePlacement));
    FakeForm form(random);
    GameState& state = form.state();
    state.nbTrouves = 2;
    state.nbEssais = 7;
    state.ligneHisto = 7;
    state.colonne = 4;
    state.ligne = 6;
    state.trouve[3] = true;
    const GameState before = state;

    form.tresor();

    EXPECT_EQ(state.nbTrouves, before.nbTrouves);
    EXPECT_EQ(state.nbEssais, before.nbEssais);
    EXPECT_EQ(state.ligneHisto, before.ligneHisto);
    EXPECT_EQ(state.colonne, before.colonne);
    EXPECT_EQ(state.ligne, before.ligne);
    EXPECT_EQ(state.trouve, before.trouve);
    EXPECT_TRUE(sameCells(form.board, FakeGrid(11, 11)));
    EXPECT_TRUE(sameCells(form.history, FakeGrid(7, 16)));
}

// Many placements from the game's own generator with a fixed seed: every placement keeps
// the invariant, and each slot, as well as all five together, falls evenly on the 100
// playing cells.
TEST(Tresor, PlacementsAreValidAndUniformOverThePlayingCells) {
    constexpr int kPlacements = 20000;
    // Chi-square with 99 degrees of freedom exceeds this with probability 0.0001, so the
    // six statistics below stay under it together with probability above 0.999.
    constexpr double kChiSquareBound = 160.0;

    ClockRandom random(20240611);
    FakeForm form(random);
    std::array<std::array<int, 100>, kTreasureCount + 1> hits{}; // [0]: all slots together
    for (int n = 0; n < kPlacements; ++n) {
        form.tresor();
        const Placement placement = placementOf(form.state());
        ASSERT_EQ(std::set<Cell>(placement.begin(), placement.end()).size(), 5u)
            << "placement " << n << " repeats a cell";
        for (int k = 1; k <= kTreasureCount; ++k) {
            const auto [col, row] = placement[k - 1];
            ASSERT_TRUE(col >= 1 && col <= 10 && row >= 1 && row <= 10)
                << "placement " << n << " slot " << k << " lies off the playing cells";
            const int cell = (row - 1) * 10 + (col - 1);
            ++hits[0][cell];
            ++hits[k][cell];
        }
    }

    for (int k = 0; k <= kTreasureCount; ++k) {
        const double expected = (k == 0 ? 5.0 : 1.0) * kPlacements / 100;
        double chiSquare = 0;
        for (int count : hits[k]) {
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        EXPECT_LT(chiSquare, kChiSquareBound)
            << (k == 0 ? std::string("all slots") : "slot " + std::to_string(k));
    }
}

} // namespace quorvale::testing

// turn_result_test.cpp: what each turn reports of itself: the cell, its mark, the history
// line's letter and counts, the tries and treasures, and how the game stands.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorvale {

// Failure messages show the whole value.
void PrintTo(const TurnResult& t, std::ostream* out) {
    const char* outcomes[] = {"none", "lost", "won"};
    *out << "{(" << t.col << "," << t.row << ") \"" << t.mark << "\" \"" << t.rowLetter << "\" N"
         << int(t.nord) << " S" << int(t.sud) << " E" << int(t.est) << " W" << int(t.ouest)
         << ", tries " << t.tries << ", found " << t.found << ", left " << t.left << ", "
         << outcomes[static_cast<int>(t.outcome)] << "}";
}

namespace testing {

namespace {

std::vector<Cell> concat(std::initializer_list<std::vector<Cell>> parts) {
    std::vector<Cell> cells;
    for (const auto& part : parts) {
        cells.insert(cells.end(), part.begin(), part.end());
    }
    return cells;
}

// Misses of the example placement: row 1 but (10, 1), then row 2 but (5, 2).
const std::vector<Cell> kMisses = missCells(kExamplePlacement, 14);

} // namespace

struct TurnResultCase {
    std::string name;
    std::vector<Cell> before; // the turns of the game before the one looked at
    Cell cell;
    TurnResult expected;
};

class TurnReport : public GameFixture, public ::testing::WithParamInterface<TurnResultCase> {};

TEST_P(TurnReport, TellsWhatTheTurnDid) {
    const TurnResultCase& c = GetParam();
    random.queuePlacement(pairsOf(kNextPlacement)); // the next game's, should one be lost
    playAll(c.before);

    bool canSelect = false;
    const TurnResult result = form.StringGrid1SelectCell(c.cell.col, c.cell.row, canSelect);

    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(canSelect);
}

// Example placement: (5, 2), (8, 8), (1, 5), (10, 1), (5, 5); the next game's: (5, 5), (2, 9),
// (9, 3), (4, 4), (7, 10).
INSTANTIATE_TEST_SUITE_P(
    Turn, TurnReport,
    ::testing::Values(
        TurnResultCase{"AMiss",
                       {},
                       {3, 7},
                       {.col = 3,
                        .row = 7,
                        .mark = "0",
                        .rowLetter = "G",
                        .nord = 4,
                        .sud = 1,
                        .est = 4,
                        .ouest = 1,
                        .tries = 1,
                        .found = 0,
                        .left = 5,
                        .outcome = TurnOutcome::None}},
        TurnResultCase{"AFind",
                       {{3, 7}},
                       {10, 1},
                       {.col = 10,
                        .row = 1,
                        .mark = "TT",
                        .rowLetter = "A",
                        .nord = 0,
                        .sud = 4,
                        .est = 0,
                        .ouest = 4,
                        .tries = 2,
                        .found = 1,
                        .left = 4,
                        .outcome = TurnOutcome::None}},
        TurnResultCase{"TheSameTreasureAgainIsNoNewFind",
                       {{10, 1}},
                       {10, 1},
                       {.col = 10,
                        .row = 1,
                        .mark = "TT",
                        .rowLetter = "A",
                        .nord = 0,
                        .sud = 4,
                        .est = 0,
                        .ouest = 4,
                        .tries = 2,
                        .found = 1,
                        .left = 4,
                        .outcome = TurnOutcome::None}},
        TurnResultCase{"TheFifteenthTryLost",
                       kMisses,
                       {3, 7},
                       {.col = 3,
                        .row = 7,
                        .mark = "0",
                        .rowLetter = "G",
                        .nord = 4,
                        .sud = 1,
                        .est = 4,
                        .ouest = 1,
                        .tries = 15,
                        .found = 0,
                        .left = 5,
                        .outcome = TurnOutcome::Lost}},
        // The counts are the lost game's, not the new game's that follows.
        TurnResultCase{"AFourthFindOnTheFifteenthTryLost",
                       concat({{{5, 5}, {8, 8}, {1, 5}}, {kMisses.begin() + 3, kMisses.end()}}),
                       {10, 1},
                       {.col = 10,
                        .row = 1,
                        .mark = "TT",
                        .rowLetter = "A",
                        .nord = 0,
                        .sud = 4,
                        .est = 0,
                        .ouest = 4,
                        .tries = 15,
                        .found = 4,
                        .left = 1,
                        .outcome = TurnOutcome::Lost}},
        TurnResultCase{"TheFifthFindWon",
                       {{5, 2}, {8, 8}, {1, 5}, {10, 1}},
                       {5, 5},
                       {.col = 5,
                        .row = 5,
                        .mark = "TT",
                        .rowLetter = "E",
                        .nord = 2,
                        .sud = 1,
                        .est = 2,
                        .ouest = 1,
                        .tries = 5,
                        .found = 5,
                        .left = 0,
                        .outcome = TurnOutcome::Won}},
        TurnResultCase{
            "TheFifthFindOnTheFifteenthTryWon",
            concat({{{5, 2}, {8, 8}, {1, 5}, {10, 1}}, {kMisses.begin(), kMisses.begin() + 10}}),
            {5, 5},
            {.col = 5,
             .row = 5,
             .mark = "TT",
             .rowLetter = "E",
             .nord = 2,
             .sud = 1,
             .est = 2,
             .ouest = 1,
             .tries = 15,
             .found = 5,
             .left = 0,
             .outcome = TurnOutcome::Won}},
        // A won game goes on: every pick after the win is a try that congratulates again.
        TurnResultCase{"APickAfterTheWin",
                       cellsOf(kExamplePlacement),
                       {3, 7},
                       {.col = 3,
                        .row = 7,
                        .mark = "0",
                        .rowLetter = "G",
                        .nord = 4,
                        .sud = 1,
                        .est = 4,
                        .ouest = 1,
                        .tries = 6,
                        .found = 5,
                        .left = 0,
                        .outcome = TurnOutcome::Won}},
        // A lost game does not: the pick after the loss is the first of the next game.
        TurnResultCase{"APickAfterTheLoss",
                       concat({kMisses, {{3, 7}}}),
                       {5, 5},
                       {.col = 5,
                        .row = 5,
                        .mark = "TT",
                        .rowLetter = "E",
                        .nord = 2,
                        .sud = 2,
                        .est = 2,
                        .ouest = 2,
                        .tries = 1,
                        .found = 1,
                        .left = 4,
                        .outcome = TurnOutcome::None}}),
    CaseName());

} // namespace testing
} // namespace quorvale

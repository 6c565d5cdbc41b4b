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

// Misses of the example placement: row 1 but (10, 1), then row 2 but (5, 2).
const std::vector<Cell> kMisses = missCells(kExamplePlacement, 14);

} // namespace

struct TurnResultCase {
    std::string name;
    std::vector<Cell> before; // the turns of the game before the one looked at
    TurnResult expected;      // of the turn on (expected.col, expected.row)
};

class TurnReport : public GameFixture, public ::testing::WithParamInterface<TurnResultCase> {};

TEST_P(TurnReport, TellsWhatTheTurnDid) {
    const TurnResultCase& c = GetParam();
    random.queuePlacement(pairsOf(kNextPlacement)); // the next game's, should one be lost
    playAll(c.before);

    bool canSelect = false;
    const TurnResult result = form.StringGrid1SelectCell(c.expected.col, c.expected.row, canSelect);

    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(canSelect);
}

using enum TurnOutcome;

// Example placement: (5, 2), (8, 8), (1, 5), (10, 1), (5, 5); the next game's: (5, 5), (2, 9),
// (9, 3), (4, 4), (7, 10). Each result reads: column, row, mark, row letter; treasures north,
// south, east, west; tries, found, left; outcome.
INSTANTIATE_TEST_SUITE_P(
    Turn, TurnReport,
    ::testing::Values(
        TurnResultCase{"AMiss", {}, {3, 7, "0", "G", 4, 1, 4, 1, 1, 0, 5, None}},
        TurnResultCase{"AFind", {{3, 7}}, {10, 1, "TT", "A", 0, 4, 0, 4, 2, 1, 4, None}},
        TurnResultCase{"TheSameTreasureAgainIsNoNewFind",
                       {{10, 1}},
                       {10, 1, "TT", "A", 0, 4, 0, 4, 2, 1, 4, None}},
        TurnResultCase{
            "TheFifteenthTryLost", kMisses, {3, 7, "0", "G", 4, 1, 4, 1, 15, 0, 5, Lost}},
        // The counts are the lost game's, not those of the new game that follows.
        TurnResultCase{"AFourthFindOnTheFifteenthTryLost",
                       concat({{{5, 5}, {8, 8}, {1, 5}}, {kMisses.begin() + 3, kMisses.end()}}),
                       {10, 1, "TT", "A", 0, 4, 0, 4, 15, 4, 1, Lost}},
        TurnResultCase{"TheFifthFindWon",
                       {{5, 2}, {8, 8}, {1, 5}, {10, 1}},
                       {5, 5, "TT", "E", 2, 1, 2, 1, 5, 5, 0, Won}},
        TurnResultCase{
            "TheFifthFindOnTheFifteenthTryWon",
            concat({{{5, 2}, {8, 8}, {1, 5}, {10, 1}}, {kMisses.begin(), kMisses.begin() + 10}}),
            {5, 5, "TT", "E", 2, 1, 2, 1, 15, 5, 0, Won}},
        // A won game goes on: every pick after the win is a try that congratulates again.
        TurnResultCase{"APickAfterTheWin",
                       cellsOf(kExamplePlacement),
                       {3, 7, "0", "G", 4, 1, 4, 1, 6, 5, 0, Won}},
        // A lost game does not: the pick after the loss is the first of the next game.
        TurnResultCase{"APickAfterTheLoss",
                       concat({kMisses, {{3, 7}}}),
                       {5, 5, "TT", "E", 2, 2, 2, 2, 1, 1, 4, None}}),
    CaseName());

} // namespace testing
} // namespace quorvale

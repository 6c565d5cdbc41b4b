// turn_test.cpp: one turn after another, the loss on the fifteenth try, the win and what follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorvale::testing {

const std::vector<Cell> kMisses = missCells(kExamplePlacement, 14);

struct FirstTurnCase {
    std::string name;
    Cell cell;
    std::string mark;
    std::vector<std::string> line;
    std::string found, left;
};

class FirstTurn : public GameFixture, public ::testing::WithParamInterface<FirstTurnCase> {};

TEST_P(FirstTurn, MarksTheCellWritesLineOneAndTheCounts) {
    const FirstTurnCase& c = GetParam();
    play(c.cell);

    FakeGrid board = freshBoard();
    board.SetCell(c.cell.col, c.cell.row, c.mark);
    EXPECT_TRUE(sameCells(form.board, board));
    EXPECT_EQ(form.history.line(1), c.line);
    EXPECT_TRUE(sameCells(form.history, historyAfter({c.cell}))) << "only line 1 is written";
    expectLabels(c.found, c.left);
    EXPECT_EQ(form.state().nbEssais, 1);
    EXPECT_EQ(form.state().ligneHisto, 1);
    EXPECT_EQ(form.state().colonne, c.cell.col);
    EXPECT_EQ(form.state().ligne, c.cell.row);
    EXPECT_TRUE(form.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Turn, FirstTurn,
    ::testing::Values(
        FirstTurnCase{"MissAtG3", {3, 7}, "0", {"G", "3", "4", "1", "4", "1"}, "0", "5"},
        FirstTurnCase{"HitAtA10", {10, 1}, "TT", {"A", "10", "0", "4", "0", "4"}, "1", "4"}),
    CaseName());

using Turn = GameFixture;

// The history's letter for each row is the one the board shows beside that row.
TEST_F(Turn, WritesTheRowLetterOfTheBoard) {
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(::testing::Message() << "row " << row);
        play({2, row});
        EXPECT_EQ(form.history.Cell(1, row), std::string(1, "ABCDEFGHIJ"[row - 1]));
        EXPECT_EQ(form.history.Cell(1, row), form.board.Cell(0, row));
    }
}

struct RepeatCase {
    std::string name;
    std::vector<Cell> turns; // the last one repeats an earlier selection
    std::string found, left;
};

class RepeatedSelection : public GameFixture, public ::testing::WithParamInterface<RepeatCase> {};

// Selecting a cell again is a try with its own history line; a treasure scores only once.
TEST_P(RepeatedSelection, IsANewTryAndLineButNoSecondFind) {
    const RepeatCase& c = GetParam();
    playAll(c.turns);

    const int tries = static_cast<int>(c.turns.size());
    EXPECT_EQ(form.state().nbEssais, tries);
    EXPECT_EQ(form.state().ligneHisto, tries);
    EXPECT_TRUE(sameCells(form.board, boardAfter(c.turns)));
    EXPECT_TRUE(sameCells(form.history, historyAfter(c.turns)));
    expectLabels(c.found, c.left);
    EXPECT_TRUE(form.messages.shown.empty()) << "a repeated find must not complete a win";
}

INSTANTIATE_TEST_SUITE_P(
    Turn, RepeatedSelection,
    ::testing::Values(
        RepeatCase{"MissAgain", {{3, 7}, {3, 7}}, "0", "5"},
        RepeatCase{"HitAgain", {{5, 5}, {5, 5}}, "1", "4"},
        RepeatCase{"HitAgainAfterOtherTurns", {{5, 5}, {3, 7}, {5, 5}}, "1", "4"},
        RepeatCase{"FourFindsThenOneAgain", {{5, 2}, {8, 8}, {1, 5}, {10, 1}, {10, 1}}, "4", "1"}),
    CaseName());

struct LossCase {
    std::string name;
    std::vector<Cell> turns;           // fifteen tries, fewer than five finds
    std::string foundShown, leftShown; // the labels while the message is up
};

class FifteenthTry : public GameFixture, public ::testing::WithParamInterface<LossCase> {};

// The loss message comes up over the fifteenth mark and line, with the labels of the turn
// before; once dismissed, a new game is in force and the next turn is its first.
TEST_P(FifteenthTry, ShowsTheLossOverTheLastTurnThenStartsANewGame) {
    const LossCase& c = GetParam();
    ASSERT_EQ(c.turns.size(), 15u);
    random.queuePlacement(pairsOf(kNextPlacement));

    playAll(c.turns);

    ASSERT_EQ(form.messages.shown.size(), 1u);
    const FakeMessages::Shown& shown = form.messages.shown[0];
    EXPECT_EQ(shown.text, "Echec, nombre de coût max atteint");
    EXPECT_TRUE(sameCells(shown.board, boardAfter(c.turns))) << "the board under the message";
    EXPECT_TRUE(sameCells(shown.history, historyAfter(c.turns))) << "the history under the message";
    EXPECT_EQ(shown.found, c.foundShown);
    EXPECT_EQ(shown.left, c.leftShown);

    expectFreshGame(kNextPlacement, "after the loss");

    // (5, 5) lies in both placements: a find of the lost game must not carry over.
    play({5, 5});
    EXPECT_EQ(form.state().nbEssais, 1);
    EXPECT_EQ(form.state().ligneHisto, 1);
    EXPECT_TRUE(sameCells(form.history, historyAfter({{5, 5}}, kNextPlacement)));
    expectLabels("1", "4");
    EXPECT_EQ(form.messages.shown.size(), 1u) << "the next turn shows no message";
}

INSTANTIATE_TEST_SUITE_P(
    Turn, FifteenthTry,
    ::testing::Values(
        LossCase{"FifteenMisses", concat({kMisses, {{3, 7}}}), "0", "5"},
        LossCase{"TwoFindsThenAMiss",
                 concat({{{5, 5}, {8, 8}}, {kMisses.begin() + 2, kMisses.end()}, {{3, 7}}}), "2",
                 "3"},
        LossCase{
            "FourthFindOnTheFifteenth",
            concat({{{5, 5}, {8, 8}, {1, 5}}, {kMisses.begin() + 3, kMisses.end()}, {{10, 1}}}),
            "3", "2"}),
    CaseName());

struct WinCase {
    std::string name;
    std::vector<Cell> turns; // the last one is the fifth find
};

class FifthFind : public GameFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(FifthFind, WinsAndResetsNothing) {
    const WinCase& c = GetParam();
    playAll(c.turns);

    ASSERT_EQ(form.messages.shown.size(), 1u);
    EXPECT_EQ(form.messages.shown[0].text, "Félicitation, Vous avez gagné!!!!");
    EXPECT_EQ(form.messages.shown[0].found, "5") << "the labels are set before the message";
    EXPECT_EQ(form.messages.shown[0].left, "0");
    EXPECT_TRUE(sameCells(form.board, boardAfter(c.turns)));
    EXPECT_TRUE(sameCells(form.history, historyAfter(c.turns)));
    expectLabels("5", "0");
    EXPECT_EQ(form.state().nbTrouves, 5);
    EXPECT_EQ(form.state().nbEssais, c.turns.size());
    EXPECT_EQ(placementOf(form.state()), kExamplePlacement);
    EXPECT_EQ(random.reseeds, 1) << "no new game was started";
}

INSTANTIATE_TEST_SUITE_P(
    Turn, FifthFind,
    ::testing::Values(WinCase{"OnTheFifthTry", cellsOf(kExamplePlacement)},
                      WinCase{"OnTheFifteenthTry", concat({{{5, 2}, {8, 8}, {1, 5}, {10, 1}},
                                                           {kMisses.begin(), kMisses.begin() + 10},
                                                           {{5, 5}}})},
                      WinCase{"OnTheFifteenthTryAfterRepeatedFinds",
                              concat({{{5, 2}, {5, 2}, {8, 8}, {1, 5}, {8, 8}, {10, 1}},
                                      {kMisses.begin(), kMisses.begin() + 8},
                                      {{5, 5}}})}),
    CaseName());

// After a win the tries go on: the 8-bit try count wraps and passes 15 again with no loss,
// and lines past the fifteenth leave the history as it was.
TEST_F(Turn, HundredsOfTurnsAfterAWinNeverLose) {
    const std::vector<Cell> cells = allPlayingCells();
    std::vector<Cell> turns = cellsOf(kExamplePlacement);
    while (turns.size() < 15) {
        turns.push_back(cells[turns.size()]);
    }
    playAll(turns);
    ASSERT_EQ(form.state().nbTrouves, 5);
    const FakeGrid fullHistory = form.history;

    constexpr int kTurnsAfter = 600;
    for (int n = 0; n < kTurnsAfter; ++n) {
        const Cell cell = cells[n % cells.size()];
        play(cell);
        ASSERT_EQ(form.found.Text(), "5")
            << "turn " << n << " after line 15, on " << describe(cell);
        ASSERT_EQ(form.left.Text(), "0") << "turn " << n << " after line 15, on " << describe(cell);
    }

    for (const auto& shown : form.messages.shown) {
        ASSERT_EQ(shown.text, "Félicitation, Vous avez gagné!!!!") << "a loss after a win";
    }
    // The fifth find and each of the 10 + 600 turns after it.
    EXPECT_EQ(form.messages.shown.size(), 1u + 10u + kTurnsAfter) << "every turn congratulates";
    EXPECT_EQ(form.state().nbEssais, (15 + kTurnsAfter) % 256) << "the try count wraps at 256";
    EXPECT_EQ(form.state().ligneHisto, 15 + kTurnsAfter);
    EXPECT_TRUE(sameCells(form.history, fullHistory)) << "lines past 15 must not show";
    EXPECT_TRUE(sameCells(form.board, boardAfter(cells)));
    EXPECT_EQ(form.board.outsideWrites, 0);
    EXPECT_EQ(placementOf(form.state()), kExamplePlacement) << "no new game was started";
}

} // namespace quorvale::testing

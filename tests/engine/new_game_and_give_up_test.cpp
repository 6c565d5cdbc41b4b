// new_game_and_give_up_test.cpp: the two game commands, new game and giving up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace quorvale::testing {

struct GiveUpCase {
    std::string name;
    std::vector<Cell> turns; // played before giving up
    int giveUps;
};

class GivingUp : public GameFixture, public ::testing::WithParamInterface<GiveUpCase> {};

// Giving up marks the five treasure cells and nothing else: the turns' marks stay, and the
// history, the labels and the counters are as they were.
TEST_P(GivingUp, RevealsTheTreasuresAndChangesNothingElse) {
    const GiveUpCase& c = GetParam();
    playAll(c.turns);
    const FakeGrid history = form.history;
    const std::string found = form.found.Text();
    const std::string left = form.left.Text();
    const GameState state = form.state();

    for (int n = 0; n < c.giveUps; ++n) {
        form.Button2Click();
    }

    model::Game game = model::gameOfTurns(kExamplePlacement, c.turns);
    game.moves.insert(game.moves.end(), c.giveUps, model::Move::giveUp());
    EXPECT_TRUE(sameCells(form.board, boardOf(game)));
    EXPECT_TRUE(sameCells(form.history, history));
    expectLabels(found, left);
    EXPECT_EQ(form.state().nbTrouves, state.nbTrouves);
    EXPECT_EQ(form.state().nbEssais, state.nbEssais);
    EXPECT_EQ(form.state().ligneHisto, state.ligneHisto);
    EXPECT_EQ(form.state().trouve, state.trouve) << "revealed treasures are not found";
    EXPECT_TRUE(form.messages.shown.empty());
    EXPECT_EQ(random.reseeds, 1) << "giving up starts no new game";
}

INSTANTIATE_TEST_SUITE_P(
    GiveUp, GivingUp,
    ::testing::Values(GiveUpCase{"BeforeAnyTurn", {}, 1}, GiveUpCase{"TwiceBeforeAnyTurn", {}, 2},
                      GiveUpCase{"AfterFindsAndMisses", {{5, 5}, {3, 7}, {8, 8}, {4, 4}}, 1},
                      GiveUpCase{"TwiceAfterFindsAndMisses", {{5, 5}, {3, 7}, {8, 8}, {4, 4}}, 2}),
    CaseName());

using GiveUp = GameFixture;

// The game goes on after giving up: a revealed treasure, once selected, is a find, once.
TEST_F(GiveUp, SelectingARevealedTreasureFindsItOnce) {
    playAll({{5, 5}, {3, 7}});
    form.Button2Click();

    play({1, 5});
    expectLabels("2", "3");
    play({1, 5});
    expectLabels("2", "3");
    play({5, 5});
    expectLabels("2", "3");

    EXPECT_EQ(form.state().nbEssais, 5);
    EXPECT_EQ(form.board.Cell(1, 5), "TT");
    EXPECT_EQ(form.history.line(4), form.history.line(3));
}

struct NewGameCase {
    std::string name;
    std::vector<Cell> turns; // played before the new game
    bool giveUp;             // whether the player gave up before the new game
};

class NewGame : public GameFixture, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGame, EmptiesTheGridsAndStartsOverWithANewPlacement) {
    const NewGameCase& c = GetParam();
    playAll(c.turns);
    if (c.giveUp) {
        form.Button2Click();
    }
    const auto messagesBefore = form.messages.shown.size();
    random.queuePlacement(pairsOf(kNextPlacement));

    form.Button1Click();

    expectFreshGame(kNextPlacement, "after the new game");
    EXPECT_EQ(form.messages.shown.size(), messagesBefore) << "a new game shows no message";
    const Cell last = c.turns.empty() ? Cell{0, 0} : c.turns.back();
    EXPECT_EQ((Cell{form.state().colonne, form.state().ligne}), last)
        << "a new game leaves the last selection as it was";

    // (5, 5) lies in both placements: a find of the game before must not carry over.
    play({5, 5});
    EXPECT_TRUE(sameCells(form.history, historyAfter({{5, 5}}, kNextPlacement)));
    expectLabels("1", "4");
}

INSTANTIATE_TEST_SUITE_P(
    NewGame, NewGame,
    ::testing::Values(NewGameCase{"BeforeAnyTurn", {}, false},
                      NewGameCase{"MidGame", {{5, 5}, {3, 7}, {8, 8}, {3, 7}}, false},
                      NewGameCase{"AfterGivingUp", {{5, 5}, {3, 7}}, true},
                      NewGameCase{"AfterAWin", cellsOf(kExamplePlacement), false}),
    CaseName());

} // namespace quorvale::testing

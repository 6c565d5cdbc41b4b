// form_create_test.cpp: what the window's first set-up leaves on the grids, labels and state.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"

namespace quorvale::testing {

// Runs the first set-up once on a form wired to fakes and compares what it leaves with grids built
// here by hand. The placement is queued before FormCreate, which draws it. Whole grids are
// compared, so a stray text in any cell fails the test as a missing header does.
TEST(FormCreate, WritesHeadersCountsAndTheFirstPlacement) {
    ScriptedRandom random;
    random.queuePlacement(pairsOf(kExamplePlacement));
    FakeForm form(random);

    form.FormCreate();

    FakeGrid board(11, 11);
    for (int n = 1; n <= 10; ++n) {
        board.SetCell(n, 0, std::to_string(n));
        // Row n takes the letter at n - 1: row 1 is "A", row 10 is "J".
        board.SetCell(0, n, std::string(1, "ABCDEFGHIJ"[n - 1]));
    }
    EXPECT_TRUE(sameCells(form.board, board)) << "headers only, (0,0) and playing cells empty";

    FakeGrid history(7, 16);
    for (int row = 1; row <= 15; ++row) {
        history.SetCell(0, row, std::to_string(row));
    }
    const char* headers[] = {"Ligne", "COL", "Nord", "SUD", "EST", "Oues"};
    for (int col = 1; col <= 6; ++col) {
        // Column 0 holds the line numbers, so the titles start at column 1.
        history.SetCell(col, 0, headers[col - 1]);
    }
    EXPECT_TRUE(sameCells(form.history, history)) << "headers only, (0,0) and lines empty";

    EXPECT_EQ(form.found.Text(), "0");
    EXPECT_EQ(form.left.Text(), "5");
    EXPECT_EQ(placementOf(form.state()), kExamplePlacement);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.remaining(), 0u) << "exactly one placement is drawn";
    EXPECT_EQ(form.state().nbTrouves, 0);
    EXPECT_EQ(form.state().nbEssais, 0);
    EXPECT_EQ(form.state().ligneHisto, 0);
    EXPECT_EQ(form.colourScheme1Checks, 1);
    EXPECT_TRUE(form.messages.shown.empty());
    EXPECT_EQ(form.board.outsideWrites + form.history.outsideWrites, 0);
}

} // namespace quorvale::testing

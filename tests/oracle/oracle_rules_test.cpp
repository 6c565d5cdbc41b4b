// oracle_rules_test.cpp: the oracle itself held to the rules' own worked examples.
#include <gtest/gtest.h>

#include <deque>

#include "oracle.h"

namespace quorvale::testing {
namespace {

using Placement = Oracle::Placement;

struct DrawCase {
    const char* name;
    std::vector<int> draws; // column, row, column, row ...
    Placement placement;
};

const DrawCase kDrawCases[] = {
    {"all_accepted", {5, 2, 8, 8, 1, 5, 10, 1, 5, 5}, {{{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}}}},
    // (0,4) and (6,0) are thrown away whole: the next column comes from the next pair.
    {"header_coordinates",
     {0, 4, 6, 0, 3, 3, 0, 0, 1, 2, 4, 5, 6, 7, 8, 9},
     {{{3, 3}, {1, 2}, {4, 5}, {6, 7}, {8, 9}}}},
    {"taken_cells",
     {2, 2, 2, 2, 3, 3, 2, 2, 3, 3, 4, 4, 5, 5, 4, 4, 6, 6},
     {{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}}},
    {"same_column_or_row_is_not_taken",
     {7, 7, 7, 8, 8, 7, 7, 9, 9, 7},
     {{{7, 7}, {7, 8}, {8, 7}, {7, 9}, {9, 7}}}},
};

class OracleDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(OracleDraws, ApplyTheRejectionRule) {
    std::deque<int> draws(GetParam().draws.begin(), GetParam().draws.end());
    const Placement placement = Oracle::placeFromDraws([&draws](int n) {
        EXPECT_EQ(n, 11) << "every draw spans the board's 11 columns or rows";
        const int value = draws.front();
        draws.pop_front();
        return value;
    });
    EXPECT_EQ(placement, GetParam().placement) << GetParam().name;
    EXPECT_TRUE(draws.empty()) << GetParam().name << ": " << draws.size() << " draws left over";
}

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, OracleDraws, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TurnCase {
    const char* name;
    Placement placement;
    int col;
    int row;
    const char* mark;
    std::vector<std::string> historyLine; // columns 1..6: letter, column, N, S, E, W
    const char* label1;
    const char* label4;
};

const Placement kWorked = {{{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}}};
const Placement kAwayFromEdges = {{{2, 2}, {3, 4}, {6, 6}, {9, 3}, {4, 10}}};

const TurnCase kTurnCases[] = {
    {"worked_counts_on_a_treasure", kWorked, 5, 5, "TT", {"E", "5", "2", "1", "2", "1"}, "1", "4"},
    {"corner_miss", kAwayFromEdges, 1, 1, "0", {"A", "1", "0", "5", "5", "0"}, "0", "5"},
    {"miss_at_G3", kWorked, 3, 7, "0", {"G", "3", "4", "1", "4", "1"}, "0", "5"},
    {"hit_at_A10", kWorked, 10, 1, "TT", {"A", "10", "0", "4", "0", "4"}, "1", "4"},
};

class OracleTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(OracleTurn, FirstTurnOfAGame) {
    const TurnCase& c = GetParam();
    Oracle oracle;
    oracle.firstSetUp();
    oracle.setPlacement(c.placement);
    oracle.turn(c.col, c.row);

    EXPECT_EQ(oracle.boardCell(c.col, c.row), c.mark) << c.name;
    std::vector<std::string> line;
    for (int col = 1; col < Oracle::kHistoryCols; ++col) {
        line.push_back(oracle.historyCell(col, 1));
    }
    EXPECT_EQ(line, c.historyLine) << c.name;
    EXPECT_EQ(oracle.label1(), c.label1) << c.name;
    EXPECT_EQ(oracle.label4(), c.label4) << c.name;
    EXPECT_EQ(oracle.tries(), 1) << c.name;
    EXPECT_EQ(oracle.historyLine(), 1) << c.name;
    EXPECT_TRUE(oracle.messages().empty()) << c.name;
}

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, OracleTurn, ::testing::ValuesIn(kTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

Oracle startedOn(const Placement& placement) {
    Oracle oracle;
    oracle.firstSetUp();
    oracle.setPlacement(placement);
    return oracle;
}

void missTimes(Oracle& oracle, int times) {
    for (int i = 0; i < times; ++i) {
        oracle.turn(7, 3); // no treasure of kWorked there
    }
}

TEST(OracleGame, LostOnTheFifteenthTryWithTheMarkStillShown) {
    Oracle oracle = startedOn(kWorked);
    oracle.turn(5, 5);
    missTimes(oracle, 13);
    EXPECT_TRUE(oracle.messages().empty()) << "fourteen tries lose nothing";
    missTimes(oracle, 1);

    ASSERT_EQ(oracle.messages().size(), 1u);
    const Oracle::Message& loss = oracle.messages()[0];
    EXPECT_EQ(loss.text, "Echec, nombre de coût max atteint");
    EXPECT_EQ(loss.board[7][3], "0") << "the fifteenth mark is up behind the message";
    EXPECT_EQ(loss.board[5][5], "TT");
    EXPECT_EQ(loss.history[1][15], "C") << "so is the fifteenth history line";
    EXPECT_EQ(loss.label1, "1") << "the labels still show the lost game";

    EXPECT_EQ(oracle.boardCell(5, 5), "") << "after the message, a new game";
    EXPECT_EQ(oracle.historyCell(1, 15), "");
    EXPECT_EQ(oracle.historyCell(0, 15), "15");
    EXPECT_EQ(oracle.label1(), "0");
    EXPECT_EQ(oracle.label4(), "5");
    EXPECT_EQ(oracle.tries(), 0);
    EXPECT_EQ(oracle.finds(), 0);
    EXPECT_EQ(oracle.historyLine(), 0);
    EXPECT_EQ(oracle.placementsDrawn(), 2);
}

TEST(OracleGame, FifthHitOnTheFifteenthTryWins) {
    Oracle oracle = startedOn(kWorked);
    missTimes(oracle, 10);
    for (const auto& treasure : kWorked) {
        oracle.turn(treasure.col, treasure.row);
    }
    ASSERT_EQ(oracle.messages().size(), 1u);
    EXPECT_EQ(oracle.messages()[0].text, "Félicitation, Vous avez gagné!!!!");
    EXPECT_EQ(oracle.messages()[0].label4, "0") << "the labels are set before the message";
    EXPECT_EQ(oracle.tries(), 15) << "a win resets nothing";
    EXPECT_EQ(oracle.label1(), "5");

    oracle.clearMessages();
    oracle.turn(1, 1);
    EXPECT_EQ(oracle.historyLine(), 16);
    EXPECT_EQ(oracle.historyCell(1, 15), "E") << "line 15 keeps the winning hit";
    ASSERT_EQ(oracle.messages().size(), 1u) << "every turn after a win congratulates again";
    EXPECT_EQ(oracle.label4(), "0");
}

TEST(OracleGame, ATreasureScoresOnceAndGivingUpFindsNothing) {
    Oracle oracle = startedOn(kWorked);
    oracle.giveUp();
    EXPECT_EQ(oracle.boardCell(8, 8), "TT");
    EXPECT_EQ(oracle.finds(), 0) << "revealed treasures are not found";
    oracle.turn(8, 8);
    oracle.turn(8, 8);
    EXPECT_EQ(oracle.finds(), 1) << "the second selection of a found treasure is only a try";
    EXPECT_EQ(oracle.tries(), 2);
    EXPECT_EQ(oracle.historyCell(2, 2), "8") << "with its own history line";
    EXPECT_EQ(oracle.label4(), "4");
}

} // namespace
} // namespace quorvale::testing

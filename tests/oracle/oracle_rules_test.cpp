// oracle_rules_test.cpp: the rules model and the oracle held to the rules' own worked examples.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "oracle.h"
#include "rules_model.h"

namespace quorvale::testing {
namespace {

using model::Cell;
using model::Game;
using model::Move;
using model::Placement;

// Treasures at (column, row) (5,2), (8,8), (1,5), (10,1), (5,5): the rules' worked example.
const Placement kWorked = {{{5, 2}, {8, 8}, {1, 5}, {10, 1}, {5, 5}}};
// No treasure in row 1 or column 1, nor in row 10 or column 10 but (4,10).
const Placement kAwayFromEdges = {{{2, 2}, {3, 4}, {6, 6}, {9, 3}, {4, 10}}};
// On kWorked this cell gives the line C, 7, 2, 3, 2, 3: rows 2 and 1 lie north, rows 8, 5, 5
// south, columns 8 and 10 east, columns 5, 1, 5 west. kAwayFromEdges has no treasure here either,
// so the cell is a miss on both placements.
const Cell kMiss = {7, 3}; // no treasure of kWorked there

// Shared body of the PrintTo overloads below. GoogleTest finds PrintTo by argument-dependent
// lookup, so a failing case is reported by its name instead of as raw bytes.
template <typename Case> void printName(const Case& c, std::ostream* out) {
    *out << c.name;
}
// Name generator handed to INSTANTIATE_TEST_SUITE_P. GoogleTest needs the names within a suite to
// be unique and made of letters, digits and underscores, so a new case must keep to that.
const auto caseName = [](const auto& info) { return std::string(info.param.name); };

// The count must not be negative: the cast to an unsigned size would turn it into a huge length.
std::vector<Cell> repeated(Cell cell, int times) {
    return std::vector<Cell>(static_cast<std::size_t>(times), cell);
}

// Joins the parts in the order given and keeps duplicates, since a repeated cell is a turn of its
// own and counts as a try.
std::vector<Cell> concat(std::initializer_list<std::vector<Cell>> parts) {
    std::vector<Cell> cells;
    for (const auto& part : parts) {
        cells.insert(cells.end(), part.begin(), part.end());
    }
    return cells;
}

// Starts at column 1 because column 0 holds the line number, which is there whether or not a turn
// filled the line. The six texts left have the same layout as model::historyLine, so the two
// compare directly.
model::HistoryLine lineOf(const model::History& history, int line) {
    model::HistoryLine texts;
    for (int col = 1; col < model::kHistoryCols; ++col) {
        texts.push_back(history[col][line]);
    }
    return texts;
}

// --- the placement ---

struct DrawCase {
    // Becomes the last part of the test's name through caseName.
    const char* name;
    std::vector<int> draws; // column, row, column, row ...
    Placement placement;
};
void PrintTo(const DrawCase& c, std::ostream* out) {
    printName(c, out);
}

// Each list ends with the pair that fills the fifth place. In taken_cells nine pairs are drawn and
// four are repeats, which leaves five; in header_coordinates eight pairs are drawn and three have
// a zero in them. The last case shows that a pair is refused for an equal cell, not for a shared
// column or row.
const DrawCase kDrawCases[] = {
    {"all_accepted", {5, 2, 8, 8, 1, 5, 10, 1, 5, 5}, kWorked},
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

class ModelDraws : public ::testing::TestWithParam<DrawCase> {};

// Feeds scripted draws to the model and checks both the result and how many draws it used.
TEST_P(ModelDraws, ApplyTheRejectionRule) {
    // A copy, because the parameter is const and the draws are used up from the front.
    std::deque<int> draws(GetParam().draws.begin(), GetParam().draws.end());
    // Captured by reference, so the deque checked after the call is the one the model drew from,
    // even though the callback is wrapped in a std::function. The list has to cover every draw
    // made, as front() needs a non-empty deque.
    const Placement placement = model::placeFromDraws([&draws](int n) {
        EXPECT_EQ(n, 11) << "every draw spans the board's 11 columns or rows";
        const int value = draws.front();
        draws.pop_front();
        return value;
    });
    EXPECT_EQ(placement, GetParam().placement);
    // Leftovers would mean that the model stopped early or drew one value where it should draw a
    // pair.
    EXPECT_TRUE(draws.empty()) << draws.size() << " draws left over";
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelDraws, ::testing::ValuesIn(kDrawCases), caseName);

// --- the counts and the history line of one turn ---

struct LineCase {
    // The counts appear twice in a case, as numbers and as text, so a wrong count can be told
    // apart from a line that puts right counts in the wrong order.
    const char* name;
    Placement placement;
    Cell cell;
    model::Counts counts;
    model::HistoryLine line; // letter, column, N, S, E, W
};
void PrintTo(const LineCase& c, std::ostream* out) {
    printName(c, out);
}

// For the cell (5,5), rows 2 and 1 are north and row 8 south, while columns 8 and 10 are east and
// column 1 west. The two treasures in row 5 count neither north nor south, so those two add up to
// 3, not 5. Case names such as G3 give the row's letter first: G3 is the cell (3,7).
const LineCase kLineCases[] = {
    // A treasure on the selected cell counts in none of the four.
    {"worked_example_at_5_5", kWorked, {5, 5}, {2, 1, 2, 1}, {"E", "5", "2", "1", "2", "1"}},
    {"corner_clear_of_its_row_and_column",
     kAwayFromEdges,
     {1, 1},
     {0, 5, 5, 0},
     {"A", "1", "0", "5", "5", "0"}},
    {"miss_at_G3", kWorked, {3, 7}, {4, 1, 4, 1}, {"G", "3", "4", "1", "4", "1"}},
    {"hit_at_A10", kWorked, {10, 1}, {0, 4, 0, 4}, {"A", "10", "0", "4", "0", "4"}},
    {"all_in_the_selected_row",
     {{{1, 4}, {3, 4}, {5, 4}, {8, 4}, {10, 4}}},
     {5, 4},
     {0, 0, 2, 2},
     {"D", "5", "0", "0", "2", "2"}},
    // Cells the board never selects still get their counts, and a letter only on rows 1..10.
    {"header_column", kWorked, {0, 5}, {2, 1, 5, 0}, {"E", "0", "2", "1", "5", "0"}},
    {"column_past_256", kWorked, {261, 5}, {2, 1, 0, 5}, {"E", "261", "2", "1", "0", "5"}},
    {"row_far_below", kWorked, {3, 300}, {5, 0, 4, 1}, {"", "3", "5", "0", "4", "1"}},
    {"row_above", kWorked, {3, -1}, {0, 5, 4, 1}, {"", "3", "0", "5", "4", "1"}},
};

class ModelLine : public ::testing::TestWithParam<LineCase> {};

// The four counts are checked one by one so that a failure names its direction. The line is then
// checked as a whole, from a call that works out the counts again for itself.
TEST_P(ModelLine, CountsTheHalfPlanesAndWritesTheLine) {
    const LineCase& c = GetParam();
    const model::Counts counts = model::directionCounts(c.placement, c.cell);
    EXPECT_EQ(counts.nord, c.counts.nord);
    EXPECT_EQ(counts.sud, c.counts.sud);
    EXPECT_EQ(counts.est, c.counts.est);
    EXPECT_EQ(counts.ouest, c.counts.ouest);
    EXPECT_EQ(model::historyLine(c.placement, c.cell), c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelLine, ::testing::ValuesIn(kLineCases), caseName);

// --- the board ---

struct BoardCase {
    // A case lists just the cells that change; the test compares the whole board, so a mark
    // anywhere else fails too.
    const char* name;
    std::vector<Move> moves; // on kWorked
    // Every cell that differs from the first set-up's board, with its text.
    std::vector<std::pair<Cell, std::string>> changed;
    // Distinct treasures selected by turns, which can be fewer than the "TT" cells when the player
    // gave up.
    int finds;
};
void PrintTo(const BoardCase& c, std::ostream* out) {
    printName(c, out);
}

// What giving up adds to the first board of kWorked: one "TT" for each of its five treasures.
const std::vector<std::pair<Cell, std::string>> kRevealed = {
    {{5, 2}, "TT"}, {{8, 8}, "TT"}, {{1, 5}, "TT"}, {{10, 1}, "TT"}, {{5, 5}, "TT"}};

// Works on a copy, so kRevealed stays as it is for the other cases. The order of the pairs has no
// effect, since the test writes each to its own cell.
std::vector<std::pair<Cell, std::string>> revealedAnd(std::pair<Cell, std::string> extra) {
    auto cells = kRevealed;
    cells.push_back(extra);
    return cells;
}

// In a_revealed_treasure_selected, (5,5) is found before giving up and (8,8) after it, and the
// second turn on (8,8) adds nothing, hence 2. In turns_off_the_grid, 261 is 256 + 5: a coordinate
// cut to 8 bits would mark (5,5), and the case would fail.
const BoardCase kBoardCases[] = {
    {"no_move", {}, {}, 0},
    {"first_turn_miss_at_G3", {Move::turn({3, 7})}, {{{3, 7}, "0"}}, 0},
    {"first_turn_hit_at_A10", {Move::turn({10, 1})}, {{{10, 1}, "TT"}}, 1},
    {"miss_again_is_still_a_miss", {Move::turn({3, 7}), Move::turn({3, 7})}, {{{3, 7}, "0"}}, 0},
    {"hit_again_is_one_find", {Move::turn({5, 5}), Move::turn({5, 5})}, {{{5, 5}, "TT"}}, 1},
    {"giving_up_before_any_turn_marks_the_five", {Move::giveUp()}, kRevealed, 0},
    {"giving_up_twice_marks_the_same_five", {Move::giveUp(), Move::giveUp()}, kRevealed, 0},
    // Giving up writes only on treasures: it leaves a miss as it is, whichever came first.
    {"giving_up_after_a_miss", {Move::turn({3, 7}), Move::giveUp()}, revealedAnd({{3, 7}, "0"}), 0},
    {"a_miss_after_giving_up", {Move::giveUp(), Move::turn({3, 7})}, revealedAnd({{3, 7}, "0"}), 0},
    // A revealed treasure is no find until a turn selects it, and then one.
    {"a_revealed_treasure_selected",
     {Move::turn({5, 5}), Move::giveUp(), Move::turn({8, 8}), Move::turn({8, 8})},
     kRevealed,
     2},
    // The board lets nobody select a header cell; were one selected, it would read "0".
    {"turn_on_a_header_cell", {Move::turn({0, 5})}, {{{0, 5}, "0"}}, 0},
    {"turn_on_the_corner", {Move::turn({0, 0})}, {{{0, 0}, "0"}}, 0},
    {"turns_off_the_grid",
     {Move::turn({11, 3}), Move::turn({261, 5}), Move::turn({5, 261})},
     {},
     0},
};

class ModelBoard : public ::testing::TestWithParam<BoardCase> {};

// Compares all 121 cells with a board built here by hand rather than by freshBoard, so the default
// starting board of expectedBoard is checked as well.
TEST_P(ModelBoard, ShowsTheMarksOfTheGame) {
    const BoardCase& c = GetParam();
    const Game game{kWorked, c.moves};

    model::Board expected;
    // One pass fills both headers: n = 3 writes "3" above column 3 and "C" beside row 3. The
    // corner and the playing cells keep their empty strings.
    for (int n = 1; n <= 10; ++n) {
        expected[n][0] = std::to_string(n);
        expected[0][n] = std::string(1, "ABCDEFGHIJ"[n - 1]);
    }
    // Comes after the headers, because a case may overwrite one: a turn on (0,5) replaces "E" with
    // "0".
    for (const auto& [cell, text] : c.changed) {
        expected[cell.col][cell.row] = text;
    }
    const model::Board board = model::expectedBoard(game);
    for (int col = 0; col < model::kBoardCols; ++col) {
        for (int row = 0; row < model::kBoardRows; ++row) {
            EXPECT_EQ(board[col][row], expected[col][row]) << "cell " << Cell{col, row};
        }
    }
    EXPECT_EQ(model::findsOf(game), c.finds);
    // No case here reaches fifteen tries or five finds, so none may bring up a message.
    EXPECT_TRUE(model::expectedMessages(game).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelBoard, ::testing::ValuesIn(kBoardCases), caseName);

// The first game leaves three kinds of mark: a "0" on the header at (0,5), a miss at (3,7) and the
// revealed treasures. The new game must clear the last two and keep the first.
TEST(ModelBoard, ANewGameEmptiesThePlayingCellsAndKeepsTheHeadersAsShown) {
    const Game game{kWorked, {Move::turn({0, 5}), Move::turn({3, 7}), Move::giveUp()}};
    const model::Board next = model::boardForNewGame(model::expectedBoard(game));
    EXPECT_EQ(next[0][5], "0") << "nothing ever writes the header back";
    EXPECT_EQ(next[0][4], "D");
    EXPECT_EQ(next[10][0], "10");
    EXPECT_EQ(next[3][7], "");
    EXPECT_EQ(next[5][5], "");
    // A game without moves shows the board it began on, so the "0" carries over into the next
    // game.
    EXPECT_EQ(model::expectedBoard(Game{kAwayFromEdges, {}}, next)[0][5], "0");
}

// --- the history and the counts ---

TEST(ModelHistory, FirstSetUpShowsTheHeadersAndLineNumbersOnly) {
    const model::History history = model::expectedHistory(Game{kWorked, {}});
    const char* headers[] = {"", "Ligne", "COL", "Nord", "SUD", "EST", "Oues"};
    // Includes column 0, whose header is an empty text.
    for (int col = 0; col < model::kHistoryCols; ++col) {
        EXPECT_EQ(history[col][0], headers[col]);
    }
    // Line numbers are there from the start; the six cells beside them stay empty until a turn
    // fills them.
    for (int row = 1; row < model::kHistoryRows; ++row) {
        EXPECT_EQ(history[0][row], std::to_string(row));
        EXPECT_EQ(lineOf(history, row), model::HistoryLine(6, "")) << "line " << row;
    }
}

TEST(ModelHistory, LineIHoldsTheIthTurnAndNothingPastTheFifteenth) {
    // Won on the fifth try, then ten misses at (7,3), then (3,7) as the sixteenth turn.
    Game game = model::gameOfTurns(
        kWorked, concat({{kWorked.begin(), kWorked.end()}, repeated(kMiss, 10), {{3, 7}}}));
    game.moves.insert(game.moves.begin() + 2, Move::giveUp()); // gives no line
    const model::History history = model::expectedHistory(game);

    EXPECT_EQ(lineOf(history, 1), (model::HistoryLine{"B", "5", "1", "3", "2", "1"}));
    EXPECT_EQ(lineOf(history, 3), (model::HistoryLine{"E", "1", "2", "1", "4", "0"}));
    EXPECT_EQ(lineOf(history, 5), (model::HistoryLine{"E", "5", "2", "1", "2", "1"}));
    EXPECT_EQ(lineOf(history, 15), (model::HistoryLine{"C", "7", "2", "3", "2", "3"}))
        << "the fifteenth turn, not the sixteenth at (3,7)";
    EXPECT_EQ(history[0][15], "15");
    // The tries go on past the fifteen lines: 5 + 10 + 1 turns make 16.
    EXPECT_EQ(model::triesOf(game), 16);
    EXPECT_EQ(model::turnsOf(game).size(), 16u);
}

struct GameEndCase {
    // Tries and finds are listed apart from the outcome because neither alone settles it: fifteen
    // tries can be a loss or a win.
    const char* name;
    std::vector<Cell> turns; // on kWorked
    // The count as the game keeps it, modulo 256, not the number of turns.
    int tries;
    int finds;
    bool lost;
    bool won;
    const char* found; // Label1 and Label4 after the turns (before any reset)
    const char* left;
};
void PrintTo(const GameEndCase& c, std::ostream* out) {
    printName(c, out);
}

// The treasures as turns, in placement order. The last is (5,5), so a game that ends with this
// list has (5,5) as its winning turn.
const std::vector<Cell> kFindAll(kWorked.begin(), kWorked.end());

// For fourth_find_on_the_fifteenth, 3 finds + 11 misses + 1 find are 15 turns with 4 finds, so the
// game is lost although its last turn hit. For the wrap, 5 + 251 = 256 turns read as 0, and 5 +
// 266 = 271 read as 15, where the five finds rule out a loss.
const GameEndCase kGameEnds[] = {
    {"fourteen_misses", repeated(kMiss, 14), 14, 0, false, false, "0", "5"},
    {"fifteen_misses", repeated(kMiss, 15), 15, 0, true, false, "0", "5"},
    {"fourth_find_on_the_fifteenth",
     concat({{{5, 5}, {8, 8}, {1, 5}}, repeated(kMiss, 11), {{10, 1}}}), 15, 4, true, false, "4",
     "1"},
    {"fifth_find_on_the_fifth", kFindAll, 5, 5, false, true, "5", "0"},
    {"fifth_find_on_the_fifteenth", concat({repeated(kMiss, 10), kFindAll}), 15, 5, false, true,
     "5", "0"},
    {"repeated_finds_make_no_win", concat({repeated({5, 5}, 5), repeated({8, 8}, 5)}), 10, 2, false,
     false, "2", "3"},
    // The try count is 8 bits: after a win it wraps to 0 and passes 15 again, with five finds.
    {"wrapped_to_zero", concat({kFindAll, repeated(kMiss, 251)}), 0, 5, false, true, "5", "0"},
    {"fifteen_again_after_the_wrap", concat({kFindAll, repeated(kMiss, 266)}), 15, 5, false, true,
     "5", "0"},
};

class ModelGameEnd : public ::testing::TestWithParam<GameEndCase> {};

// A loss needs fewer than five finds and a win needs all five, so no case may expect both.
TEST_P(ModelGameEnd, LostOnTheFifteenthTryWonOnTheFifthFind) {
    const GameEndCase& c = GetParam();
    const Game game = model::gameOfTurns(kWorked, c.turns);
    EXPECT_EQ(model::triesOf(game), c.tries);
    EXPECT_EQ(model::findsOf(game), c.finds);
    EXPECT_EQ(model::endsInLoss(game), c.lost);
    EXPECT_EQ(model::isWon(game), c.won);
    const model::Labels labels = model::expectedLabels(game);
    EXPECT_EQ(labels.found, c.found);
    EXPECT_EQ(labels.left, c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelGameEnd, ::testing::ValuesIn(kGameEnds), caseName);

// --- the messages ---

TEST(ModelMessages, TheLossStandsOverTheFifteenthTurnWithTheCountsOfTheTurnBefore) {
    // The fifteenth turn is itself a find, the fourth. That makes the order visible: the labels
    // read 3 and 2 behind the message, while 4 and 1 would mean that they had been written first.
    const Game game = model::gameOfTurns(
        kWorked, concat({{{5, 5}, {8, 8}, {1, 5}}, repeated(kMiss, 11), {{10, 1}}}));
    const auto messages = model::expectedMessages(game);

    // Stops the test here if there is no message, as the checks below index the first one.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Echec, nombre de coût max atteint");
    EXPECT_EQ(messages[0].board[10][1], "TT") << "the fifteenth mark is up behind the message";
    EXPECT_EQ(messages[0].board[7][3], "0");
    EXPECT_EQ(messages[0].board[5][2], "") << "nothing found there";
    EXPECT_EQ(lineOf(messages[0].history, 15), (model::HistoryLine{"A", "10", "0", "4", "0", "4"}));
    EXPECT_EQ(messages[0].label1, "3") << "the counts are not written yet";
    EXPECT_EQ(messages[0].label4, "2");
}

TEST(ModelMessages, EveryTurnFromTheWinOnCongratulatesOverWhatItWrote) {
    // Four misses and five finds put the win on turn 9, well short of fifteen tries.
    Game game = model::gameOfTurns(kWorked, concat({repeated(kMiss, 4), kFindAll}));
    for (int after = 0; after <= 3; ++after) {
        SCOPED_TRACE(::testing::Message() << after << " turns after the win");
        const auto messages = model::expectedMessages(game);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Félicitation, Vous avez gagné!!!!");
        EXPECT_EQ(messages[0].label1, "5") << "the counts are written before the message";
        EXPECT_EQ(messages[0].label4, "0");
        EXPECT_EQ(messages[0].board[5][5], "TT");
        EXPECT_EQ(messages[0].history[1][9], "E") << "line 9, the fifth find at (5,5)";
        game.moves.push_back(Move::turn({1, 1}));
    }
    // The game is still won, but its last move is no longer a turn, and that decides whether there
    // is a message.
    game.moves.push_back(Move::giveUp());
    EXPECT_TRUE(model::expectedMessages(game).empty()) << "giving up congratulates nobody";
}

TEST(ModelRun, TheLastSelectionOutlastsItsGame) {
    // The search goes back from the newest game: the third has no moves, the second just a
    // give-up, so the answer is the last turn of the first, (4,9) and not (3,7).
    const std::vector<Game> run = {model::gameOfTurns(kWorked, {{3, 7}, {4, 9}}),
                                   Game{kAwayFromEdges, {Move::giveUp()}}, Game{kWorked, {}}};
    EXPECT_EQ(model::lastSelection(run), (Cell{4, 9}));
    // Giving up selects no cell, so the result is the default (0,0).
    EXPECT_EQ(model::lastSelection({Game{kWorked, {Move::giveUp()}}}), (Cell{0, 0}));
}

// --- the oracle: the model fed one operation at a time ---

Oracle startedOn(const Placement& placement) {
    // The set-up has to run before any turn, which would throw without it. The placement is then
    // set to a known one, so that the tests can tell hits from misses.
    Oracle oracle;
    oracle.firstSetUp();
    oracle.setPlacement(placement);
    return oracle;
}

// Stay within one game when using this: a turn after a loss belongs to a new game with another
// placement, where kMiss may hold a treasure.
void missTimes(Oracle& oracle, int times) {
    for (int i = 0; i < times; ++i) {
        oracle.turn(kMiss.col, kMiss.row);
    }
}

// One hit and thirteen misses make fourteen tries, the most that bring no message; one more miss
// loses. The test then looks at two moments: the window kept in the message, and the oracle's
// state once the new game has begun.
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
    EXPECT_EQ(oracle.boardCell(0, 5), "E");
    EXPECT_EQ(oracle.historyCell(1, 15), "");
    EXPECT_EQ(oracle.historyCell(0, 15), "15");
    EXPECT_EQ(oracle.label1(), "0");
    EXPECT_EQ(oracle.label4(), "5");
    EXPECT_EQ(oracle.tries(), 0);
    EXPECT_EQ(oracle.finds(), 0);
    EXPECT_EQ(oracle.historyLine(), 0);
    // One for the first set-up and one for the game that follows the loss.
    EXPECT_EQ(oracle.placementsDrawn(), 2);
    EXPECT_EQ(oracle.selectedCol(), 7) << "the lost game's last turn is still the selection";
    EXPECT_EQ(oracle.selectedRow(), 3);

    // The new placement was drawn, not set, so the checks below are ones that hold whether (2,2)
    // is a hit or a miss: the try count, the column text in the line, and the number of messages.
    oracle.turn(2, 2);
    EXPECT_EQ(oracle.tries(), 1) << "the next turn is the new game's first";
    EXPECT_EQ(oracle.historyCell(2, 1), "2");
    EXPECT_EQ(oracle.messages().size(), 1u);
}

// Ten misses and five hits reach the fifteenth try and the fifth find on the same turn; the win
// takes precedence over the loss.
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

    // Cleared so that the count below covers the next turn alone.
    oracle.clearMessages();
    oracle.turn(1, 1);
    // The line number goes on to 16 although the history has room for 15 lines, so this turn must
    // leave no text.
    EXPECT_EQ(oracle.historyLine(), 16);
    // E is row 5, from the winning hit at (5,5); the turn on (1,1) would have written A.
    EXPECT_EQ(oracle.historyCell(1, 15), "E") << "line 15 keeps the winning hit";
    ASSERT_EQ(oracle.messages().size(), 1u) << "every turn after a win congratulates again";
    EXPECT_EQ(oracle.label4(), "0");
    // Still the placement of the first set-up: a win starts no new game.
    EXPECT_EQ(oracle.placementsDrawn(), 1);
}

// Giving up comes first, so the later hit lands on a cell that already reads "TT" and must still
// score.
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

TEST(OracleGame, EachGameDrawsItsPlacementWhenItBegins) {
    // Ten values fill each of the first two placements. The third takes twelve, since its first
    // pair, (0,3), is in the header column and is refused.
    std::deque<int> draws = {5, 2, 8, 8, 1, 5, 10, 1, 5, 5,         // the first set-up
                             2, 2, 3, 4, 6, 6, 9,  3, 4, 10,        // the new game
                             0, 3, 1, 1, 2, 2, 3,  3, 4, 4,  5, 5}; // after the loss
    // The deque is captured by reference and declared before the oracle, so it outlives it.
    Oracle oracle([&draws](int) {
        const int value = draws.front();
        draws.pop_front();
        return value;
    });
    oracle.firstSetUp();
    EXPECT_EQ(oracle.placement(), kWorked);
    // Marks the row header "E" with "0", to see whether it lasts through the two games that
    // follow.
    oracle.turn(0, 5);
    oracle.newGame();
    EXPECT_EQ(oracle.placement(), kAwayFromEdges);
    EXPECT_EQ(oracle.boardCell(0, 5), "0") << "a header cell keeps the stray turn's mark";
    // The cell (7,3) is no treasure of kAwayFromEdges, so all fifteen are misses and the last
    // loses the game, which starts the third.
    missTimes(oracle, 15);
    EXPECT_EQ(oracle.placement(), (Placement{{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}));
    EXPECT_EQ(oracle.placementsDrawn(), 3);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(oracle.boardCell(0, 5), "0");
    EXPECT_EQ(oracle.run().size(), 3u);
    // Index 1 is the second game. The new game begun by the loss has its own entry, so the losing
    // turn is not moved into it.
    EXPECT_EQ(oracle.run()[1].moves.size(), 15u) << "the lost game ends with its losing turn";
}

TEST(OracleGame, NothingHappensBeforeTheFirstSetUp) {
    Oracle oracle;
    // Reading is allowed before the set-up and gives empty texts; the operations below throw
    // instead. After the set-up the cell (1,0) would read "1".
    EXPECT_EQ(oracle.label1(), "") << "the labels are empty until the set-up";
    EXPECT_EQ(oracle.boardCell(1, 0), "");
    EXPECT_THROW(oracle.turn(1, 1), std::logic_error);
    EXPECT_THROW(oracle.newGame(), std::logic_error);
    EXPECT_THROW(oracle.giveUp(), std::logic_error);
    oracle.firstSetUp();
    EXPECT_THROW(oracle.firstSetUp(), std::logic_error) << "the set-up runs once";
}

} // namespace
} // namespace quorvale::testing

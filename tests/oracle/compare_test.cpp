// compare_test.cpp: the comparison notices each kind of disagreement and names where it is.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "compare.h"

namespace quorvale::testing {
namespace {

// Plays one short won game on the engine and the oracle, checks that they agree, then changes a
// single thing on the engine's side and expects the comparison to name it. This placement feeds
// both sides' draws and also gives the winning turns. Each table entry becomes a test of its own
// with a freshly played game, so one spoiling never reaches the next.
const std::vector<std::pair<int, int>> kPlacement = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};

// A game won on its sixth try, after a miss at (3,7), on the engine and on the oracle.
struct WonGame {
    // Both sources of draws are filled before the set-ups that use them. The oracle takes plain
    // numbers, column then row, so five pairs become ten values. One miss and five hits then give
    // 6 tries and 5 finds, the figures the table below expects.
    WonGame() {
        dice.queuePlacement(kPlacement);
        for (auto [col, row] : kPlacement) {
            oracleDraws.push_back(col);
            oracleDraws.push_back(row);
        }
        form.FormCreate();
        oracle.firstSetUp();
        play(3, 7);
        for (auto [col, row] : kPlacement) {
            play(col, row);
        }
    }
    // Sends the same turn to both sides. The engine's answer in canSelect is not looked at here.
    void play(int col, int row) {
        bool canSelect = false;
        form.StringGrid1SelectCell(col, row, canSelect);
        oracle.turn(col, row);
    }

    // Declaration order matters: form is built from dice, and the oracle's draw function reads
    // oracleDraws through this. That queue holds just the one placement, so starting another game
    // would call front() on an empty deque.
    ScriptedRandom dice;
    std::deque<int> oracleDraws;
    FakeForm form{dice};
    Oracle oracle{[this](int) {
        const int value = oracleDraws.front();
        oracleDraws.pop_front();
        return value;
    }};
};

// spoil may touch only the form, as the oracle is the fixed side; reported is a fragment of the
// expected text, not all of it.
struct Disagreement {
    const char* name;
    std::function<void(FakeForm&)> spoil;
    const char* reported;
};

// Expected values follow from the last turn at (5,5): selection 5 and 5, Label1 "5", Label4 "0".
// Each entry spoils one thing, leaving all earlier checks in agreement so that its own is reached.
// The column 261 is 5 + 256, which a comparison cut to 8 bits would take for 5.
const Disagreement kDisagreements[] = {
    {"miss_mark", [](FakeForm& f) { f.board.SetCell(3, 7, "TT"); },
     R"(board (3,7): game "TT", oracle "0")"},
    {"board_header", [](FakeForm& f) { f.board.SetCell(0, 5, "0"); },
     R"(board (0,5): game "0", oracle "E")"},
    {"empty_cell_marked", [](FakeForm& f) { f.board.SetCell(10, 10, "0"); },
     R"(board (10,10): game "0", oracle "")"},
    {"history_count", [](FakeForm& f) { f.history.SetCell(4, 1, "9"); },
     R"(history (4,1): game "9", oracle "0")"},
    {"history_line_number", [](FakeForm& f) { f.history.SetCell(0, 15, ""); },
     R"(history (0,15): game "", oracle "15")"},
    {"label1", [](FakeForm& f) { f.found.SetCaption("4"); }, R"(Label1: game "4", oracle "5")"},
    {"label4", [](FakeForm& f) { f.left.SetCaption("-1"); }, R"(Label4: game "-1", oracle "0")"},
    {"tries", [](FakeForm& f) { f.state().nbEssais = 7; }, "nbEssais: game 7, oracle 6"},
    {"finds", [](FakeForm& f) { f.state().nbTrouves = 6; }, "nbTrouves: game 6, oracle 5"},
    {"history_line", [](FakeForm& f) { f.state().ligneHisto = 0; }, "ligneHisto: game 0, oracle 6"},
    {"selected_column", [](FakeForm& f) { f.state().colonne = 261; },
     "colonne: game 261, oracle 5"},
    {"selected_row", [](FakeForm& f) { f.state().ligne = 4; }, "ligne: game 4, oracle 5"},
    {"treasure_slot", [](FakeForm& f) { f.state().colTresor[3] = 9; },
     "treasure slot 3: game (9,3), oracle (3,3)"},
    {"message_missing", [](FakeForm& f) { f.messages.shown.clear(); },
     R"(message 1: game showed none, oracle "Félicitation, Vous avez gagné!!!!")"},
    {"message_extra", [](FakeForm& f) { f.messages.Show("Echec, nombre de coût max atteint"); },
     R"(message 2: game showed "Echec, nombre de coût max atteint", oracle none)"},
    {"message_text", [](FakeForm& f) { f.messages.shown[0].text = "Félicitation!"; },
     R"(message 1: game "Félicitation!", oracle "Félicitation, Vous avez gagné!!!!")"},
    {"message_shown_before_labels", [](FakeForm& f) { f.messages.shown[0].found = "4"; },
     R"(behind it: Label1: game "4", oracle "5")"},
    {"message_shown_before_mark", [](FakeForm& f) { f.messages.shown[0].board.SetCell(5, 5, ""); },
     R"(behind it: board (5,5): game "", oracle "TT")"},
    {"message_shown_before_history",
     [](FakeForm& f) { f.messages.shown[0].history.SetCell(1, 6, ""); },
     R"(behind it: history (1,6): game "", oracle "E")"},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const Disagreement& disagreement, std::ostream* out) {
    *out << disagreement.name;
}

class CompareNames : public ::testing::TestWithParam<Disagreement> {};

TEST_P(CompareNames, TheFirstDifference) {
    WonGame game;
    // Without this, a difference already there could be mistaken for the one spoil makes.
    ASSERT_EQ(compare(game.form, game.oracle), "") << "the unspoilt game must agree";
    GetParam().spoil(game.form);
    // A search, because differences behind a message carry a prefix with its number and text. An
    // empty result contains no fragment, so an unnoticed change fails too.
    EXPECT_NE(compare(game.form, game.oracle).find(GetParam().reported), std::string::npos)
        << GetParam().name << ": reported \"" << compare(game.form, game.oracle)
        << "\", expected it to say " << GetParam().reported;
}

// Names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Disagreements, CompareNames, ::testing::ValuesIn(kDisagreements),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale::testing

// compare.cpp: finds the first place where the game and the oracle part ways.
#include "compare.h"

#include <sstream>

namespace quorvale::testing {

namespace {

// Holds the engine's state, screen and messages against the oracle and returns a description of
// the first difference, or an empty string when they agree. The checks run in a fixed order:
// counters and treasure slots, labels, board, history, then the messages one by one. Each helper
// returns as soon as it finds something, and its caller passes a non-empty result straight up. The
// same screen check serves the present screen and the one recorded behind each message, with a
// prefix telling them apart.
std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

// Takes anything that can be streamed: counters come in as plain ints, while texts are quoted by
// the caller so that an empty one still shows as "".
template <typename Value>
std::string differs(const std::string& what, const Value& game, const Value& oracle) {
    std::ostringstream out;
    out << what << ": game " << game << ", oracle " << oracle;
    return out.str();
}

// Every cell of a grid of cols x rows, the game's against the oracle's array.
template <typename Cells>
std::string gridDifference(const std::string& name, const FakeGrid& game, const Cells& oracle) {
    // The oracle's array is indexed column first, so its outer size is the number of columns and
    // the size of its first column the number of rows.
    const int cols = static_cast<int>(oracle.size());
    const int rows = static_cast<int>(oracle[0].size());
    // Sizes come first: the loops below run over the oracle's size, and a smaller game grid would
    // be read outside its cells.
    if (game.ColCount() != cols || game.RowCount() != rows) {
        return name + ": game is " + std::to_string(game.ColCount()) + " x " +
               std::to_string(game.RowCount()) + ", oracle " + std::to_string(cols) + " x " +
               std::to_string(rows);
    }
    // Scans row by row, so with (5,2) and (1,3) both wrong it is (5,2) that gets named.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::string cell = game.Cell(col, row);
            if (cell != oracle[col][row]) {
                return differs(name + " (" + std::to_string(col) + "," + std::to_string(row) + ")",
                               quoted(cell), quoted(oracle[col][row]));
            }
        }
    }
    return {};
}

// The table's order decides which counter is named when several differ, and any counter goes
// before the treasure slots.
std::string counterDifference(const GameState& state, const Oracle& oracle) {
    const struct {
        const char* name;
        int game;
        int oracle;
    } counters[] = {
        {"nbEssais", state.nbEssais, oracle.tries()},
        {"nbTrouves", state.nbTrouves, oracle.finds()},
        {"ligneHisto", state.ligneHisto, oracle.historyLine()},
        {"colonne", state.colonne, oracle.selectedCol()},
        {"ligne", state.ligne, oracle.selectedRow()},
    };
    for (const auto& counter : counters) {
        if (counter.game != counter.oracle) {
            return differs(counter.name, counter.game, counter.oracle);
        }
    }
    // The engine's slots count from 1 and the oracle's placement from 0, so slot 3 is held against
    // placement()[2]. Order matters: the same five cells in other slots are a difference.
    for (int k = 1; k <= Oracle::kTreasures; ++k) {
        const Oracle::Cell expected = oracle.placement()[k - 1];
        const Oracle::Cell actual{state.colTresor[k], state.ligTresor[k]};
        if (actual != expected) {
            auto cell = [](Oracle::Cell c) {
                return "(" + std::to_string(c.col) + "," + std::to_string(c.row) + ")";
            };
            return differs("treasure slot " + std::to_string(k), cell(actual), cell(expected));
        }
    }
    return {};
}

// The labels, then the board, then the history, each name prefixed by `when`.
std::string screenDifference(const std::string& when, const Screen& screen,
                             const std::string& label1, const std::string& label4,
                             const Oracle::Board& board, const Oracle::History& history) {
    if (screen.found != label1) {
        return differs(when + "Label1", quoted(screen.found), quoted(label1));
    }
    if (screen.left != label4) {
        return differs(when + "Label4", quoted(screen.left), quoted(label4));
    }
    if (std::string difference = gridDifference(when + "board", screen.board, board);
        !difference.empty()) {
        return difference;
    }
    return gridDifference(when + "history", screen.history, history);
}

// Runs until both lists are used up, so a surplus on either side is reported. With one message
// shown and two expected, the second pass gives "message 2: game showed none".
std::string messageDifference(const FakeMessages& game, const Oracle& oracle) {
    const auto& shown = game.shown;
    const auto& expected = oracle.messages();
    for (std::size_t i = 0; i < shown.size() || i < expected.size(); ++i) {
        const std::string which = "message " + std::to_string(i + 1);
        if (i >= shown.size()) {
            return which + ": game showed none, oracle " + quoted(expected[i].text);
        }
        if (i >= expected.size()) {
            return which + ": game showed " + quoted(shown[i].text) + ", oracle none";
        }
        if (shown[i].text != expected[i].text) {
            return differs(which, quoted(shown[i].text), quoted(expected[i].text));
        }
        // What the player reads behind the message matters as much as the message.
        const Screen behind{shown[i].board, shown[i].history, shown[i].found, shown[i].left};
        if (std::string difference = behindMessageDifference(which, behind, expected[i]);
            !difference.empty()) {
            return difference;
        }
    }
    return {};
}

} // namespace

// State goes before screen, so a wrong counter is named itself rather than through a label or cell
// that is also wrong.
std::string compare(const GameState& state, const Screen& screen, const Oracle& oracle) {
    if (std::string difference = counterDifference(state, oracle); !difference.empty()) {
        return difference;
    }
    return screenDifference("", screen, oracle.label1(), oracle.label4(), oracle.board(),
                            oracle.history());
}

// Compares with the screen stored in the message, not the oracle's present one: after a losing
// turn the oracle has already begun the next game.
std::string behindMessageDifference(const std::string& which, const Screen& behind,
                                    const Oracle::Message& message) {
    return screenDifference(which + " " + quoted(message.text) + ", behind it: ", behind,
                            message.label1, message.label4, message.board, message.history);
}

std::string compare(const FakeForm& form, const Oracle& oracle) {
    // The Screen refers to the form's grids and copies only the captions, so it must not outlive
    // the form.
    const Screen screen{form.board, form.history, form.found.Text(), form.left.Text()};
    if (std::string difference = compare(form.state(), screen, oracle); !difference.empty()) {
        return difference;
    }
    return messageDifference(form.messages, oracle);
}

} // namespace quorvale::testing

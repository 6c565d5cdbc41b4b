// compare.h: the game's surfaces held against the oracle, cell by cell.
#pragma once

#include <string>

#include "engine/game_state.h"
#include "fakes.h"
#include "oracle.h"

namespace quorvale::testing {

// What the player reads at one moment: the board, the history and the two counts, on the
// fakes or copied from the real window's widgets.
struct Screen {
    const FakeGrid& board;
    const FakeGrid& history;
    std::string found; // Label1's caption
    std::string left;  // Label4's caption
};

// Empty when the game holds and shows what the oracle predicts; otherwise names the first
// counter, treasure slot, label, or board or history cell that differs.
std::string compare(const GameState& state, const Screen& screen, const Oracle& oracle);

// Empty when what the window showed behind a message is what the oracle recorded with it;
// otherwise names the message (`which`, e.g. "message 2") and the first difference.
std::string behindMessageDifference(const std::string& which, const Screen& behind,
                                    const Oracle::Message& message);

// The engine on its fakes: all of the above, and every message it showed.
std::string compare(const FakeForm& form, const Oracle& oracle);

} // namespace quorvale::testing

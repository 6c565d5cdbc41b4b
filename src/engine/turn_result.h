// turn_result.h: what one turn did, as a value the window describes and announces, so that
// nothing outside the rules has to read the board, the history or the counts back.
#pragma once

#include <cstdint>
#include <string>

namespace quorvale {

// How the game stands once the turn is over.
enum class TurnOutcome {
    None, // the game goes on
    Lost, // the fifteenth try without five finds: the loss message, then a new game
    Won,  // five treasures found: the win message (again on every turn after a win)
};

struct TurnResult {
    std::int32_t col = 0;  // the selected cell: column 1..10
    std::int32_t row = 0;  // and row 1..10
    std::string mark;      // what the turn wrote into the cell: "TT" or "0"
    std::string rowLetter; // the history's letter for the row, "A".."J"
    std::uint8_t nord = 0; // treasures north, south, east and west of the cell
    std::uint8_t sud = 0;
    std::uint8_t est = 0;
    std::uint8_t ouest = 0;
    // The counts as the turn left them, before a loss starts the next game.
    int tries = 0; // tries used in this game, this one included (nbEssais)
    int found = 0; // treasures found in this game (nbTrouves)
    int left = 0;  // treasures still hidden
    TurnOutcome outcome = TurnOutcome::None;

    bool operator==(const TurnResult&) const = default;
};

} // namespace quorvale

// game_state.h: where the five treasures lie and the counters of the game in progress.
#pragma once

#include <array>
#include <cstdint>

namespace quorvale {

inline constexpr int kTreasureCount = 5; // treasures hidden on the board
inline constexpr int kMaxTries = 15;     // tries in a game before it is lost

// The arrays are indexed from 1, as the rules count the slots; index 0 is unused.
using TreasureSlots = std::array<std::uint8_t, kTreasureCount + 1>;

struct GameState {
    TreasureSlots colTresor{};   // column of treasure slot k (1..10); 0 while unset
    TreasureSlots ligTresor{};   // row of treasure slot k (1..10); 0 while unset
    std::uint8_t nbTrouves = 0;  // distinct treasures found in this game
    std::uint8_t nbEssais = 0;   // tries in this game; wraps from 255 to 0 after a win
    std::int32_t ligneHisto = 0; // last history line written, 0 when none
    std::int32_t colonne = 0;    // column of the latest selected board cell
    std::int32_t ligne = 0;      // row of the latest selected board cell

    // Which slots a turn of this game has already found, so a second click on a found
    // treasure is a try but not a second find. Treasures shown by giving up stay unfound.
    std::array<bool, kTreasureCount + 1> trouve{};
};

} // namespace quorvale

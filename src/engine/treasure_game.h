// treasure_game.h: the rules of the game, the half of the main window that knows no toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/surfaces.h"
#include "engine/turn_result.h"

namespace quorvale {

// The texts the rules show the player.
inline constexpr const char* kLossMessage = "Echec, nombre de coût max atteint";
inline constexpr const char* kWinMessage = "Félicitation, Vous avez gagné!!!!";
inline constexpr const char* kTreasureMark = "TT";
inline constexpr const char* kMissMark = "0";

// The history's columns, as a turn writes them, and their headers (row 0).
enum HistoryColumn { kColLetter = 1, kColColumn, kColNord, kColSud, kColEst, kColOuest };
inline constexpr std::array<const char*, 7> kHistoryHeaders = {"",    "Ligne", "COL", "Nord",
                                                               "SUD", "EST",   "Oues"};

// The main window's operations and state. The window derives from this class and hands it
// the board, the history, the two count labels and the message box through the accessors;
// the tests do the same with fakes.
class TForm1Engine {
public:
    virtual ~TForm1Engine() = default;
    TForm1Engine(const TForm1Engine&) = delete;
    TForm1Engine& operator=(const TForm1Engine&) = delete;

    // A new random placement of the five treasures; touches nothing but the two arrays.
    void tresor();
    // Treasures lying north, south, east and west of (colonne, ligne): half-plane counts.
    std::uint8_t nord() const;
    std::uint8_t sud() const;
    std::uint8_t est() const;
    std::uint8_t ouest() const;

    // Empties the board's playing cells; the headers stay.
    void effacerstrGrid1();
    // New game: empty board and history, new placement, counters and counts at zero.
    void Button1Click();
    // Giving up: shows the five treasures on the board; the game goes on.
    void Button2Click();
    // The board's select-cell handler: one turn for the selected playing cell, and what it
    // did. Always leaves CanSelect true.
    TurnResult StringGrid1SelectCell(std::int32_t ACol, std::int32_t ARow, bool& CanSelect);

    // The first set-up, run once before the window is first shown.
    void FormCreate();

    const GameState& state() const { return state_; }

protected:
    explicit TForm1Engine(RandomSource& random) : random_(random) {}

    virtual TextGrid& StringGrid1() = 0; // the board, 11 x 11
    virtual TextGrid& StringGrid2() = 0; // the history, 7 x 16
    virtual Caption& Label1() = 0;       // treasures found
    virtual Caption& Label4() = 0;       // treasures left
    virtual MessageSurface& Messages() = 0;
    // The window checks its first colour scheme at this point of the first set-up.
    virtual void CheckColourScheme1() {}
    // Told each turn once its mark, history line and outcome are known, before its message
    // (if any) and before a loss starts the next game: the window speaks the turn from it.
    virtual void TurnPlayed(const TurnResult&) {}

    // For stand-ins that set up a game directly.
    GameState& mutableState() { return state_; }

private:
    // The turn itself: marks the cell, writes the history line and the counts, and shows the
    // loss or the win.
    TurnResult playTurn(std::int32_t col, std::int32_t row);
    // Label1 := found, Label4 := treasures left, both in decimal.
    void showCounts(int found);
    void writeHeaders();

    RandomSource& random_;
    GameState state_;
};

// The letter shown for a board row: 1 -> "A" .. 10 -> "J"; empty outside 1..10.
std::string rowLetter(std::int32_t row);

} // namespace quorvale

// spoken_words.h: what the game says to a screen reader, in its own French words, made from
// what the turns did. The texts on screen stay as they are; these are heard, not shown.
#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "engine/treasure_game.h"

namespace quorvale::ui {

// A played turn as it is told: where, the counts it can have changed since the game's
// previous turn (north and south if the row changed, east and west if the column did; all
// four on the first), a new find, the tries left:
// "B 1 : 0 au nord, 5 au sud. Reste 12 essais."
QString turnWords(const TurnResult& turn, bool newFind, const TurnResult* previous);
// A played cell as it reads later on the board: where, all four counts and which try it was:
// "B 1 : 0 au nord, 5 au sud, 5 à lest, 0 à louest. Essai 3."
QString playedCellWords(const TurnResult& turn);
// A history line read whole: "Essai 6 : B 3, 0 au nord, 5 au sud, 5 à lest, 0 à louest."
QString historyLineWords(int line, const TurnResult& turn);
// A history line no turn wrote yet: "Essai 6 : pas joué."
QString unplayedLineWords(int line);
// The word a history value is read with, by its column: "au nord" for a count north.
QString historyColumnWord(HistoryColumn column);
// A board row's tried cells, as (column, mark) in column order:
// "Ligne B : 0 en 1, TT en 4." or "Ligne B : aucun essai."
QString boardRowWords(int row, const std::vector<std::pair<int, std::string>>& tried);
// Giving up, with the treasures it showed as (column, row): "Abandon. Trésors en B 3, ..."
QString giveUpWords(const std::vector<std::pair<int, int>>& treasures);
// A new game, told on the board's current cell: "Nouvelle partie, 15 essais. B 3."
QString newGameWords(int col, int row);
// What the board is, told once as it first takes the focus, on its current cell:
// "Plateau 10 sur 10, 15 essais, 5 trésors. A 1."
QString startWords(int cols, int rows, int col, int row);

} // namespace quorvale::ui

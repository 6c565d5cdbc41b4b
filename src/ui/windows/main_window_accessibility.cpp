// main_window_accessibility.cpp: what the main window tells screen readers of each turn and
// of each command, in the words of spoken_words.h, made from the turns' values.
#include "windows/main_window.h"

#include <QAccessible>

#include <algorithm>
#include <map>
#include <utility>

#include "ui_main_window.h"
#include "windows/spoken_words.h"

using quorvale::ui::boardRowWords;
using quorvale::ui::historyColumnWord;
using quorvale::ui::historyLineWords;
using quorvale::ui::turnWords;

// The played cell is told what the turn changed as it takes the focus once the turn is over,
// and is described by the whole turn for later. The turn's history line reads whole as the
// history's reading walks into it, and each of its values with its column's word. A turn that ends
// in a box is told with the box, after its OK button: the box opens before the cell could take the
// focus, and a loss empties the board before the box is gone.
void TForm1::TurnPlayed(const quorvale::TurnResult& turn) {
    const quorvale::TurnResult* previous = turns_.empty() ? nullptr : &turns_.back();
    const bool newFind = turn.found > (previous != nullptr ? previous->found : 0);
    const QString words = turnWords(turn, newFind, previous);
    turns_.push_back(turn);
    // Told once, as the cell takes the focus; read later, the cell says all of its turn.
    ui->StringGrid1->setCellDescription(turn.col, turn.row, quorvale::ui::playedCellWords(turn));

    std::map<int, std::string> tried; // the row's cells, each with its last mark
    for (const quorvale::TurnResult& t : turns_) {
        if (t.row == turn.row) {
            tried[t.col] = t.mark;
        }
    }
    ui->StringGrid1->setRowDescription(turn.row,
                                       boardRowWords(turn.row, {tried.begin(), tried.end()}));

    const int line = static_cast<int>(turns_.size());
    ui->StringGrid2->setRowDescription(line, historyLineWords(line, turn));
    for (int col = quorvale::kColLetter; col <= quorvale::kColOuest; ++col) {
        ui->StringGrid2->setCellDescription(
            col, line, historyColumnWord(static_cast<quorvale::HistoryColumn>(col)));
    }

    if (turn.outcome == quorvale::TurnOutcome::None) {
        ui->StringGrid1->announce(words);
    } else {
        // Once the box is gone the cell reads its whole turn, or, after a loss, the new game.
        messages_.setSpoken(QString::fromStdString(turn.mark) + QStringLiteral(". ") + words);
    }
}

void TForm1::lostGameRestarted(int col, int row) {
    forgetTurns();
    // Told as the selection that lost ends, where the reading then is.
    ui->StringGrid1->announce(quorvale::ui::newGameWords(col, row));
}

void TForm1::newGameCommand() {
    Button1Click();
    forgetTurns();
    tellOnBoard(quorvale::ui::newGameWords(ui->StringGrid1->Col(), ui->StringGrid1->Row()));
}

void TForm1::giveUpCommand() {
    Button2Click();
    std::vector<std::pair<int, int>> treasures;
    for (int k = 1; k <= quorvale::kTreasureCount; ++k) {
        treasures.emplace_back(state().colTresor[k], state().ligTresor[k]);
    }
    // In reading order, row by row.
    std::sort(treasures.begin(), treasures.end(), [](auto a, auto b) {
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    tellOnBoard(quorvale::ui::giveUpWords(treasures));
}

void TForm1::tellOnBoard(const QString& words) {
    StringGrid* board = ui->StringGrid1;
    board->announce(words);
    // From a button the focus would stay there and the words unheard; the board is where the
    // game goes on.
    if (QAccessible::isActive() && !board->hasFocus()) {
        board->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::tellStart() {
    StringGrid* board = ui->StringGrid1;
    board->announce(quorvale::ui::startWords(board->ColCount() - 1, board->RowCount() - 1,
                                             board->Col(), board->Row()));
}

void TForm1::forgetTurns() {
    turns_.clear();
    for (int row = 1; row < ui->StringGrid1->RowCount(); ++row) {
        ui->StringGrid1->setRowDescription(row, boardRowWords(row, {}));
    }
    for (int line = 1; line < ui->StringGrid2->RowCount(); ++line) {
        ui->StringGrid2->setRowDescription(line, quorvale::ui::unplayedLineWords(line));
    }
}

// main_window_accessibility.cpp: what the main window tells screen readers of each turn.
#include "main_window.h"

#include <QStringList>

#include "ui_main_window.h"

// The board's played cell is described by its turn, in the game's own words: the history line
// (row letter and column, then the four counts after the history's headers) and the two counts
// after their captions, e.g. "B 1, Nord 1, SUD 4, EST 5, Oues 0. Trésors trouvés : 0, Trésors
// non trouvés : 5". A screen reader reads it after the cell's mark, when the cell takes the
// focus as the turn ends.
void TForm1::describeTurn(int ACol, int ARow) {
    StringGrid* board = ui->StringGrid1;
    // A loss has started a new game on an empty board: the loss box has told the turn.
    if (board->cellText(ACol, ARow).isEmpty()) {
        return;
    }
    const StringGrid* history = ui->StringGrid2;
    // From the rules' own values: past the fifteenth turn of a won game the history shows none.
    QStringList line{QString::fromStdString(quorvale::rowLetter(state().ligne)) + u' ' +
                     QString::number(state().colonne)};
    const int counts[] = {nord(), sud(), est(), ouest()};
    for (int i = 0; i < 4; ++i) {
        line << history->cellText(3 + i, 0) + u' ' + QString::number(counts[i]);
    }
    const auto captioned = [](const QLabel* caption, const QLabel* count) {
        return caption->text() + u' ' + count->text();
    };
    board->setCellDescription(ACol, ARow,
                              line.join(QStringLiteral(", ")) + QStringLiteral(". ") +
                                  captioned(ui->Label3, ui->Label1) + QStringLiteral(", ") +
                                  captioned(ui->Label2, ui->Label4));
}

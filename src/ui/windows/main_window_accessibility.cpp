// main_window_accessibility.cpp: what the main window tells screen readers of each turn.
#include "windows/main_window.h"

#include <QStringList>

#include "ui_main_window.h"

// The board's played cell is described by its turn, in the game's own words: the history line
// (row letter and column, then the four counts after the history's headers) and the two counts
// after their captions, e.g. "B 1, Nord 1, SUD 4, EST 5, Oues 0. Trésors trouvés : 0, Trésors
// non trouvés : 5". A screen reader reads it after the cell's mark, when the cell takes the
// focus as the turn ends.
void TForm1::describeTurn(const quorvale::TurnResult& turn) {
    // A loss has started a new game on an empty board: the loss box has told the turn.
    if (turn.outcome == quorvale::TurnOutcome::Lost) {
        return;
    }
    const auto counted = [](quorvale::HistoryColumn column, int count) {
        return QString::fromUtf8(quorvale::kHistoryHeaders[column]) + u' ' + QString::number(count);
    };
    const QStringList line{
        QString::fromStdString(turn.rowLetter) + u' ' + QString::number(turn.col),
        counted(quorvale::kColNord, turn.nord), counted(quorvale::kColSud, turn.sud),
        counted(quorvale::kColEst, turn.est), counted(quorvale::kColOuest, turn.ouest)};
    const auto captioned = [](const QLabel* caption, int count) {
        return caption->text() + u' ' + QString::number(count);
    };
    ui->StringGrid1->setCellDescription(
        turn.col, turn.row,
        line.join(QStringLiteral(", ")) + QStringLiteral(". ") + captioned(ui->Label3, turn.found) +
            QStringLiteral(", ") + captioned(ui->Label2, turn.left));
}

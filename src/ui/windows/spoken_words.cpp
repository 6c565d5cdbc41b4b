// spoken_words.cpp: the game's spoken words.
//
// The directions are the rules' own ("au nord", "au sud", "à l'est", "à l'ouest"), written as
// a voice says them: French voices read "l'est" as the verb ("è") and English voices spell the
// "l'" out ("el"), while "lest" and "louest" come out as the rules say them in French, and
// "lest" in English too. The history's headers ("EST", "Oues") were read as the verb, as a
// spelt word or as "ouse"; the spoken words leave them out. North and south depend on the row
// alone, east and west on the column alone: a turn tells only the pair its move can change,
// which about halves its words when it moves along a line.
#include "windows/spoken_words.h"

#include <QStringList>

namespace quorvale::ui {

namespace {

QString coordinates(int col, int row) {
    return QString::fromStdString(rowLetter(row)) + u' ' + QString::number(col);
}

QString counted(int count, HistoryColumn column) {
    return QString::number(count) + u' ' + historyColumnWord(column);
}

QString counts(const TurnResult& turn, bool northSouth = true, bool eastWest = true) {
    QStringList said;
    if (northSouth) {
        said << counted(turn.nord, kColNord) << counted(turn.sud, kColSud);
    }
    if (eastWest) {
        said << counted(turn.est, kColEst) << counted(turn.ouest, kColOuest);
    }
    return said.join(QStringLiteral(", "));
}

QString triesLeft(int tries) {
    const int left = kMaxTries - tries;
    if (left == 0) {
        return QStringLiteral("Plus d'essai.");
    }
    return QStringLiteral("Reste %1 essai%2.").arg(left).arg(left > 1 ? "s" : "");
}

} // namespace

QString turnWords(const TurnResult& turn, bool newFind, const TurnResult* previous) {
    const QString changed = counts(turn, previous == nullptr || previous->row != turn.row,
                                   previous == nullptr || previous->col != turn.col);
    QString words = coordinates(turn.col, turn.row) +
                    (changed.isEmpty() ? QString() : QStringLiteral(" : ") + changed) +
                    QStringLiteral(". ");
    if (newFind) {
        words += QStringLiteral("Trésor %1 sur %2. ").arg(turn.found).arg(kTreasureCount);
    }
    return words + triesLeft(turn.tries);
}

QString playedCellWords(const TurnResult& turn) {
    return coordinates(turn.col, turn.row) + QStringLiteral(" : ") + counts(turn) +
           QStringLiteral(". Essai %1.").arg(turn.tries);
}

QString historyLineWords(int line, const TurnResult& turn) {
    return QStringLiteral("Essai %1 : ").arg(line) + coordinates(turn.col, turn.row) +
           QStringLiteral(", ") + counts(turn) + u'.';
}

QString unplayedLineWords(int line) {
    return QStringLiteral("Essai %1 : pas joué.").arg(line);
}

QString historyColumnWord(HistoryColumn column) {
    switch (column) {
    case kColLetter:
        return QStringLiteral("ligne");
    case kColColumn:
        return QStringLiteral("colonne");
    case kColNord:
        return QStringLiteral("au nord");
    case kColSud:
        return QStringLiteral("au sud");
    case kColEst:
        return QStringLiteral("à lest");
    case kColOuest:
        return QStringLiteral("à louest");
    }
    return {};
}

QString boardRowWords(int row, const std::vector<std::pair<int, std::string>>& tried) {
    const QString start = QStringLiteral("Ligne ") + QString::fromStdString(rowLetter(row));
    if (tried.empty()) {
        return start + QStringLiteral(" : aucun essai.");
    }
    QStringList cells;
    for (const auto& [col, mark] : tried) {
        cells << QString::fromStdString(mark) + QStringLiteral(" en ") + QString::number(col);
    }
    return start + QStringLiteral(" : ") + cells.join(QStringLiteral(", ")) + u'.';
}

QString giveUpWords(const std::vector<std::pair<int, int>>& treasures) {
    QStringList cells;
    for (const auto& [col, row] : treasures) {
        cells << coordinates(col, row);
    }
    return QStringLiteral("Abandon. Trésors en ") + cells.join(QStringLiteral(", ")) + u'.';
}

QString startWords(int cols, int rows, int col, int row) {
    return QStringLiteral("Plateau %1 sur %2, %3 essais, %4 trésors. ")
               .arg(cols)
               .arg(rows)
               .arg(kMaxTries)
               .arg(kTreasureCount) +
           coordinates(col, row) + u'.';
}

QString newGameWords(int col, int row) {
    return QStringLiteral("Nouvelle partie, %1 essais. ").arg(kMaxTries) + coordinates(col, row) +
           u'.';
}

} // namespace quorvale::ui

// treasure_game.cpp: placement, direction counts, new game, giving up and the turn.
#include "engine/treasure_game.h"

namespace quorvale {

namespace {

std::string decimal(int value) {
    return std::to_string(value);
}

template <typename Test> std::uint8_t countSlots(const GameState& s, Test test) {
    std::uint8_t count = 0;
    for (int k = 1; k <= kTreasureCount; ++k) {
        if (test(s.colTresor[k], s.ligTresor[k])) {
            ++count;
        }
    }
    return count;
}

} // namespace

std::string rowLetter(std::int32_t row) {
    if (row < 1 || row > 10) {
        return {};
    }
    return std::string(1, static_cast<char>('A' + row - 1));
}

void TForm1Engine::tresor() {
    random_.randomize();
    state_.colTresor.fill(0);
    state_.ligTresor.fill(0);

    // A draw with a header coordinate (0) or on a taken cell is thrown away whole, the
    // column drawn again too, so each treasure is uniform over the free playing cells. The
    // duplicate test looks at slots 1..k: slot k is still (0, 0), which no kept draw matches.
    int k = 1;
    while (k <= kTreasureCount) {
        const auto c = static_cast<std::uint8_t>(random_.random(StringGrid1().ColCount()));
        const auto r = static_cast<std::uint8_t>(random_.random(StringGrid1().RowCount()));
        bool duplicate = false;
        for (int j = 1; j <= k; ++j) {
            if (state_.colTresor[j] == c && state_.ligTresor[j] == r) {
                duplicate = true;
            }
        }
        if (c == 0 || r == 0 || duplicate) {
            continue;
        }
        state_.colTresor[k] = c;
        state_.ligTresor[k] = r;
        ++k;
    }
}

std::uint8_t TForm1Engine::nord() const {
    return countSlots(state_, [this](int, int row) { return row < state_.ligne; });
}

std::uint8_t TForm1Engine::sud() const {
    return countSlots(state_, [this](int, int row) { return row > state_.ligne; });
}

std::uint8_t TForm1Engine::est() const {
    return countSlots(state_, [this](int col, int) { return col > state_.colonne; });
}

std::uint8_t TForm1Engine::ouest() const {
    return countSlots(state_, [this](int col, int) { return col < state_.colonne; });
}

void TForm1Engine::effacerstrGrid1() {
    TextGrid& board = StringGrid1();
    for (int col = 1; col < board.ColCount(); ++col) {
        for (int row = 1; row < board.RowCount(); ++row) {
            board.SetCell(col, row, "");
        }
    }
}

void TForm1Engine::Button1Click() {
    effacerstrGrid1();
    state_.ligneHisto = 0;
    TextGrid& history = StringGrid2();
    for (int col = 1; col < history.ColCount(); ++col) {
        for (int row = 1; row < history.RowCount(); ++row) {
            history.SetCell(col, row, "");
        }
    }
    tresor();
    showCounts(0);
    state_.nbTrouves = 0;
    state_.nbEssais = 0;
    state_.trouve.fill(false);
}

void TForm1Engine::Button2Click() {
    for (int k = 1; k <= kTreasureCount; ++k) {
        StringGrid1().SetCell(state_.colTresor[k], state_.ligTresor[k], kTreasureMark);
    }
}

TurnResult TForm1Engine::StringGrid1SelectCell(std::int32_t ACol, std::int32_t ARow,
                                               bool& CanSelect) {
    // The board reads CanSelect only once the turn has returned, so setting it first is the
    // same as setting it after the try is counted.
    CanSelect = true;
    return playTurn(ACol, ARow);
}

TurnResult TForm1Engine::playTurn(std::int32_t col, std::int32_t row) {
    // The order of these steps is what the player sees while a message is up: the fifteenth
    // mark and history line stay on the board until the loss message is dismissed.
    ++state_.nbEssais;
    state_.colonne = col;
    state_.ligne = row;
    ++state_.ligneHisto;
    const int line = state_.ligneHisto;
    TurnResult turn;
    turn.col = col;
    turn.row = row;

    TextGrid& history = StringGrid2();
    history.SetCell(kColColumn, line, decimal(state_.colonne));

    int slot = 0;
    for (int k = 1; k <= kTreasureCount; ++k) {
        if (state_.colTresor[k] == state_.colonne && state_.ligTresor[k] == state_.ligne) {
            slot = k;
        }
    }
    turn.mark = slot != 0 ? kTreasureMark : kMissMark;
    StringGrid1().SetCell(state_.colonne, state_.ligne, turn.mark);
    if (slot != 0 && !state_.trouve[slot]) {
        state_.trouve[slot] = true;
        ++state_.nbTrouves;
    }

    turn.nord = nord();
    turn.sud = sud();
    turn.est = est();
    turn.ouest = ouest();
    history.SetCell(kColNord, line, decimal(turn.nord));
    history.SetCell(kColSud, line, decimal(turn.sud));
    history.SetCell(kColEst, line, decimal(turn.est));
    history.SetCell(kColOuest, line, decimal(turn.ouest));
    turn.rowLetter = rowLetter(state_.ligne);
    if (!turn.rowLetter.empty()) {
        history.SetCell(kColLetter, line, turn.rowLetter);
    }
    turn.tries = state_.nbEssais;
    turn.found = state_.nbTrouves;
    turn.left = kTreasureCount - state_.nbTrouves;

    const bool lost = state_.nbEssais == kMaxTries && state_.nbTrouves < kTreasureCount;
    if (lost) {
        turn.outcome = TurnOutcome::Lost;
    } else if (state_.nbTrouves == kTreasureCount) {
        turn.outcome = TurnOutcome::Won;
    }
    TurnPlayed(turn);

    if (lost) {
        Messages().Show(kLossMessage);
        state_.nbEssais = 0;
        Button1Click();
        state_.nbTrouves = 0;
    }

    showCounts(state_.nbTrouves);
    if (turn.outcome == TurnOutcome::Won) {
        Messages().Show(kWinMessage);
    }
    return turn;
}

void TForm1Engine::FormCreate() {
    state_.nbTrouves = 0;
    state_.trouve.fill(false);
    showCounts(0);
    tresor();
    CheckColourScheme1();
    state_.ligneHisto = 0;
    writeHeaders();
}

void TForm1Engine::showCounts(int found) {
    Label1().SetCaption(decimal(found));
    Label4().SetCaption(decimal(kTreasureCount - found));
}

void TForm1Engine::writeHeaders() {
    TextGrid& board = StringGrid1();
    for (int col = 1; col < board.ColCount(); ++col) {
        board.SetCell(col, 0, decimal(col));
    }
    for (int row = 1; row < board.RowCount(); ++row) {
        board.SetCell(0, row, rowLetter(row));
    }
    TextGrid& history = StringGrid2();
    for (int row = 1; row < history.RowCount(); ++row) {
        history.SetCell(0, row, decimal(row));
    }
    for (int col = 1; col < static_cast<int>(kHistoryHeaders.size()); ++col) {
        history.SetCell(col, 0, kHistoryHeaders[col]);
    }
}

} // namespace quorvale

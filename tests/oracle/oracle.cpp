// oracle.cpp: the game's rules told once more, as plainly as they read.
#include "oracle.h"

#include <algorithm>

namespace quorvale::testing {

namespace {

const std::string kEmpty;
const std::string kLoss = "Echec, nombre de coût max atteint";
const std::string kWin = "Félicitation, Vous avez gagné!!!!";
constexpr int kTriesPerGame = 15;

bool inside(int col, int row, int cols, int rows) {
    return col >= 0 && col < cols && row >= 0 && row < rows;
}

} // namespace

Oracle::Oracle(Draw draw) : draw_(std::move(draw)) {}

Oracle::Placement Oracle::placeFromDraws(const Draw& draw) {
    Placement placement{};
    int accepted = 0;
    while (accepted < kTreasures) {
        const Cell cell{draw(kBoardCols), draw(kBoardRows)};
        const bool onHeader = cell.col == 0 || cell.row == 0;
        const bool taken = std::find(placement.begin(), placement.begin() + accepted, cell) !=
                           placement.begin() + accepted;
        if (!onHeader && !taken) {
            placement[accepted++] = cell;
        }
    }
    return placement;
}

void Oracle::place() {
    ++placementsDrawn_;
    placement_ = draw_ ? placeFromDraws(draw_) : Placement{};
}

void Oracle::firstSetUp() {
    finds_ = 0;
    foundThisGame_.clear();
    label1_ = "0";
    label4_ = "5";
    place();
    historyLine_ = 0;
    for (int col = 1; col < kBoardCols; ++col) {
        board_[col][0] = std::to_string(col);
    }
    const std::string letters = "ABCDEFGHIJ";
    for (int row = 1; row < kBoardRows; ++row) {
        board_[0][row] = letters.substr(row - 1, 1);
    }
    for (int row = 1; row < kHistoryRows; ++row) {
        history_[0][row] = std::to_string(row);
    }
    const std::array<std::string, kHistoryCols> headers = {"",    "Ligne", "COL", "Nord",
                                                           "SUD", "EST",   "Oues"};
    for (int col = 1; col < kHistoryCols; ++col) {
        history_[col][0] = headers[col];
    }
}

void Oracle::newGame() {
    for (int col = 1; col < kBoardCols; ++col) {
        for (int row = 1; row < kBoardRows; ++row) {
            board_[col][row].clear();
        }
    }
    historyLine_ = 0;
    for (int col = 1; col < kHistoryCols; ++col) {
        for (int row = 1; row < kHistoryRows; ++row) {
            history_[col][row].clear();
        }
    }
    place();
    label1_ = "0";
    label4_ = "5";
    finds_ = 0;
    tries_ = 0;
    foundThisGame_.clear();
}

void Oracle::giveUp() {
    for (const Cell& treasure : placement_) {
        writeBoard(treasure.col, treasure.row, "TT");
    }
}

void Oracle::turn(int col, int row) {
    tries_ = (tries_ + 1) % 256;
    selectedCol_ = col;
    selectedRow_ = row;
    ++historyLine_;
    const int line = historyLine_;
    writeHistory(2, line, std::to_string(col));

    if (isTreasure({col, row})) {
        writeBoard(col, row, "TT");
        // A treasure already found in this game is a try, not a second find.
        if (foundThisGame_.insert({col, row}).second) {
            ++finds_;
        }
    } else {
        writeBoard(col, row, "0");
    }

    const int north = countTreasures([row](Cell t) { return t.row < row; });
    const int south = countTreasures([row](Cell t) { return t.row > row; });
    const int east = countTreasures([col](Cell t) { return t.col > col; });
    const int west = countTreasures([col](Cell t) { return t.col < col; });
    writeHistory(3, line, std::to_string(north));
    writeHistory(4, line, std::to_string(south));
    writeHistory(5, line, std::to_string(east));
    writeHistory(6, line, std::to_string(west));
    if (row >= 1 && row <= 10) {
        writeHistory(1, line, std::string(1, static_cast<char>('A' + row - 1)));
    }

    if (tries_ == kTriesPerGame && finds_ < kTreasures) {
        showMessage(kLoss);
        tries_ = 0;
        newGame();
        finds_ = 0;
    }
    label1_ = std::to_string(finds_);
    label4_ = std::to_string(kTreasures - finds_);
    if (finds_ == kTreasures) {
        showMessage(kWin);
    }
}

void Oracle::setPlacement(const Placement& placement) {
    placement_ = placement;
}

const std::string& Oracle::boardCell(int col, int row) const {
    return inside(col, row, kBoardCols, kBoardRows) ? board_[col][row] : kEmpty;
}

const std::string& Oracle::historyCell(int col, int row) const {
    return inside(col, row, kHistoryCols, kHistoryRows) ? history_[col][row] : kEmpty;
}

void Oracle::writeBoard(int col, int row, const std::string& text) {
    if (inside(col, row, kBoardCols, kBoardRows)) {
        board_[col][row] = text;
    }
}

// Lines past the fifteenth (after a win) have no row to show them.
void Oracle::writeHistory(int col, int row, const std::string& text) {
    if (inside(col, row, kHistoryCols, kHistoryRows)) {
        history_[col][row] = text;
    }
}

void Oracle::showMessage(const std::string& text) {
    messages_.push_back({text, board_, history_, label1_, label4_});
}

bool Oracle::isTreasure(Cell cell) const {
    return std::find(placement_.begin(), placement_.end(), cell) != placement_.end();
}

int Oracle::countTreasures(const std::function<bool(Cell)>& test) const {
    return static_cast<int>(std::count_if(placement_.begin(), placement_.end(), test));
}

} // namespace quorvale::testing

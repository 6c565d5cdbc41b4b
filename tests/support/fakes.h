// fakes.h: stand-ins for the board, the history, the labels and the message box, so the rules
// can be driven and watched without a window (with the dice of scripted_random.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/surfaces.h"
#include "engine/treasure_game.h"
#include "scripted_random.h"

namespace quorvale::testing {

// A grid of texts that also counts the writes that fell outside it.
class FakeGrid final : public TextGrid {
public:
    FakeGrid(int cols, int rows) : cols_(cols), rows_(rows), cells_(cols * rows) {}

    int ColCount() const override { return cols_; }
    int RowCount() const override { return rows_; }
    void SetCell(int col, int row, const std::string& text) override {
        if (!contains(col, row)) {
            ++outsideWrites;
            return;
        }
        cells_[index(col, row)] = text;
    }

    // What the cell shows; the empty text outside the grid.
    std::string Cell(int col, int row) const {
        return contains(col, row) ? cells_[index(col, row)] : std::string();
    }
    // Row `row` from column 1 on, as the player reads a history line.
    std::vector<std::string> line(int row) const {
        std::vector<std::string> texts;
        for (int col = 1; col < cols_; ++col) {
            texts.push_back(Cell(col, row));
        }
        return texts;
    }

    int outsideWrites = 0;

private:
    bool contains(int col, int row) const {
        return col >= 0 && row >= 0 && col < cols_ && row < rows_;
    }
    int index(int col, int row) const { return row * cols_ + col; }
    int cols_;
    int rows_;
    std::vector<std::string> cells_;
};

class FakeCaption final : public Caption {
public:
    std::string Text() const { return text_; }
    void SetCaption(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// Records every message with what the board, the history and the labels showed while it
// was up, since the player reads the board with the message in front of it.
class FakeMessages final : public MessageSurface {
public:
    struct Shown {
        std::string text;
        FakeGrid board;
        FakeGrid history;
        std::string found;
        std::string left;
    };

    FakeMessages(const FakeGrid& board, const FakeGrid& history, const FakeCaption& found,
                 const FakeCaption& left)
        : board_(board), history_(history), found_(found), left_(left) {}

    void Show(const std::string& text) override {
        shown.push_back({text, board_, history_, found_.Text(), left_.Text()});
    }

    std::vector<Shown> shown;

private:
    const FakeGrid& board_;
    const FakeGrid& history_;
    const FakeCaption& found_;
    const FakeCaption& left_;
};

// The rules wired to the fakes, as the main window wires them to its widgets.
class FakeForm final : public TForm1Engine {
public:
    explicit FakeForm(RandomSource& random) : TForm1Engine(random) {}

    FakeGrid board{11, 11};
    FakeGrid history{7, 16};
    FakeCaption found;
    FakeCaption left;
    FakeMessages messages{board, history, found, left};
    int colourScheme1Checks = 0;

    using TForm1Engine::state;
    GameState& state() { return mutableState(); } // tests may set up a game directly

protected:
    TextGrid& StringGrid1() override { return board; }
    TextGrid& StringGrid2() override { return history; }
    Caption& Label1() override { return found; }
    Caption& Label4() override { return left; }
    MessageSurface& Messages() override { return messages; }
    void CheckColourScheme1() override { ++colourScheme1Checks; }
};

} // namespace quorvale::testing

// main_window.h: the main window: the board, the history, the counts, the buttons and the menus.
#pragma once

#include <QDialog>
#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

#include "grid_surface.h"
#include "label_caption.h"
#include "message_box_surface.h"
#include "treasure_game.h"

namespace Ui {
class TForm1;
}
class QAction;

class TForm1 final : public QMainWindow, public quorvale::TForm1Engine {
    Q_OBJECT

public:
    explicit TForm1(quorvale::RandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;

    // The rules and about dialogs, which the Aide menu shows; created by the start-up.
    void setDialogs(QDialog* rules, QDialog* about);

    // Commands of the buttons and the Game menu (new game and giving up are the rules' own).
    void Button3Click();
    void Color11Click() { applyColourScheme(0); }
    void Color21Click() { applyColourScheme(1); }
    void Color31Click() { applyColourScheme(2); }
    void Color41Click() { applyColourScheme(3); }
    void CommentJouer1Click();
    void About1Click();

    // The history is written by the rules only: it refuses every selection.
    void StringGrid2SelectCell(int ACol, int ARow, bool& CanSelect);

protected:
    quorvale::TextGrid& StringGrid1() override { return board_; }
    quorvale::TextGrid& StringGrid2() override { return history_; }
    quorvale::Caption& Label1() override { return label1_; }
    quorvale::Caption& Label4() override { return label4_; }
    quorvale::MessageSurface& Messages() override { return messages_; }
    void CheckColourScheme1() override;
    // The wheel moves the board's current cell while the board has the focus, whatever the
    // pointer is over.
    void wheelEvent(QWheelEvent* event) override;

private:
    void applyFonts();
    // Where a fallback face is wider than the designed one, its texts would be clipped or
    // overlap: smaller or narrower fonts for them, once the headers are written.
    void fitTexts();
    void connectCommands();
    void applyColourScheme(int index);
    // The client area's background and the labels' text on it.
    void setColourScheme(int index);
    // What screen readers are told, in main_window_accessibility.cpp. A turn, on the cell it
    // played, in the history and, when it ends in a box, with the box.
    void TurnPlayed(const quorvale::TurnResult& turn) override;
    // The new game a loss started, told on the board once the loss box is gone.
    void lostGameRestarted(int col, int row);
    // The Initialiser and Abandonner commands: the rules' own, then told on the board.
    void newGameCommand();
    void giveUpCommand();
    // Tells what a command did on the board's current cell; the board takes the focus for it
    // while a screen reader listens.
    void tellOnBoard(const QString& words);
    // Forgets the game's turns: the history's lines and the board's rows read as unplayed.
    void forgetTurns();

    std::unique_ptr<Ui::TForm1> ui;
    quorvale::ui::GridSurface board_;
    quorvale::ui::GridSurface history_;
    quorvale::ui::LabelCaption label1_;
    quorvale::ui::LabelCaption label4_;
    quorvale::ui::MessageBoxSurface messages_;
    std::array<QAction*, 4> colourItems_{};
    QDialog* rules_ = nullptr;
    QDialog* about_ = nullptr;
    std::vector<quorvale::TurnResult> turns_; // this game's, in order: the history's lines
};

// main_window.h: the main window: the board, the history, the counts, the buttons and the menus.
#pragma once

#include <QDialog>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/treasure_game.h"
#include "surfaces/grid_surface.h"
#include "surfaces/label_caption.h"
#include "surfaces/message_box_surface.h"

namespace Ui {
class TForm1;
}
class QAction;

class TForm1 final : public QMainWindow, public quorvale::TForm1Engine {
    Q_OBJECT

public:
    explicit TForm1(quorvale::RandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;

    // Where the Aide menu gets the rules and about dialogs it shows: each source gives the same
    // dialog every time; the start-up's makes it the first time it is asked.
    using DialogSource = std::function<QDialog*()>;
    void setDialogs(DialogSource rules, DialogSource about);

    // Commands of the buttons and the Game menu (new game and giving up are the rules' own).
    void Button3Click();
    void Color11Click() { chooseColourScheme(0); }
    void Color21Click() { chooseColourScheme(1); }
    void Color31Click() { chooseColourScheme(2); }
    void Color41Click() { chooseColourScheme(3); }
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
    // The designed fonts, and where a fallback face is wider than the designed one, smaller or
    // narrower fonts for the texts it would clip or overlap (the grids' headers among them:
    // run once FormCreate has written them).
    void putOnLooks();
    void connectCommands();
    // The Color menu's command: the scheme painted, its item checked and the others not.
    void chooseColourScheme(int index);
    // The client area's background and the labels' text on it.
    void paintColourScheme(int index);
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
    // What the board is, said by its current cell as the board first takes the focus, and
    // until the reading moves or the focus leaves.
    void tellStart();
    // Forgets the game's turns: the history's lines and the board's rows read as unplayed.
    void forgetTurns();

    std::unique_ptr<Ui::TForm1> ui;
    quorvale::ui::GridSurface board_;
    quorvale::ui::GridSurface history_;
    quorvale::ui::LabelCaption label1_;
    quorvale::ui::LabelCaption label4_;
    quorvale::ui::MessageBoxSurface messages_;
    std::array<QAction*, 4> colourItems_{};
    DialogSource rules_;
    DialogSource about_;
    std::vector<quorvale::TurnResult> turns_; // this game's, in order: the history's lines
};

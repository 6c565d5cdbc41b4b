// main_window.cpp: the main window's set-up and the commands that are the window's own.
#include "windows/main_window.h"

#include <QWheelEvent>

#include <utility>

#include "looks/chosen_mark_menu_style.h"
#include "looks/colour_schemes.h"
#include "looks/fixed_face_style.h"
#include "looks/fonts.h"
#include "looks/readable_ink.h"
#include "looks/text_fitting.h"
#include "ui_main_window.h"
#include "windows/button_keys.h"
#include "windows/reading_keys.h"
#include "windows/window_looks.h"

using quorvale::ui::Face;
using quorvale::ui::pressButtonsOnReturn;

namespace {

// The client area's designed size, below the menu bar.
constexpr QSize kClientSize(649, 534);

// What a label keeps clear before whatever stands beside it on its line: the counts stand 11
// px right of the longer of their captions, as designed.
constexpr qreal kCaptionToCount = 11;

// The window's widgets as its .ui file lays them out, built first so that the surfaces the
// rules write to can wrap them.
std::unique_ptr<Ui::TForm1> buildLayout(QMainWindow* window) {
    // The game's own faces before any text of the window is laid out (see fonts.h).
    quorvale::ui::bringDesignedFaces();
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(window);
    return ui;
}

} // namespace

TForm1::TForm1(quorvale::RandomSource& random, QWidget* parent)
    : QMainWindow(parent), TForm1Engine(random), ui(buildLayout(this)), board_(ui->StringGrid1),
      history_(ui->StringGrid2), label1_(ui->Label1), label4_(ui->Label4), messages_(this) {
    colourItems_ = {ui->Color11, ui->Color21, ui->Color31, ui->Color41};
    ui->Color1->setStyle(quorvale::ui::ChosenMarkMenuStyle::instance());

    paintColourScheme(0);
    // The panels keep the theme's face whatever the window's scheme, with the theme's text for
    // that face; the labels and the client area follow the scheme.
    const quorvale::ui::ColourPair themeFace{palette().color(QPalette::Button),
                                             palette().color(QPalette::ButtonText)};
    for (QWidget* panel : {static_cast<QWidget*>(ui->Panel1), static_cast<QWidget*>(ui->Panel2)}) {
        quorvale::ui::paintFace(panel, themeFace);
    }
    // The buttons' text colour is designed, so their face is too: a dark theme's face would
    // leave the dark red text unreadable.
    const QPalette buttonColours = quorvale::ui::fixedFacePalette(quorvale::ui::kButtonColours);
    for (QWidget* button : {ui->Button1, ui->Button2, ui->Button3}) {
        button->setStyle(quorvale::ui::fixedFaceStyle());
        button->setPalette(buttonColours);
    }
    quorvale::ui::holdDesignedSize(this, ui->ClientArea, kClientSize);

    // The highlighted cell's text reads on the highlight whatever colours the theme pairs.
    for (StringGrid* grid : {ui->StringGrid1, ui->StringGrid2}) {
        grid->setHighlightInk(&quorvale::ui::readableOn);
    }
    ui->StringGrid1->OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
        if (StringGrid1SelectCell(ACol, ARow, CanSelect).outcome == quorvale::TurnOutcome::Lost) {
            lostGameRestarted(ACol, ARow);
        }
    };
    ui->StringGrid2->OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
        StringGrid2SelectCell(ACol, ARow, CanSelect);
    };
    connectCommands();
    pressButtonsOnReturn(this);
    new quorvale::ui::ReadingKeys(ui->StringGrid1, ui->StringGrid2,
                                  [this] { return static_cast<int>(turns_.size()); });
    // "&Abandonner" and the "&Aide" menu share Alt+A. The menu takes it, as players of
    // desktop games expect; the button keeps its underlined letter.
    ui->Button2->setShortcut(QKeySequence());

    FormCreate();
    forgetTurns();
    putOnLooks();
    tellStart();
    ui->StringGrid1->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() = default;

void TForm1::setDialogs(DialogSource rules, DialogSource about) {
    rules_ = std::move(rules);
    about_ = std::move(about);
}

void TForm1::putOnLooks() {
    quorvale::ui::putOnFonts(this,
                             {
                                 {ui->StringGrid1, Face::ArialNarrow, 24, false},
                                 {ui->StringGrid2, Face::Tahoma, 15, false},
                                 {ui->Label1, Face::Calibri, 19, false},
                                 {ui->Label2, Face::Calibri, 19, false},
                                 {ui->Label3, Face::Calibri, 19, false},
                                 {ui->Label4, Face::Calibri, 19, false},
                                 {ui->Button1, Face::Cambria, 19, true},
                                 {ui->Button2, Face::Cambria, 16, true},
                                 {ui->Button3, Face::Cambria, 19, true},
                             },
                             kCaptionToCount);
    // Each grid's headers, as FormCreate wrote them, and what a turn may write into its cells:
    // into the board a mark; into the history a row letter and a column number, as the board's
    // headers show them, and counts of treasures.
    const auto headers = [](const StringGrid* grid) {
        QStringList texts;
        for (int col = 0; col < grid->ColCount(); ++col) {
            texts << grid->cellText(col, 0);
        }
        for (int row = 1; row < grid->RowCount(); ++row) {
            texts << grid->cellText(0, row);
        }
        return texts;
    };
    const QStringList boardHeaders = headers(ui->StringGrid1);
    quorvale::ui::fitToCells(ui->StringGrid1,
                             boardHeaders + QStringList{QString::fromUtf8(quorvale::kTreasureMark),
                                                        QString::fromUtf8(quorvale::kMissMark)});
    QStringList historyTexts = headers(ui->StringGrid2) + boardHeaders;
    for (int count = 0; count <= quorvale::kTreasureCount; ++count) {
        historyTexts << QString::number(count);
    }
    quorvale::ui::fitToCells(ui->StringGrid2, historyTexts);
}

void TForm1::connectCommands() {
    // Each button shares its handler with its Game menu item.
    struct Command {
        QPushButton* button;
        QAction* item;
        void (TForm1::*handler)();
    };
    const Command commands[] = {
        {ui->Button1, ui->Initialize1, &TForm1::newGameCommand},
        {ui->Button2, ui->Abort1, &TForm1::giveUpCommand},
        {ui->Button3, ui->Exit1, &TForm1::Button3Click},
    };
    for (const Command& c : commands) {
        connect(c.button, &QPushButton::clicked, this, [this, h = c.handler] { (this->*h)(); });
        connect(c.item, &QAction::triggered, this, [this, h = c.handler] { (this->*h)(); });
    }

    const std::array<void (TForm1::*)(), 4> colourHandlers = {
        &TForm1::Color11Click, &TForm1::Color21Click, &TForm1::Color31Click, &TForm1::Color41Click};
    for (std::size_t i = 0; i < colourItems_.size(); ++i) {
        connect(colourItems_[i], &QAction::triggered, this,
                [this, h = colourHandlers[i]] { (this->*h)(); });
    }
    connect(ui->CommentJouer1, &QAction::triggered, this, &TForm1::CommentJouer1Click);
    connect(ui->About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::CheckColourScheme1() {
    ui->Color11->setChecked(true);
}

void TForm1::Button3Click() {
    close();
}

void TForm1::paintColourScheme(int index) {
    quorvale::ui::paintFace(ui->ClientArea, quorvale::ui::kColourSchemes[index]);
}

void TForm1::chooseColourScheme(int index) {
    paintColourScheme(index);
    // Own item checked first, then the other three unchecked in menu order.
    colourItems_[index]->setChecked(true);
    for (std::size_t i = 0; i < colourItems_.size(); ++i) {
        if (static_cast<int>(i) != index) {
            colourItems_[i]->setChecked(false);
        }
    }
}

void TForm1::CommentJouer1Click() {
    if (QDialog* rules = rules_ ? rules_() : nullptr) {
        rules->exec();
    }
}

void TForm1::About1Click() {
    if (QDialog* about = about_ ? about_() : nullptr) {
        about->exec();
    }
}

void TForm1::wheelEvent(QWheelEvent* event) {
    // No widget under the pointer took the wheel: while the board has the focus it is the
    // board's, wherever over the window the pointer is.
    StringGrid* board = ui->StringGrid1;
    if (!board->hasFocus()) {
        QMainWindow::wheelEvent(event);
        return;
    }
    QWheelEvent forwarded(board->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                          event->pixelDelta(), event->angleDelta(), event->buttons(),
                          event->modifiers(), event->phase(), event->inverted(), event->source());
    QCoreApplication::sendEvent(board, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

void TForm1::StringGrid2SelectCell(int, int, bool& CanSelect) {
    CanSelect = false;
}

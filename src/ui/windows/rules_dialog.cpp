// rules_dialog.cpp: the rules dialog's set-up.
#include "windows/rules_dialog.h"

#include <QStyle>

#include "ui_rules_dialog.h"

using quorvale::ui::Face;

TForm2::TForm2(QWidget* parent) : FixedDialog(parent), ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    finishDesign(
        quorvale::ui::kRulesDialogColours,
        {
            {ui->Label1, Face::Tahoma, 16, false},
            {ui->Label2, Face::Tahoma, 16, false},
            {ui->Label3, Face::Tahoma, 16, false},
            {ui->Label4, Face::Tahoma, 16, false},
            {ui->Label5, Face::Tahoma, 16, false},
            {ui->Label6, Face::Tahoma, 16, false},
            {ui->Label7, Face::Tahoma, 16, false},
            {ui->Label8, Face::Tahoma, 16, false},
            {ui->Label9, Face::Tahoma, 16, false},
        },
        // Looking the standard icon up reads the icon theme: it waits with the
        // rest of the looks.
        [this] { ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton)); });
    // Closing only hides the dialog and ends its modal run; the same one shows next time.
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

TForm2::~TForm2() = default;

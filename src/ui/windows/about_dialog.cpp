// about_dialog.cpp: the about dialog's set-up and its picture.
#include "windows/about_dialog.h"

#include <QFile>
#include <QPixmap>
#include <QTextOption>

#include "picture/jpeg_image.h"
#include "ui_about_dialog.h"

using quorvale::ui::Face;

TForm3::TForm3(QWidget* parent, const QByteArray& picture)
    : FixedDialog(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    // The system's face with the system's text for it: the dialog follows the desktop theme.
    finishDesign({palette().color(QPalette::Button), palette().color(QPalette::ButtonText)},
                 {
                     {ui->Label1, Face::Tahoma, 16, true},
                     {ui->Label6, Face::Tahoma, 13, false},
                     {ui->Label2, Face::Tahoma, 11, true},
                     {ui->Memo1, Face::Arial, 13, false},
                     {ui->Label3, Face::Tahoma, 13, false},
                     {ui->Label4, Face::Tahoma, 13, false},
                     {ui->Label5, Face::Tahoma, 11, true},
                 },
                 [this, picture] { showPicture(picture); });
    ui->Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    // What the dialog says of the game, for screen readers, which read it when the dialog
    // opens: its title, version and blurb. They read the longer labels by themselves, but not
    // labels of one or two words, nor the disabled memo.
    setAccessibleDescription(ui->Label1->text() + QStringLiteral(", ") + ui->Label6->text() +
                             QStringLiteral(". ") + ui->Memo1->toPlainText().simplified());
}

TForm3::~TForm3() = default;

QByteArray TForm3::builtInPicture() {
    QFile file(QStringLiteral(":/about.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TForm3::showPicture(const QByteArray& picture) {
    QString error;
    const QImage image = quorvale::ui::decodeJpeg(picture, &error);
    if (image.isNull()) {
        qWarning("quorvale: about picture: %s", qUtf8Printable(error));
        return;
    }
    // Stretched into the frame without distortion, from its top-left corner.
    ui->Image2->setPixmap(QPixmap::fromImage(
        image.scaled(ui->Image2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// about_dialog.h: the about dialog: title, version, blurb, picture and credit lines.
#pragma once

#include <QByteArray>

#include <memory>

#include "windows/fixed_dialog.h"

namespace Ui {
class TForm3;
}

class TForm3 final : public quorvale::ui::FixedDialog {
    Q_OBJECT

public:
    // picture: the JPEG data of the picture; the one built into the game unless a caller
    // brings its own. It is decoded with the dialog's looks (see LooksTime); data that does
    // not decode leaves the picture empty.
    explicit TForm3(QWidget* parent = nullptr, const QByteArray& picture = builtInPicture());
    ~TForm3() override;

    static QByteArray builtInPicture();

private:
    void showPicture(const QByteArray& picture);

    std::unique_ptr<Ui::TForm3> ui;
};

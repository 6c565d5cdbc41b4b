// rules_dialog.h: the rules dialog, nine lines that tell how to play and a Close button.
#pragma once

#include <memory>

#include "windows/fixed_dialog.h"

namespace Ui {
class TForm2;
}

class TForm2 final : public quorvale::ui::FixedDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};

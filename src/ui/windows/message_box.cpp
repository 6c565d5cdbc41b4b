// modal_message.cpp: the game's message box.
#include "modal_message.h"

#include <QMessageBox>

#include "app_title.h"

namespace quorvale::ui {

void showModalMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void ModalMessage::Show(const std::string& text) {
    if (beforeShow_) {
        beforeShow_();
    }
    showModalMessage(parent_, QString::fromStdString(text));
}

} // namespace quorvale::ui

// message_box.cpp: the game's message box.
#include "message_box.h"

#include <QMessageBox>

#include "app_title.h"

namespace quorvale::ui {

void showMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace quorvale::ui

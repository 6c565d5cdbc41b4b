// message_box.cpp: the game's message box.
#include "application/message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "application/app_title.h"

namespace quorvale::ui {

void showMessageBox(QWidget* parent, const QString& text, const QString& spoken) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    // Some desktops put an icon on every standard button; the game's OK is plain.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon());
    // Screen readers read a focused button's description after it, as the box opens.
    ok->setAccessibleDescription(spoken);
    box.exec();
}

} // namespace quorvale::ui

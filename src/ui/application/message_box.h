// message_box.h: the game's message box: its caption is the application title, one OK.
#pragma once

#include <QString>

class QWidget;

namespace quorvale::ui {

// Shows a modal box over the parent window and returns once the player has dismissed it.
void showMessageBox(QWidget* parent, const QString& text);

} // namespace quorvale::ui

// message_box.h: the game's message box: its caption is the application title, one OK.
#pragma once

#include <QString>

class QWidget;

namespace quorvale::ui {

// Shows a modal box over the parent window and returns once the player has dismissed it.
// `spoken`, if any, is what screen readers hear after its OK button: what led to the box.
void showMessageBox(QWidget* parent, const QString& text, const QString& spoken = {});

} // namespace quorvale::ui

// button_keys.h: the keys that press the game's push buttons, as on the desktops the game comes
// from.
#pragma once

class QKeyEvent;
class QWidget;

namespace quorvale::ui {

// Return or Enter on any push button of `window` that has the focus presses it, as Space does.
// (Qt presses a button on Return only in a dialog, and only if it is a default button; the
// game's buttons are not.) Covers the buttons `window` holds when it is called.
void pressButtonsOnReturn(QWidget* window);

// In a window without text input, a letter pressed alone presses the button whose access
// letter it is ("c" for "&Close"), as Alt and the letter do. True if one was pressed.
bool pressButtonOfAccessLetter(QWidget* window, const QKeyEvent* event);

} // namespace quorvale::ui

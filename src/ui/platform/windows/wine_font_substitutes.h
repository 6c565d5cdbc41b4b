// wine_font_substitutes.h: under Wine, the desktop's font names resolved as Wine resolves them.
#pragma once

namespace quorvale::ui {

// Under Wine, before the application object exists: hands Qt the font substitutes of Wine's
// registry ("MS Shell Dlg" = "Tahoma", ...). The desktop's menus and message boxes ask for
// "MS Shell Dlg", a name that only that table resolves; Qt's own text engine, which the game
// uses under Wine (under_wine.h), does not read it and fell back on a serif face. On Windows
// nothing changes: its text engine reads the table itself.
void followWineFontSubstitutes();

} // namespace quorvale::ui

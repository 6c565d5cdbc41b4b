// wine_font_substitutes.h: under Wine, the desktop's font names resolved as Wine resolves them.
#pragma once

namespace quorvale::ui {

// Under Wine, before the application object exists: hands Qt the font substitutes of Wine's
// registry ("MS Shell Dlg" = "Tahoma", ...). The desktop's menus and message boxes ask for
// "MS Shell Dlg", a name that only that table resolves; Qt's own text engine, which the game
// uses under Wine (under_wine.h), does not read it and fell back on a serif face. On Windows
// nothing changes: its text engine reads the table itself.
void followWineFontSubstitutes();

// Under Wine, once the application object exists: its default font, which Windows' theme
// names "MS Shell Dlg", takes the family that name stands for. Qt (6.4, 6.8) looks through
// every face Wine has for fallbacks whenever a font's first family has no face, even when a
// substitute that has one comes next: at start-up some 30 ms of reading the font registry and
// each face's names. On Windows nothing changes.
void applyWineSubstituteToApplicationFont();

} // namespace quorvale::ui

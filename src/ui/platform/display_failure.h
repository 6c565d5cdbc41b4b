// display_failure.h: one clear line and exit status 1 when no display can be opened.
#pragma once

namespace quorvale::ui {

// From here to endDisplayCheck, across the making of the application object. Qt reports a
// display it cannot open (none set, a stale DISPLAY, a dead Wayland socket, an unknown
// QT_QPA_PLATFORM) with several lines and an abort, which leaves a core file behind; meanwhile
// that report becomes one line naming the display, and the program ends with status 1. Qt's
// other messages meanwhile are held, and passed on once the display is open.
void startDisplayCheck();

// The display is open: Qt's messages go where they went before, the held ones first.
void endDisplayCheck();

} // namespace quorvale::ui

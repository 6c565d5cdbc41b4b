// screen_reader_key_timeouts.h: keeps the screen-reader bridge's key timeouts off standard error.
#pragma once

namespace quorvale::ui {

// Qt's bridge to the Linux screen readers lets the screen reader see each key first and waits
// 100 ms for its answer; when the answer comes later (Orca under load takes longer), Qt says so
// on standard error and delivers the key anyway, and says so again when the late answer finds
// no key waiting (Qt 6.4 and 6.8 alike). Those two warnings are dropped, and so are the notes
// Qt 6.8's bridge prints on a screen reader's requests for objects gone or events it does not
// send; every other message goes where it went before. Installed once, before the application
// object is made.
void quietScreenReaderKeyTimeouts();

} // namespace quorvale::ui

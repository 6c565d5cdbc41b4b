// platform_quirks.h: where the game works around the faults of the platform it runs on. Each
// platform answers these in a folder of its own, which the build picks: windows/ (Windows,
// and Wine), or linux/ with x11/ (the Linux desktop, on X11 or Wayland).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QFont>
#include <QStringList>

#include <memory>

class QApplication;
class QWidget;

namespace quorvale::ui {

// What the platform needs done before the application object exists (see before_application.h,
// the one place that calls it).
void platformBeforeApplication();

// What the platform adds to the application object once it exists: on the Linux desktop,
// Alt+F4 where the window manager leaves it to the game, the game's own title bars where a
// Wayland compositor draws none, under sway the modal given the focus back when the window
// it blocks takes it, and under Wayland a compositor's close of that window refused; nothing on
// Windows.
void platformWithApplication(QApplication* app);

// What the platform watches of the window system while the application lives; null where it
// watches nothing.
std::unique_ptr<QAbstractNativeEventFilter> watchNativeEvents(QApplication* app);

// Gives a top-level window of fixed size the frame the game is designed with where the game
// chooses its own frames' buttons (Windows): a system menu, minimise, maximise and close boxes,
// though the window keeps its size; a dialog keeps the frame it was made with. Call before the
// window is first shown. Where the window manager draws the frame, the window is left to it.
void frameFixedSizeWindow(QWidget* window);

// The files of Wine's Tahoma that the game must register itself, as this program opens them;
// none where the system's own Tahoma serves.
QStringList tahomaFilesToBring();

// What a font in the brought Tahoma needs besides its family and size.
void placeBroughtTahoma(QFont& font);

} // namespace quorvale::ui

// foreign_destroy_watcher.h: a window destroyed by another program is closed as its close box
// would close it.
#pragma once

#include <QAbstractNativeEventFilter>

#include <memory>

class QApplication;

namespace quorvale::ui {

// Another X client may destroy one of the game's windows (xdotool windowclose, a desktop's
// "kill window"). Qt does not notice: the main window's end would leave the game running with
// no window, a dialog's its modal loop waiting for ever. The watcher closes such a window as
// soon as Qt reads its DestroyNotify, before any later event, as its close box would: the main
// window's end ends the game, a dialog's ends its modal run, and the dialog gets a new native
// window when next shown. Where Qt lost the main window's keyboard focus to the dead dialog,
// the watcher gives it back.
class ForeignDestroyWatcher final : public QAbstractNativeEventFilter {
public:
    // Watches app's windows; null where the platform is not X11, which needs no watching.
    static std::unique_ptr<ForeignDestroyWatcher> install(QApplication* app);
    ~ForeignDestroyWatcher() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    ForeignDestroyWatcher() = default;
};

} // namespace quorvale::ui

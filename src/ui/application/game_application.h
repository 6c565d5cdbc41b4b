// game_application.h: the application object; it reports an error escaping an event
// handler in a message box and lets the event loop go on, says in one line that no display
// could be opened, and closes a window that another program destroyed.
#pragma once

#include <QApplication>

#include <memory>

#include "platform/display_failure.h"

namespace quorvale::ui {

class ForeignDestroyWatcher;

// The failure report is a base made before QApplication, so it covers the opening of the
// display in QApplication's constructor.
class GameApplication final : private DisplayFailureReport, public QApplication {
public:
    GameApplication(int& argc, char** argv);
    ~GameApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<ForeignDestroyWatcher> destroyWatcher_;
};

} // namespace quorvale::ui

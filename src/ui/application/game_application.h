// game_application.h: the application object; it reports an error escaping an event
// handler in a message box and lets the event loop go on, and starts as the platform needs
// (platform/before_application.h): one line when no display could be opened, and a watch on
// the window system where the platform needs one.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QApplication>

#include <memory>

#include "platform/before_application.h"

namespace quorvale::ui {

// What must run before QApplication's constructor is a base made before it.
class GameApplication final : private BeforeApplication, public QApplication {
public:
    GameApplication(int& argc, char** argv);
    ~GameApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<QAbstractNativeEventFilter> nativeWatch_;
};

} // namespace quorvale::ui

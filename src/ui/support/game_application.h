// game_application.h: the application object; it reports an error escaping an event
// handler in a message box and lets the event loop go on.
#pragma once

#include <QApplication>

namespace quorvale::ui {

class GameApplication final : public QApplication {
public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quorvale::ui

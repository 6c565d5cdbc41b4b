// game_application.cpp: the application object and its last-resort error report.
#include "application/game_application.h"

#include <exception>

#include "application/app_title.h"
#include "application/message_box.h"
#include "platform/platform_quirks.h"

namespace quorvale::ui {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    displayOpened();
    setApplicationName(applicationTitle());
    nativeWatch_ = watchNativeEvents(this);
}

GameApplication::~GameApplication() = default;

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    // Qt does not report exceptions itself; an escaped one would end the game. Show it and
    // carry on, as the player would expect from a desktop program.
    QString error;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QStringLiteral("Erreur inattendue.");
    }
    showMessageBox(activeWindow(), error);
    return false;
}

} // namespace quorvale::ui

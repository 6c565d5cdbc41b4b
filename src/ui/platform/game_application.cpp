// game_application.cpp: the application object and its last-resort error report.
#include "game_application.h"

#include <exception>

#include "app_title.h"
#include "close_key.h"
#include "foreign_destroy_watcher.h"
#include "message_box.h"
#include "screen_reader_key_timeouts.h"
#include "wayland_title_bars.h"

namespace quorvale::ui {

GameApplication::GameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    displayOpened();
    setApplicationName(applicationTitle());
    destroyWatcher_ = ForeignDestroyWatcher::install(this);
    quietScreenReaderKeyTimeouts();
    closeWindowsOnAltF4(this);
    drawOwnTitleBarsWhereNeeded(this);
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

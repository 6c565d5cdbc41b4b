// main.cpp: the game's entry: the application, its three windows, the event loop.
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "application/game_application.h"
#include "engine/random_source.h"
#include "platform/high_dpi_policy.h"
#include "platform/windows/under_wine.h"
#include "windows/about_dialog.h"
#include "windows/fixed_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

namespace {

// Without a display the platform plug-in aborts with a long, confusing report; say it plainly.
// Only X11 and Wayland systems can lack one: Windows (and macOS) always have their desktop,
// and set none of these variables.
bool displayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs("quorvale: needs a graphical display (neither DISPLAY nor WAYLAND_DISPLAY "
                   "is set)\n",
                   stderr);
        return 1;
    }

    quorvale::ui::chooseTextEngineUnderWine();
    quorvale::ui::applyHighDpiPolicy();
    quorvale::ui::GameApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/quorvale.png")));

    // Created once, in this order, and destroyed in reverse order at the end of the run. The
    // dialogs put on their fonts and picture when first opened: the main window comes up
    // sooner, and the player sees the same dialogs.
    quorvale::ui::FixedDialog::setLooksTime(quorvale::ui::LooksTime::FirstShow);
    quorvale::ClockRandom random;
    auto Form1 = std::make_unique<TForm1>(random);
    auto Form2 = std::make_unique<TForm2>(Form1.get());
    auto Form3 = std::make_unique<TForm3>(Form1.get());
    Form1->setDialogs(Form2.get(), Form3.get());

    Form1->show();
    return app.exec();
}

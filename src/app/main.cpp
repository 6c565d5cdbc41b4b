// main.cpp: the game's entry: the application, its three windows, the event loop.
#include <QIcon>

#include <memory>

#include "application/game_application.h"
#include "engine/random_source.h"
#include "windows/about_dialog.h"
#include "windows/fixed_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

int main(int argc, char** argv) {
    // Whatever must come before the application object comes with it (BeforeApplication).
    quorvale::ui::GameApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/quorvale.png")));

    // The main window first, and each dialog when the player first opens it, then kept: the
    // main window comes up sooner, and the player sees the same dialogs. Destroyed in reverse
    // order at the end of the run. The dialogs put on their fonts and picture as they are first
    // shown.
    quorvale::ui::FixedDialog::setLooksTime(quorvale::ui::LooksTime::FirstShow);
    quorvale::ClockRandom random;
    auto Form1 = std::make_unique<TForm1>(random);
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    Form1->setDialogs(
        [&] {
            if (!Form2) {
                Form2 = std::make_unique<TForm2>(Form1.get());
            }
            return Form2.get();
        },
        [&] {
            if (!Form3) {
                Form3 = std::make_unique<TForm3>(Form1.get());
            }
            return Form3.get();
        });

    Form1->show();
    return app.exec();
}

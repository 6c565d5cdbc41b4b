// memory_bench.cpp: the resident set of the real game over 5,000 colour switches and 1,000
// dialog openings, after a warm-up; it must stay within 1 MB. Prints the figures; ends with
// status 1 past the budget.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "engine/random_source.h"
#include "windows/about_dialog.h"
#include "windows/fixed_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

namespace {

constexpr int kWarmUpSwitches = 300;
constexpr int kWarmUpOpenings = 20;
constexpr int kSwitches = 5000;
constexpr int kOpenings = 1000;
constexpr long kBudgetKb = 1024;

// The resident set, in kB, as the kernel counts it.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// The four Color menu items in turn, each switch painted before the next.
void switchColours(const TForm1& form, int count) {
    QAction* items[4];
    const char* names[] = {"Color11", "Color21", "Color31", "Color41"};
    for (int i = 0; i < 4; ++i) {
        items[i] = form.findChild<QAction*>(QString::fromLatin1(names[i]));
    }
    for (int i = 1; i <= count; ++i) {
        items[i % 4]->trigger();
        QCoreApplication::processEvents();
    }
}

// Opens the two dialogs in turn, as the Aide menu does, each closed once it is up.
void openDialogs(QDialog* rules, QDialog* about, int count) {
    for (int i = 0; i < count; ++i) {
        QDialog* dialog = i % 2 == 0 ? rules : about;
        QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Accepted); });
        dialog->exec();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // As the game makes them: the dialogs put on their looks at their first show.
    quorvale::ui::FixedDialog::setLooksTime(quorvale::ui::LooksTime::FirstShow);
    quorvale::ClockRandom random;
    TForm1 form(random);
    TForm2 rules(&form);
    TForm3 about(&form);
    form.setDialogs([&rules] { return &rules; }, [&about] { return &about; });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("memory_bench: the main window did not show\n", stderr);
        return 2;
    }

    switchColours(form, kWarmUpSwitches);
    openDialogs(&rules, &about, kWarmUpOpenings);
    const long start = residentKb();
    std::printf("after warm-up (%d switches, %d openings): %ld kB\n", kWarmUpSwitches,
                kWarmUpOpenings, start);
    for (int done = 0; done < kSwitches; done += 1000) {
        switchColours(form, 1000);
        std::printf("after %5d colour switches: %ld kB\n", done + 1000, residentKb());
    }
    for (int done = 0; done < kOpenings; done += 250) {
        openDialogs(&rules, &about, 250);
        std::printf("after %5d dialog openings: %ld kB\n", done + 250, residentKb());
    }
    const long growth = residentKb() - start;
    std::printf("growth: %ld kB (budget %ld kB)\n", growth, kBudgetKb);
    return growth <= kBudgetKb ? 0 : 1;
}

// turn_latency_bench.cpp: how long a turn takes in the real main window, from the press on a
// board cell to the end of the repaint that shows it (offscreen).
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/random_source.h"
#include "grid/string_grid.h"
#include "windows/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayingRows = 9;    // rows A..I: the treasures all lie in row J
constexpr int kTurnsPerGame = 14;  // one short of the fifteenth try, which ends the game
constexpr int kRepetitions = 2000; // each repetition is a single turn, so percentiles are of turns

// Hides every treasure in row J, columns 1..5, so no turn on rows A..I hits one and no
// message box ever interrupts the measurement.
class TreasuresInRowJ final : public quorvale::RandomSource {
public:
    int random(int) override {
        const int draw = next_ % 2 == 0 ? next_ / 2 + 1 : 10;
        next_ = (next_ + 1) % 10;
        return draw;
    }
    void randomize() override { next_ = 0; }

private:
    int next_ = 0;
};

// Counts the paint events the board receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// The main window, shown once for all repetitions, and where the next turn goes.
struct Game {
    TreasuresInRowJ random;
    std::unique_ptr<TForm1> form;
    QPointer<StringGrid> board;
    PaintCounter counter;
    int turn = 0;

    bool open() {
        form = std::make_unique<TForm1>(random);
        board = form->findChild<StringGrid*>(QStringLiteral("StringGrid1"));
        if (board == nullptr) {
            return false;
        }
        board->installEventFilter(&counter);
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
};

Game* game = nullptr;

// The 99th percentile of the repetitions' times.
double percentile99(const std::vector<double>& times) {
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

void BM_turnInWindow(benchmark::State& state) {
    Game& g = *game;
    if (g.turn % kTurnsPerGame == 0) {
        g.form->Button1Click();
        QCoreApplication::processEvents(); // the cleared board's repaint is not a turn's
    }
    // Walks rows A..I column by column, so the fourteen cells of a game are all distinct.
    const int cell = g.turn % (10 * kPlayingRows);
    const int col = cell / kPlayingRows + 1;
    const int row = cell % kPlayingRows + 1;
    ++g.turn;
    QWindow* window = g.form->windowHandle();
    const QPoint at = g.board->mapTo(g.form.get(), g.board->cellRect(col, row).center());

    for (auto _ : state) {
        const int paintsBefore = g.counter.paints;
        const Clock::time_point start = Clock::now();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        // The board's paint event comes within the window's one repaint, which returns
        // only once every changed widget is painted and the frame flushed.
        const Clock::time_point giveUp = start + std::chrono::seconds(1);
        while (g.counter.paints == paintsBefore && Clock::now() < giveUp) {
            QCoreApplication::processEvents();
        }
        const Clock::time_point end = Clock::now();
        if (g.counter.paints == paintsBefore) {
            state.SkipWithError("the board was not repainted within a second of the press");
            break;
        }
        if (g.board->cellText(col, row) != QLatin1String("0")) {
            state.SkipWithError("the press did not play the cell");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_turnInWindow)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", [](const std::vector<double>& times) {
        return *std::max_element(times.begin(), times.end());
    });

} // namespace

int main(int argc, char** argv) {
    // A benchmark of the window, not of the desktop it happens to run on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Game opened;
    if (!opened.open()) {
        std::fputs("quorvale_turn_bench: the main window did not open\n", stderr);
        return 1;
    }
    game = &opened;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

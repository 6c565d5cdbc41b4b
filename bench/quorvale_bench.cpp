// quorvale_bench.cpp: the cost of a placement and of whole turns, through the test fakes.
#include <benchmark/benchmark.h>

#include "fakes.h"

namespace {

using quorvale::ClockRandom;
using quorvale::testing::FakeForm;

constexpr std::uint64_t kSeed = 20240611; // fixed, so every run measures the same draws

void BM_tresor(benchmark::State& state) {
    ClockRandom random(kSeed);
    FakeForm form(random);
    for (auto _ : state) {
        form.tresor();
        benchmark::DoNotOptimize(form.state().colTresor);
    }
}
BENCHMARK(BM_tresor);

// Winds the counters back to the start of a game, without the cost of a new game.
void rewindCounters(FakeForm& form, int tries) {
    quorvale::GameState& game = form.state();
    game.nbEssais = static_cast<std::uint8_t>(tries);
    game.ligneHisto = tries;
    game.nbTrouves = 0;
    game.trouve.fill(false);
}

// Selects the 100 playing cells in turn, each as the first try of a game: an ordinary hit
// or miss, never a loss or a win.
void BM_turn(benchmark::State& state) {
    ClockRandom random(kSeed);
    FakeForm form(random);
    form.FormCreate();
    int cell = 0;
    for (auto _ : state) {
        rewindCounters(form, 0);
        bool canSelect = false;
        form.StringGrid1SelectCell(cell % 10 + 1, cell / 10 + 1, canSelect);
        cell = (cell + 1) % 100;
        benchmark::DoNotOptimize(canSelect);
    }
}
BENCHMARK(BM_turn);

// The fifteenth try of a lost game: the turn, the loss message and the new game it starts.
void BM_losingTurn(benchmark::State& state) {
    ClockRandom random(kSeed);
    FakeForm form(random);
    form.FormCreate();
    for (auto _ : state) {
        rewindCounters(form, quorvale::kMaxTries - 1);
        bool canSelect = false;
        form.StringGrid1SelectCell(1, 1, canSelect);
        form.messages.shown.clear(); // the fake keeps a copy of the grids per message
        benchmark::DoNotOptimize(canSelect);
    }
}
BENCHMARK(BM_losingTurn);

} // namespace

BENCHMARK_MAIN();

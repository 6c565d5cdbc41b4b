// random_source.cpp: the clock-seeded generator.
#include "engine/random_source.h"

#include <chrono>

namespace quorvale {

namespace {
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
} // namespace

ClockRandom::ClockRandom() : generator_(clockSeed()) {}

ClockRandom::ClockRandom(std::uint64_t seed) : generator_(seed), fixed_(true) {}

int ClockRandom::random(int n) {
    // Both bounds are inclusive, hence n - 1: n = 11 draws 0 to 10. Built per call since n may
    // change; only generator_ carries state between draws.
    std::uniform_int_distribution<int> draw(0, n - 1);
    return draw(generator_);
}

void ClockRandom::randomize() {
    // Only the constructor that takes a seed sets this flag.
    if (!fixed_) {
        generator_.seed(clockSeed());
    }
}

} // namespace quorvale

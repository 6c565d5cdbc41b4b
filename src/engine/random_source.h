// random_source.h: the draws behind each placement, behind an interface so tests can script them.
#pragma once

#include <cstdint>
#include <random>

namespace quorvale {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value uniform over 0..n-1 (n > 0).
    virtual int random(int n) = 0;
    // A fresh seed from the clock: every placement calls it.
    virtual void randomize() = 0;
};

// The game's own source: a Mersenne Twister reseeded from the high-resolution clock.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    // A fixed seed, for measurements: randomize() then keeps the sequence running instead of
    // reseeding.
    explicit ClockRandom(std::uint64_t seed);
    int random(int n) override;
    void randomize() override;

private:
    std::mt19937_64 generator_;
    bool fixed_ = false;
};

} // namespace quorvale

// scripted_random.h: the dice of every test: draws the test chose, in order.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/random_source.h"

namespace quorvale::testing {

// Plays back the queued draws. Past them it fails loudly, as a test that runs out of draws has a
// wrong idea of how many the rules take; unless the test asked it to go on from a fixed seed
// (goOnFromSeed), so that it can fix the first placements and still start any number of games.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}

    // Queues the draws of one placement: (column, row) pairs in drawing order.
    void queuePlacement(const std::vector<std::pair<int, int>>& cells) {
        for (auto [col, row] : cells) {
            draws_.push_back(col);
            draws_.push_back(row);
        }
    }
    void queue(std::vector<int> draws) { draws_.insert(draws_.end(), draws.begin(), draws.end()); }
    // Once the queue is empty, draws come from a generator started from `seed`.
    void goOnFromSeed(unsigned seed = 20261222) { rest_.emplace(seed); }

    int random(int n) override {
        limits.push_back(n);
        if (draws_.empty()) {
            if (!rest_) {
                throw std::logic_error("ScriptedRandom: no draw left");
            }
            return std::uniform_int_distribution<int>(0, n - 1)(*rest_);
        }
        const int value = draws_.front();
        draws_.pop_front();
        if (value < 0 || value >= n) {
            throw std::logic_error("ScriptedRandom: scripted draw out of range");
        }
        return value;
    }
    void randomize() override { ++reseeds; }

    std::size_t remaining() const { return draws_.size(); }
    std::vector<int> limits; // the n of every draw taken
    int reseeds = 0;

private:
    std::deque<int> draws_;
    std::optional<std::mt19937> rest_;
};

} // namespace quorvale::testing

// engine_vs_oracle_test.cpp: long random games played on the engine and the oracle at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "side_by_side.h"

namespace quorvale::testing {
namespace {

// How a run plays: the odds of each kind of operation and of a thrown-away draw, and what
// the run must have gone through, so that it cannot pass by never reaching it.
struct Profile {
    const char* name;
    std::uint32_t seed;
    int steps;
    int newGamePercent;
    int giveUpPercent;
    int hitPercent;     // turns aimed at a treasure, found or not
    int outsidePercent; // turns with a coordinate outside 1..10
    int rejectPercent;  // draws with a 0 coordinate or repeating a recent pair
    bool mustLose;
    bool mustWin;
    bool mustWrapTries; // nbEssais going from 255 back to 0, after a win
};

void PrintTo(const Profile& profile, std::ostream* out) {
    *out << profile.name;
}

const Profile kProfiles[] = {
    {"mixed", 1, 1500, 3, 4, 35, 3, 20, true, true, false},
    {"mixed_other_seed", 2024, 1500, 3, 4, 35, 3, 20, true, true, false},
    {"losses_only", 7, 1200, 0, 2, 2, 0, 10, true, false, false},
    {"wins_then_long_play", 11, 1200, 0, 3, 40, 2, 20, false, true, true},
    {"off_board_turns", 5, 1200, 2, 4, 35, 35, 20, true, true, false},
    {"many_thrown_away_draws", 3, 1200, 6, 4, 35, 3, 70, true, true, false},
};

// Coordinates the board never selects: headers, just past the edge, far off, and values
// that an 8-bit truncation would turn into playing cells (259 -> 3, 266 -> 10).
const int kOutsideValues[] = {0, 11, -1, -5, 12, 255, 256, 259, 266, 300, -256, INT_MIN, INT_MAX};

class Dice {
public:
    Dice(std::uint32_t seed, int rejectPercent) : rng_(seed), rejectPercent_(rejectPercent) {}

    // Keeps enough draws queued for any placement the next operation may make.
    void topUp(ScriptedRandom& random) {
        while (random.remaining() < 400) {
            auto [col, row] = nextPair();
            random.queue({col, row});
        }
    }

private:
    std::pair<int, int> nextPair() {
        std::pair<int, int> pair{cell(), cell()};
        if (percent(rejectPercent_)) {
            switch (any(0, 3)) {
            case 0:
                pair.first = 0;
                break;
            case 1:
                pair.second = 0;
                break;
            case 2:
                pair = {0, 0};
                break;
            default: // a cell drawn lately: a duplicate when it was accepted
                pair = recent_.empty() ? std::pair{0, 0}
                                       : recent_[any(0, static_cast<int>(recent_.size()) - 1)];
            }
        }
        recent_.push_back(pair);
        if (recent_.size() > 5) {
            recent_.erase(recent_.begin());
        }
        return pair;
    }
    bool percent(int p) { return std::uniform_int_distribution<int>(0, 99)(rng_) < p; }
    int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int cell() { return any(1, 10); }

    std::mt19937 rng_;
    int rejectPercent_;
    std::vector<std::pair<int, int>> recent_;
};

class EngineAgainstOracle : public ::testing::TestWithParam<Profile> {};

TEST_P(EngineAgainstOracle, AgreesAfterEveryOperation) {
    const Profile& profile = GetParam();
    std::mt19937 rng(profile.seed);
    auto percent = [&rng](int p) { return std::uniform_int_distribution<int>(0, 99)(rng) < p; };
    auto any = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    ScriptedRandom dice;
    Dice draws(profile.seed ^ 0x9e3779b9u, profile.rejectPercent);
    draws.topUp(dice);
    SideBySide game(dice);
    ASSERT_EQ(game.firstSetUp(), "") << profile.name << ": first set-up";

    int losses = 0;
    int wins = 0;
    int wraps = 0;
    int placements = 1;
    std::size_t drawsTaken = 0;
    for (int step = 1; step <= profile.steps; ++step) {
        Operation operation = Operation::turn(any(1, 10), any(1, 10));
        if (percent(profile.newGamePercent)) {
            operation = Operation::newGame();
        } else if (percent(profile.giveUpPercent)) {
            operation = Operation::giveUp();
        } else if (percent(profile.hitPercent)) {
            const auto treasure = game.oracle().placement()[any(0, Oracle::kTreasures - 1)];
            operation = Operation::turn(treasure.col, treasure.row);
        } else if (percent(profile.outsidePercent)) {
            // Often a treasure's cell shifted by 256, which a truncated coordinate would hit.
            if (percent(50)) {
                const auto treasure = game.oracle().placement()[any(0, Oracle::kTreasures - 1)];
                operation = Operation::turn(treasure.col, treasure.row);
            }
            auto outside = [&](int coordinate) {
                const int last = static_cast<int>(std::size(kOutsideValues)) - 1;
                return percent(50) ? coordinate + 256 : kOutsideValues[any(0, last)];
            };
            const int which = any(0, 2); // the column, the row, or both
            operation.col = which != 1 ? outside(operation.col) : operation.col;
            operation.row = which != 0 ? outside(operation.row) : operation.row;
        }

        const int triesBefore = game.oracle().tries();
        const int placementsBefore = game.oracle().placementsDrawn();
        draws.topUp(dice);
        const std::size_t queued = dice.remaining();
        ASSERT_EQ(game.apply(operation), "") << profile.name << " (seed " << profile.seed
                                             << "), step " << step << ": " << operation.describe();

        drawsTaken += queued - dice.remaining();
        placements += game.oracle().placementsDrawn() - placementsBefore;
        const auto& shown = game.lastMessages();
        losses += std::count(shown.begin(), shown.end(), "Echec, nombre de coût max atteint");
        wins += std::count(shown.begin(), shown.end(), "Félicitation, Vous avez gagné!!!!");
        wraps += triesBefore == 255 && game.oracle().tries() == 0 ? 1 : 0;
    }

    EXPECT_TRUE(!profile.mustLose || losses > 0) << profile.name << ": no game was lost";
    EXPECT_TRUE(!profile.mustWin || wins > 0) << profile.name << ": no game was won";
    EXPECT_TRUE(!profile.mustWrapTries || wraps > 0) << profile.name << ": nbEssais never wrapped";
    // Five accepted pairs take ten draws; more means some were thrown away.
    EXPECT_GT(drawsTaken, 10u * static_cast<std::size_t>(placements - 1))
        << profile.name << ": no draw was thrown away";
}

INSTANTIATE_TEST_SUITE_P(Profiles, EngineAgainstOracle, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale::testing

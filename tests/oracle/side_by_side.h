// side_by_side.h: the engine on fakes and the oracle, driven by the same operations and dice.
#pragma once

#include <string>
#include <vector>

#include "fakes.h"
#include "oracle.h"

namespace quorvale::testing {

// One thing the player does to a game in progress.
struct Operation {
    enum class Kind { Turn, NewGame, GiveUp };
    Kind kind = Kind::Turn;
    int col = 0; // a turn's cell; any value, the board's own range or not
    int row = 0;

    static Operation turn(int col, int row) { return {Kind::Turn, col, row}; }
    static Operation newGame() { return {Kind::NewGame}; }
    static Operation giveUp() { return {Kind::GiveUp}; }
    std::string describe() const;
};

// Passes the game's draws through and keeps them, so the oracle replays exactly the values
// the game took and the two can be held to the same number of draws.
class DrawLog final : public RandomSource {
public:
    explicit DrawLog(RandomSource& source) : source_(source) {}
    int random(int n) override;
    void randomize() override;

    // The oracle's draw: the next value the game took, or a stand-in when the oracle asks
    // for more than the game took (reported by settle()).
    int replay(int n);
    // Empty when the oracle took the same draws as the game since the last settle().
    std::string settle();
    int reseeds() const { return reseeds_; }

private:
    struct Taken {
        int n;
        int value;
    };
    RandomSource& source_;
    std::vector<Taken> taken_;
    std::size_t replayed_ = 0;
    int extra_ = 0;        // draws the oracle wanted beyond the game's
    std::string mismatch_; // the first replayed draw whose range differed
    int reseeds_ = 0;
};

// Runs each operation on both and checks them after it: the oracle's prediction, the
// invariants, the dice taken, and that no write missed its grid where the rules forbid it.
class SideBySide {
public:
    explicit SideBySide(RandomSource& dice);

    // Each returns the empty text when all checks pass, else what failed first.
    std::string firstSetUp();
    std::string apply(const Operation& operation);

    const FakeForm& form() const { return form_; }
    const Oracle& oracle() const { return oracle_; }
    // The messages the last operation showed.
    const std::vector<std::string>& lastMessages() const { return lastMessages_; }

private:
    // What the checks after an operation compare against.
    struct Before {
        int historyLine;
        int boardOutsideWrites;
        int historyOutsideWrites;
        int reseeds;
        int placements;
    };
    Before before() const;
    std::string check(const Operation* operation, const Before& before);

    DrawLog draws_;
    FakeForm form_;
    Oracle oracle_;
    std::vector<std::string> lastMessages_;
};

} // namespace quorvale::testing

// fuzz_engine.cpp: the engine and the oracle played from arbitrary bytes, checked after each step.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "side_by_side.h"

namespace {

using quorvale::testing::Operation;
using quorvale::testing::SideBySide;

// Operations are read from the front of the input and the dice from the back, so that a
// change to one part rarely shifts the meaning of the other.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : front_(data), back_(data + size) {}

    bool takeFront(std::uint8_t& byte) {
        if (front_ == back_) {
            return false;
        }
        byte = *front_++;
        return true;
    }
    bool takeBack(std::uint8_t& byte) {
        if (front_ == back_) {
            return false;
        }
        byte = *--back_;
        return true;
    }

private:
    const std::uint8_t* front_;
    const std::uint8_t* back_;
};

// The game's dice: input bytes while there are any, then a fixed cycle through nine distinct
// playing cells, so a placement always ends however many treasures the input placed.
class InputDice final : public quorvale::RandomSource {
public:
    explicit InputDice(FuzzInput& input) : input_(input) {}
    int random(int n) override {
        std::uint8_t byte = 0;
        if (input_.takeBack(byte)) {
            return byte % n;
        }
        return (1 + filler_++ % 9) % n;
    }
    void randomize() override {}

private:
    FuzzInput& input_;
    int filler_ = 0;
};

// A coordinate byte of a far turn: usually the board's own range with a header or
// one-past-the-edge value either side, else a value the board never gives (far off, negative,
// extreme, or a playing value plus 256, which an 8-bit slip would take for a playing cell).
int coordinate(std::uint8_t byte) {
    static constexpr int kBeyond[32] = {
        -1,      -2,          -5,      -10,         -11,      12,        15,      16,
        100,     255,         256,     257,         258,      261,       266,     267,
        300,     511,         512,     65536,       65537,    -255,      -256,    -254,
        INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 16777217, -16777215, 1000000, -1000000};
    return byte < 0xE0 ? byte % 12 : kBeyond[byte - 0xE0];
}

// Operation bytes. Most operations take one byte, so a short input plays a long game: a lost
// game fits in 15 bytes, a win with lines past the fifteenth in about 20.
constexpr int kCellsPerSide = 12;           // 0..11: the playing cells and one beyond each edge
constexpr std::uint8_t kTreasureTurn = 144; // 144..191: a turn on treasure slot 1..5
constexpr std::uint8_t kFarTurn = 192;      // 192..223: a turn at two coordinate bytes
constexpr std::uint8_t kNewGame = 224;      // 224..239
constexpr std::uint8_t kGiveUp = 240;       // 240..255

// The next operation; false once the input has run out.
bool nextOperation(FuzzInput& input, const SideBySide& game, Operation& operation) {
    std::uint8_t op = 0;
    if (!input.takeFront(op)) {
        return false;
    }
    if (op < kTreasureTurn) {
        operation = Operation::turn(op % kCellsPerSide, op / kCellsPerSide);
    } else if (op < kFarTurn) {
        // Aimed at a treasure, so finds, repeated finds and wins come easily.
        const auto& state = game.form().state();
        const int k = 1 + (op - kTreasureTurn) % quorvale::kTreasureCount;
        operation = Operation::turn(state.colTresor[k], state.ligTresor[k]);
    } else if (op < kNewGame) {
        std::uint8_t col = 0;
        std::uint8_t row = 0;
        if (!input.takeFront(col) || !input.takeFront(row)) {
            return false;
        }
        operation = Operation::turn(coordinate(col), coordinate(row));
    } else if (op < kGiveUp) {
        operation = Operation::newGame();
    } else {
        operation = Operation::giveUp();
    }
    return true;
}

[[noreturn]] void fail(int step, const std::string& what, const std::string& fault) {
    std::fprintf(stderr, "engine check failed at step %d (%s): %s\n", step, what.c_str(),
                 fault.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    InputDice dice(input);
    SideBySide game(dice);
    if (const std::string fault = game.firstSetUp(); !fault.empty()) {
        fail(0, "first set-up", fault);
    }
    Operation operation;
    for (int step = 1; nextOperation(input, game, operation); ++step) {
        if (const std::string fault = game.apply(operation); !fault.empty()) {
            fail(step, operation.describe(), fault);
        }
    }
    return 0;
}

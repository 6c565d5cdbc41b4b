// invariants.cpp: the game's standing rules, checked on the engine's fake surfaces.
#include "invariants.h"

#include <charconv>
#include <optional>

namespace quorvale::testing {

namespace {

// Checks the engine's state and fake widgets against fixed rules without consulting the oracle, so
// a mistake shared by both can still show. Three checks run in turn, on treasure positions, counts
// and board marks, and the first fault found is returned as text. Nothing is changed, so it can
// run after any operation once treasures are placed.
constexpr int kPlayingSize = 10;
// The game hides five treasures: the rules' own constant is what is being checked, not the
// expectation.
constexpr int kHidden = 5;

// The whole text must be one int: "-1" gives -1, while "", "5 ", "+5" and a number too large for
// int give nothing.
std::optional<int> decimalValue(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// Slots count from 1. Each is compared only with those before it, which covers each pair once: if
// slots 1 and 3 coincide, slot 3 is reported as sharing with slot 1.
std::string treasureFault(const GameState& state) {
    auto slot = [&state](int k) {
        return "treasure slot " + std::to_string(k) + " at (" + std::to_string(state.colTresor[k]) +
               "," + std::to_string(state.ligTresor[k]) + ")";
    };
    for (int k = 1; k <= kTreasureCount; ++k) {
        const int col = state.colTresor[k];
        const int row = state.ligTresor[k];
        if (col < 1 || col > kPlayingSize || row < 1 || row > kPlayingSize) {
            return slot(k) + " is not on a playing cell";
        }
        for (int j = 1; j < k; ++j) {
            if (state.colTresor[j] == col && state.ligTresor[j] == row) {
                return slot(k) + " shares its cell with slot " + std::to_string(j);
            }
        }
    }
    return {};
}

std::string countFault(const FakeForm& form) {
    const auto found = decimalValue(form.found.Text());
    const auto left = decimalValue(form.left.Text());
    if (!found || !left) {
        return "labels are not decimal: Label1 \"" + form.found.Text() + "\", Label4 \"" +
               form.left.Text() + "\"";
    }
    // The sum alone is not enough: 6 and -1 also make 5, which is why Label4's sign is tested
    // next.
    if (*found + *left != kHidden) {
        return "Label1 " + form.found.Text() + " + Label4 " + form.left.Text() + " is not 5";
    }
    if (*left < 0) {
        return "Label4 is below 0: " + form.left.Text();
    }
    // The engine's own counter is tested apart from the labels, which could read correctly while
    // it runs past five.
    if (form.state().nbTrouves > kHidden) {
        return "nbTrouves is " + std::to_string(form.state().nbTrouves) + ", above 5";
    }
    return {};
}

// Starts at 1 in both directions because column 0 and row 0 hold headers, whose texts would fail
// this test.
std::string markFault(const FakeGrid& board) {
    for (int col = 1; col <= kPlayingSize; ++col) {
        for (int row = 1; row <= kPlayingSize; ++row) {
            const std::string text = board.Cell(col, row);
            if (!text.empty() && text != "0" && text != "TT") {
                return "board (" + std::to_string(col) + "," + std::to_string(row) + ") holds \"" +
                       text + "\"";
            }
        }
    }
    return {};
}

} // namespace

// Later checks run only while no fault has been found, so a bad placement hides any fault in
// counts or marks.
std::string checkInvariants(const FakeForm& form) {
    std::string fault = treasureFault(form.state());
    if (fault.empty()) {
        fault = countFault(form);
    }
    if (fault.empty()) {
        fault = markFault(form.board);
    }
    return fault;
}

} // namespace quorvale::testing

// compare.h: the engine on its fake surfaces held against the oracle, cell by cell.
#pragma once

#include <string>

#include "fakes.h"
#include "oracle.h"

namespace quorvale::testing {

// Empty when the game shows and holds what the oracle predicts; otherwise names the first
// counter, treasure slot, label, board or history cell, or message that differs.
std::string compare(const FakeForm& form, const Oracle& oracle);

} // namespace quorvale::testing

// invariants.h: what must hold of the game after any operation, whatever the oracle says.
#pragma once

#include <string>

#include "fakes.h"

namespace quorvale::testing {

// Empty when all hold: five distinct treasures on playing cells, Label1 + Label4 = 5 with
// Label4 never below 0, at most five finds, and playing cells holding only "", "0" or "TT".
// Meaningful once the first set-up has run.
std::string checkInvariants(const FakeForm& form);

} // namespace quorvale::testing

#pragma once

// The motor data prompts: the rating and the run length, and their echo.

#include "basis/basis.hpp"
#include "dialogue/session.hpp"

namespace motor460 {

// Asks for the horsepower and the run length until both are in range and
// echoes them; or why the dialogue cannot go on (the input ended, or
// standard output refused a write).
expected<motor> get_motor(session& s);

} // namespace motor460

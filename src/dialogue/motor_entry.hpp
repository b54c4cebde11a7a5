#pragma once

#include "dialogue/session.hpp"

namespace motor460 {

// Asks for the horsepower and the run length until both are in range, stores
// them as `motor_hp` and `run_feet` and echoes them.
void get_motor(session& s);

} // namespace motor460

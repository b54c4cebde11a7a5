#pragma once

#include "basis/basis.hpp"
#include "dialogue/session.hpp"

namespace motor460 {

// Asks for the horsepower and the run length until both are in range and
// echoes them.
motor get_motor(session& s);

// The echo of the motor entered, as get_motor writes it.
void write_echo(byte_sink& out, const motor& m);

} // namespace motor460

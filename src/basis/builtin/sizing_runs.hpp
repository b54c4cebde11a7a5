#pragma once

#include "basis/builtin/circuit.hpp"

namespace motor460 {

// The two sizing runs of the reports, on a record that holds the motor.
// Either throws the chain's stop before it has finished.

// The motor as entered: the whole chain once.
void size_minimum(circuit& c);

// The same chain for the next step rating, on the record as the last run
// left it: motor_hp and the sized fields are written anew, and vd_size
// starts from the last run's flvd_volts.
void size_future(circuit& c);

} // namespace motor460

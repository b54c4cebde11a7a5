#pragma once

#include "basis/builtin/circuit.hpp"

namespace motor460 {

// The two sizing runs of the reports, on a record that holds the motor.
// Either throws the chain's stop before it has finished.

// The motor as entered: the whole chain once.
void size_minimum(circuit& c);

// The same circuit for the next step rating; only run_feet carries over.
void size_future(circuit& c);

} // namespace motor460

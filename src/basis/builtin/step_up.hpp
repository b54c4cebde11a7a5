#pragma once

#include "basis/builtin/circuit.hpp"

namespace motor460 {

// Raises motor_hp to the next NEMA step rating strictly above it.
void future_hp(circuit& c);

} // namespace motor460

#pragma once

// A motor as the built-in basis sizes it: both circuits, with the figures of
// every step.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"

#include <cstddef>
#include <cstdint>

namespace motor460 {

// One circuit as the chain sized it, with the figures of every step for a
// working that shows them.
struct circuit_steps {
    circuit record; // what the chain left: the report's figures
    chain_end end = chain_end::ok;
    bool fla_done = false;        // the current was found
    double ampacity = 0.0;        // 125 % of the current
    std::uint16_t required = 0;   // the same in whole amperes, as the catalogue is read
    std::uint16_t first_wire = 0; // the first catalogue row whose bound covers it; 0 for none
    drop_steps drops;
};

// A motor as option 2 sizes it: the minimum, and when that was sized the
// future upgrade, which starts from the minimum's record.
struct motor_sizing {
    float hp = 0.0F;
    std::uint16_t feet = 0;
    circuit_steps minimum;
    bool has_future = false; // the minimum was sized
    circuit_steps future;
};

// `carried_drop`: the drop the dialogue's last calculation ended on, which
// the minimum's drop search judges first (0 for a fresh start).
void size_builtin(float hp, std::uint16_t feet, float carried_drop, motor_sizing& into);

} // namespace motor460

#pragma once

// The sizing chain, run in this order on a circuit record that holds the
// motor. Each step reads what the earlier ones left in the record and writes
// its own fields; a range error comes back as the step's end. A
// floating-point failure throws fp_fault.

#include "basis/builtin/circuit.hpp"
#include "text/refusal.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace motor460 {

enum class chain_end : std::uint8_t {
    ok,
    no_bound,   // min_size: no ampacity bound covers the current
    too_large,  // vd_size: no conductor brings the drop under the limit
    wire_error, // wire_size: the index is outside the catalogue
    cond_error, // cond_size: the index is outside the conduit table
    fp_invalid,
    fp_overflow,
};

// Why a circuit whose chain did not end ok is not reported.
refusal refusal_for(chain_end end);

// Full-load current of the motor from its rating.
void fla_calc(circuit& c);

// Smallest conductor whose ampacity covers 125 % of the current; `required`
// is that 125 % in whole amperes, as the catalogue is read.
chain_end min_size(circuit& c, std::uint16_t& required);
chain_end min_size(circuit& c);

// One conductor the voltage drop was formed for, in the order tried.
struct drop_step {
    std::uint16_t wire_index = 0;
    float volts = 0.0F; // as stored: the limit is compared with this
};

// The drops vd_size forms, for a working that shows them.
struct drop_steps {
    float kft = 0.0F;     // the run in thousands of feet
    double amp_kft = 0.0; // current x kft, the drop's first product
    std::array<drop_step, 21> tried{};
    std::size_t count = 0;
};

// Larger conductors until the full-load voltage drop is under the limit. The
// first pass judges the drop already in the record (flvd_volts).
chain_end vd_size(circuit& c, drop_steps& steps);
chain_end vd_size(circuit& c);

// The chosen conductor's designation.
chain_end wire_size(circuit& c);

// NEMA starter size from the rating.
void starter_size(circuit& c);

// The starter_table row a rating takes; the table's size above its last bound.
std::size_t starter_band(double hp);

// Conduit trade size from the chosen conductor.
chain_end cond_size(circuit& c);

// Raises motor_hp to the next NEMA step rating strictly above it.
void future_hp(circuit& c);

} // namespace motor460

#pragma once

#include "basis/builtin/circuit.hpp"

#include <cstddef>
#include <string_view>

namespace motor460 {

// The sizing chain, run in this order by every report. Each step reads what
// the earlier ones left in the record and writes its own fields; the range
// errors end the program by throwing a stop.

// Full-load current of the motor from its rating.
void fla_calc(circuit& c);

// Smallest conductor whose ampacity covers 125 % of the current.
void min_size(circuit& c);

// Larger conductors until the full-load voltage drop is under the limit.
void vd_size(circuit& c);

// The text of vd_size's stop when no conductor brings the drop under the
// limit: the one stop a motor in range can meet.
inline constexpr std::string_view conductor_too_large =
    "\r\n\aError! Required conductor size too large!";

// The chosen conductor's designation.
void wire_size(circuit& c);

// NEMA starter size from the rating.
void starter_size(circuit& c);

// The starter_table row a rating takes; the table's size above its last bound.
std::size_t starter_band(double hp);

// Conduit trade size from the chosen conductor.
void cond_size(circuit& c);

} // namespace motor460

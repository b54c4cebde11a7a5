#pragma once

#include "basis/nec2023/nec.hpp"
#include "dialogue/session.hpp"

namespace motor460 {

// The session's NEC options; the defaults when it has no other basis.
nec2023::options nec_options(const session& s);

// The motor of the session, as get_motor left it, sized on the session's NEC
// options. Throws the built-in program's stop when no conductor can carry
// the circuit that `future` selects.
nec2023::motor_result nec_size(const session& s, bool future);

// "There is no 7 h.p. row ..." when the rating `hp` was raised to a row.
void say_table_row(session& s, double hp, const nec2023::circuit_result& c);

// The long reports' sentences from the conduit on: "will" for the motor,
// "would" for its future upgrade.
void say_circuit(session& s, const nec2023::circuit_result& c, bool future);

} // namespace motor460

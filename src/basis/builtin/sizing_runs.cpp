/*
 * Both runs size one record in place, and order matters: the conduit row follows wire_index, and
 * the future run raises motor_hp first.
 */
#include "basis/builtin/sizing_runs.hpp"

#include "basis/builtin/chain.hpp"
#include "basis/builtin/step_up.hpp"

namespace motor460 {

void size_minimum(circuit& c) {
    fla_calc(c);
    min_size(c);
    vd_size(c);
    wire_size(c);
    starter_size(c);
    cond_size(c);
}

void size_future(circuit& c) {
    future_hp(c);
    fla_calc(c);
    min_size(c);
    vd_size(c);
    wire_size(c);
    cond_size(c);
    starter_size(c);
}

} // namespace motor460

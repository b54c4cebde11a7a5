// One motor sized on the built-in basis: the chain run on the minimum
// circuit, then on the future upgrade from the minimum's record.

#include "basis/builtin/sizing.hpp"

#include "basis/builtin/tables.hpp"
#include "text/checked.hpp"

namespace motor460 {

namespace {

// The chain in the order the reports run it; the future sizes its conduit
// before its starter.
chain_end run_chain(circuit& c, circuit_steps& steps, bool future) {
    fla_calc(c);
    steps.fla_done = true;
    steps.ampacity = static_cast<double>(c.motor_fla) * ampacity_factor;
    if (const chain_end end = min_size(c, steps.required); end != chain_end::ok) {
        return end;
    }
    steps.first_wire = c.wire_index;
    if (const chain_end end = vd_size(c, steps.drops); end != chain_end::ok) {
        return end;
    }
    if (const chain_end end = wire_size(c); end != chain_end::ok) {
        return end;
    }
    if (!future) {
        starter_size(c);
    }
    if (const chain_end end = cond_size(c); end != chain_end::ok) {
        return end;
    }
    if (future) {
        starter_size(c);
    }
    return chain_end::ok;
}

// One circuit from `from`: the motor's record, or for the future the
// minimum's, which the step-up raises.
void size_circuit(const circuit& from, bool future, circuit_steps& steps) {
    // Only what a sizing may leave unwritten is reset; the drops are counted.
    steps.end = chain_end::ok;
    steps.fla_done = false;
    steps.ampacity = 0.0;
    steps.required = 0;
    steps.first_wire = 0;
    steps.drops.kft = 0.0F;
    steps.drops.amp_kft = 0.0;
    steps.drops.count = 0;
    steps.record = from;
    circuit& c = steps.record;
    try {
        if (future) {
            future_hp(c);
        }
        steps.end = run_chain(c, steps, future);
    } catch (const fp_fault& fault) {
        steps.end = fault.kind == fp_kind::invalid ? chain_end::fp_invalid : chain_end::fp_overflow;
    }
}

} // namespace

void size_builtin(float hp, std::uint16_t feet, float carried_drop, motor_sizing& into) {
    into.hp = hp;
    into.feet = feet;
    into.has_future = false;
    circuit c;
    c.motor_hp = hp;
    c.run_feet = static_cast<float>(feet);
    c.flvd_volts = carried_drop;
    size_circuit(c, false, into.minimum);
    if (into.minimum.end != chain_end::ok) {
        return;
    }
    into.has_future = true;
    size_circuit(into.minimum.record, true, into.future);
}

} // namespace motor460

#include "basis/builtin/working.hpp"

#include "basis/builtin/chain.hpp"
#include "basis/builtin/checked.hpp"
#include "basis/builtin/drop.hpp"
#include "basis/builtin/sizing_runs.hpp"
#include "basis/builtin/step_up.hpp"

#include <cmath>

namespace motor460::explain {

namespace {

// Which row or band fla_calc took for the rating in `c`, which it has sized.
current_step current_of(const circuit& c) {
    const double hp = c.motor_hp;
    current_step step;
    step.amperes = c.motor_fla;
    const double whole = std::trunc(hp);
    for (std::size_t i = 0; i < fla_table.size(); ++i) {
        if (static_cast<double>(fla_table[i].hp) == whole) {
            step.index = i;
            return step;
        }
    }
    for (std::size_t i = 0; i < fla_bands.size(); ++i) {
        if (band_holds(fla_bands[i], hp)) {
            step.basis = current_basis::band;
            step.index = i;
            return step;
        }
    }
    step.basis = current_basis::between_bands;
    return step;
}

// The conductors vd_size tries on `probe`, sized up to min_size, with the
// drop it forms for each.
void drops_of(const circuit& probe, circuit_steps& steps) {
    steps.kft = run_kft(probe);
    steps.amp_kft = static_cast<double>(probe.motor_fla) * steps.kft;
    std::uint16_t index = probe.wire_index;
    // vd_size's first pass judges the drop already in the record: none on a
    // fresh record, and the minimum's, under the limit, for the future.
    if (static_cast<double>(probe.flvd_volts) >= drop_limit_volts) {
        ++index;
    }
    for (; index <= last_wire_index; ++index) {
        const float volts = store_f32(row_drop(steps.amp_kft, wire_at(index)));
        steps.tried.at(steps.tried_count++) = {index, volts};
        if (static_cast<double>(volts) < drop_limit_volts) {
            return;
        }
    }
}

// One sizing run on `c` as option 2 makes it, the figures of every step
// beside it; `c` is left as the run leaves it, for the next.
circuit_steps steps_of(circuit& c, bool future) {
    circuit_steps steps;
    try {
        circuit probe = c;
        if (future) {
            future_hp(probe);
        }
        steps.hp = probe.motor_hp;
        fla_calc(probe);
        steps.current = current_of(probe);
        steps.ampacity = static_cast<double>(probe.motor_fla) * ampacity_factor;
        steps.required = low16(trunc_i64(steps.ampacity));
        min_size(probe);
        steps.first_wire = probe.wire_index;
        drops_of(probe, steps);
        // The figures reported are the chain's own run, not the probe's.
        if (future) {
            size_future(c);
        } else {
            size_minimum(c);
        }
        steps.starter_row = starter_band(c.motor_hp);
    } catch (const stop& stopped) {
        steps.stopped = stopped;
    }
    steps.record = c;
    return steps;
}

} // namespace

working explain_sizing(float hp, std::uint16_t feet) {
    working w;
    w.hp = hp;
    w.feet = feet;
    circuit c;
    c.motor_hp = hp;
    c.run_feet = static_cast<float>(feet);
    w.minimum = steps_of(c, false);
    if (w.minimum.stopped) {
        return w;
    }
    w.has_future = true;
    w.future = steps_of(c, true);
    for (std::size_t i = 0; i < starter_table.size(); ++i) {
        if (static_cast<float>(starter_table[i].upper_hp) == w.future.hp) {
            w.future_row = i;
        }
    }
    return w;
}

} // namespace motor460::explain

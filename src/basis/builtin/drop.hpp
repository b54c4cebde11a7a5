#pragma once

// The drop's parts, shared by the sizing and by anything that shows its
// working, so that both round the same values at the same points. Inline: the
// sizing forms a drop for every conductor it tries.

#include "basis/builtin/circuit.hpp"
#include "basis/builtin/tables.hpp"
#include "text/checked.hpp"

namespace motor460 {

// The run in thousands of feet, rounded to 32 bits as the record stores it.
inline float run_kft(const circuit& c) {
    return store_f32(static_cast<double>(c.run_feet) / feet_per_kft);
}

// Current x length x resistance x 1.732 / sets, before it is stored; the
// first product is formed once per run.
inline double row_drop(double amp_kft, const wire_row& row) {
    const double drop = amp_kft * row.ohms_per_kft * three_phase_factor;
    // Halving by a product is the same correctly rounded value as by a
    // division, and much cheaper; three sets need the division.
    if (row.sets == 2) {
        return drop * 0.5;
    }
    if (row.sets != 1) {
        return drop / row.sets;
    }
    return drop;
}

} // namespace motor460

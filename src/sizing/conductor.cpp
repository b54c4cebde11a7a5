#include "sizing/chain.hpp"
#include "sizing/checked.hpp"
#include "sizing/stop.hpp"
#include "sizing/tables.hpp"
#include "sizing/text_copy.hpp"

#include <cstdint>

namespace motor460 {

namespace {

bool in_catalogue(std::uint16_t index) {
    return index >= first_wire_index && index <= last_wire_index;
}

} // namespace

void min_size(circuit& c) {
    // A negative current wraps to a large requirement here and stops below.
    const std::uint16_t required =
        low16(trunc_i64(static_cast<double>(c.motor_fla) * ampacity_factor));
    for (std::uint16_t index = first_wire_index; index <= last_wire_index; ++index) {
        const auto& bound = wire_at(index).ampacity_bound;
        if (bound && *bound >= required) {
            c.wire_index = index;
            return;
        }
    }
    throw stop{0, false, "\aError in min_size function\r\n"};
}

void vd_size(circuit& c) {
    const float kft = store_f32(static_cast<double>(c.run_feet) / feet_per_kft);
    for (;;) {
        // On the first pass this is the drop the previous calculation left,
        // always under the limit once a calculation has completed.
        if (static_cast<double>(c.flvd_volts) >= drop_limit_volts) {
            c.wire_index = static_cast<std::uint16_t>(c.wire_index + 1U);
        }
        if (!in_catalogue(c.wire_index)) {
            throw stop{0, false, "\r\n\aError! Required conductor size too large!"};
        }
        const wire_row& row = wire_at(c.wire_index);
        double drop =
            static_cast<double>(c.motor_fla) * kft * row.ohms_per_kft * three_phase_factor;
        if (row.sets != 1) {
            drop = drop / row.sets;
        }
        // The limit is compared with the stored 32-bit drop, not the exact one.
        c.flvd_volts = store_f32(drop);
        if (static_cast<double>(c.flvd_volts) < drop_limit_volts) {
            break;
        }
    }
    c.flvd_percent = store_f32(static_cast<double>(c.flvd_volts) / volts_per_percent);
}

void wire_size(circuit& c) {
    if (!in_catalogue(c.wire_index)) {
        throw stop{0, false, "\aError in wire_size function!\r\n"};
    }
    copy_text(c.wire_text, wire_at(c.wire_index).designation);
}

} // namespace motor460

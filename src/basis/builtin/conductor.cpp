#include "basis/builtin/chain.hpp"
#include "basis/builtin/checked.hpp"
#include "basis/builtin/drop.hpp"
#include "basis/builtin/stop.hpp"
#include "basis/builtin/tables.hpp"
#include "basis/builtin/text_copy.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace motor460 {

namespace {

bool in_catalogue(std::uint16_t index) {
    return index >= first_wire_index && index <= last_wire_index;
}

// The ampacity bounds on their own, in catalogue order, for a scan without
// early exits.
constexpr std::size_t bounded_rows = [] {
    std::size_t n = 0;
    while (n < wire_table.size() && wire_table[n].ampacity_bound) {
        ++n;
    }
    return n;
}();

constexpr auto ampacity_bounds = [] {
    std::array<std::uint16_t, bounded_rows> bounds{};
    for (std::size_t i = 0; i < bounded_rows; ++i) {
        bounds[i] = *wire_table[i].ampacity_bound;
    }
    return bounds;
}();

} // namespace

void min_size(circuit& c) {
    // A negative current wraps to a large requirement here and stops below.
    const std::uint16_t required =
        low16(trunc_i64(static_cast<double>(c.motor_fla) * ampacity_factor));
    // The bounds rise, so the first row that covers the requirement comes
    // right after those that fall short of it.
    std::uint16_t short_rows = 0;
    for (const std::uint16_t bound : ampacity_bounds) {
        short_rows = static_cast<std::uint16_t>(short_rows + (bound < required ? 1U : 0U));
    }
    if (short_rows == bounded_rows) {
        throw stop{0, false, "\aError in min_size function\r\n"};
    }
    c.wire_index = static_cast<std::uint16_t>(first_wire_index + short_rows);
}

void vd_size(circuit& c) {
    const float kft = run_kft(c);
    // Same for every pass: the drop's first product, formed in the same order.
    const double amp_kft = static_cast<double>(c.motor_fla) * kft;
    // On the first pass this is the drop the previous calculation left,
    // always under the limit once a calculation has completed.
    float volts = c.flvd_volts;
    std::uint16_t index = c.wire_index;
    for (;;) {
        if (static_cast<double>(volts) >= drop_limit_volts) {
            index = static_cast<std::uint16_t>(index + 1U);
        }
        if (!in_catalogue(index)) {
            c.wire_index = index;
            c.flvd_volts = volts;
            throw stop{0, false, conductor_too_large};
        }
        // The limit is compared with the stored 32-bit drop, not the exact one.
        volts = store_f32(row_drop(amp_kft, wire_at(index)));
        if (static_cast<double>(volts) < drop_limit_volts) {
            break;
        }
    }
    c.wire_index = index;
    c.flvd_volts = volts;
    c.flvd_percent = store_f32(static_cast<double>(volts) / volts_per_percent);
}

void wire_size(circuit& c) {
    if (!in_catalogue(c.wire_index)) {
        throw stop{0, false, "\aError in wire_size function!\r\n"};
    }
    copy_text(c.wire_text, wire_at(c.wire_index).designation);
}

} // namespace motor460

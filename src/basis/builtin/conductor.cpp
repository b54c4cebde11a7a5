// The chain's conductor steps: the smallest conductor whose ampacity bound
// covers the current, larger ones until the drop is under the limit, and the
// designation.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/drop.hpp"
#include "basis/builtin/tables.hpp"
#include "basis/builtin/text_copy.hpp"
#include "text/checked.hpp"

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

chain_end min_size(circuit& c) {
    std::uint16_t required = 0;
    return min_size(c, required);
}

chain_end min_size(circuit& c, std::uint16_t& required) {
    // A negative current wraps to a large requirement here and stops below.
    required = low16(trunc_i64(static_cast<double>(c.motor_fla) * ampacity_factor));
    // The bounds rise, so the first row that covers the requirement comes
    // right after those that fall short of it.
    std::uint16_t short_rows = 0;
    for (const std::uint16_t bound : ampacity_bounds) {
        short_rows = static_cast<std::uint16_t>(short_rows + (bound < required ? 1U : 0U));
    }
    if (short_rows == bounded_rows) {
        return chain_end::no_bound;
    }
    c.wire_index = static_cast<std::uint16_t>(first_wire_index + short_rows);
    return chain_end::ok;
}

namespace {

// The drop search; `tried` hears of every drop formed, in order.
template <typename Tried> chain_end drop_search(circuit& c, Tried&& tried) {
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
            return chain_end::too_large;
        }
        // The limit is compared with the stored 32-bit drop, not the exact one.
        volts = store_f32(row_drop(amp_kft, wire_at(index)));
        tried(drop_step{index, volts});
        if (static_cast<double>(volts) < drop_limit_volts) {
            break;
        }
    }
    c.wire_index = index;
    c.flvd_volts = volts;
    c.flvd_percent = store_f32(static_cast<double>(volts) / volts_per_percent);
    return chain_end::ok;
}

} // namespace

chain_end vd_size(circuit& c) {
    return drop_search(c, [](drop_step /*step*/) {});
}

chain_end vd_size(circuit& c, drop_steps& steps) {
    steps.kft = run_kft(c);
    steps.amp_kft = static_cast<double>(c.motor_fla) * steps.kft;
    steps.count = 0;
    return drop_search(c, [&steps](drop_step step) {
        // Every pass moves to a larger row, so the catalogue holds them all.
        steps.tried[steps.count++] = step;
    });
}

chain_end wire_size(circuit& c) {
    if (!in_catalogue(c.wire_index)) {
        return chain_end::wire_error;
    }
    copy_text(c.wire_text, wire_at(c.wire_index).designation);
    return chain_end::ok;
}

} // namespace motor460

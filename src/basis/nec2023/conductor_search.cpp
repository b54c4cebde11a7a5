#include "basis/nec2023/conductor_search.hpp"

#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <cmath>

namespace motor460::nec2023 {

namespace {

constexpr double system_volts = 460.0;
constexpr double feet_per_kft = 1000.0;
constexpr std::uint32_t conductor_percent = 125; // 430.22

candidate evaluate(const conductor& wire, std::uint16_t tenths_a, std::uint16_t feet,
                   double limit_volts, const options& opts) {
    candidate c;
    c.wire = wire;
    c.ampacity = ampacity(wire.size, opts.terminals);
    c.ampacity_total = static_cast<std::uint16_t>(c.ampacity * wire.sets);
    // ampacity >= 1.25 x tenths / 10, in integers: 8 x ampacity >= tenths.
    c.covers_ampacity = 8U * c.ampacity_total >= tenths_a;
    const resistance_reactance rx = impedance(wire.size, opts.conduit);
    c.r_ohm_per_kft = rx.r;
    c.x_ohm_per_kft = rx.x;
    c.ze_ohm_per_kft = rx.r * opts.pf + rx.x * std::sqrt(1.0 - opts.pf * opts.pf);
    const double current = tenths_a / 10.0;
    c.drop_volts = std::sqrt(3.0) * current * c.ze_ohm_per_kft * feet / feet_per_kft / wire.sets;
    c.below_limit = c.drop_volts < limit_volts;
    return c;
}

} // namespace

void search_conductor(circuit_result& circuit, std::uint16_t feet, const options& opts) {
    const std::uint16_t tenths_a = circuit.row.tenths_a;
    circuit.required_ampacity = percent_of({tenths_a, 1}, conductor_percent);
    circuit.limit_volts = system_volts * opts.max_drop_pct / 100.0;
    circuit.tried_count = 0;
    bool minimum_found = false;
    for (const conductor& wire : candidate_order) {
        const candidate c = evaluate(wire, tenths_a, feet, circuit.limit_volts, opts);
        if (!minimum_found) {
            if (!c.covers_ampacity) {
                continue;
            }
            minimum_found = true;
            circuit.minimum = c;
        }
        circuit.tried[circuit.tried_count++] = c;
        if (c.covers_ampacity && c.below_limit) {
            circuit.chosen = c;
            circuit.drop_volts = c.drop_volts;
            circuit.drop_percent = c.drop_volts / system_volts * 100.0;
            circuit.result = outcome::ok;
            return;
        }
    }
    circuit.result = outcome::conductor_too_large;
}

} // namespace motor460::nec2023

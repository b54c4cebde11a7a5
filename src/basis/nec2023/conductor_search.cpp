#include "basis/nec2023/conductor_search.hpp"

#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <cmath>

namespace motor460::nec2023 {

namespace {

constexpr double system_volts = 460.0;
constexpr double feet_per_kft = 1000.0;

candidate evaluate(const conductor& wire, const conductor_need& need, double limit_volts,
                   const options& opts) {
    candidate c;
    c.wire = wire;
    c.ampacity = ampacity(wire.size, opts.terminals);
    c.ampacity_total = static_cast<std::uint16_t>(c.ampacity * wire.sets);
    c.covers_ampacity = at_least(c.ampacity_total, need.ampacity);
    const resistance_reactance rx = impedance(wire.size, opts.conduit);
    c.r_ohm_per_kft = rx.r;
    c.x_ohm_per_kft = rx.x;
    c.ze_ohm_per_kft = rx.r * opts.pf + rx.x * std::sqrt(1.0 - opts.pf * opts.pf);
    const double current = need.tenths_a / 10.0;
    c.drop_volts =
        std::sqrt(3.0) * current * c.ze_ohm_per_kft * need.feet / feet_per_kft / wire.sets;
    c.below_limit = c.drop_volts < limit_volts;
    return c;
}

} // namespace

conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  std::span<candidate, max_candidates> tried,
                                  std::uint8_t& tried_count) {
    conductor_found found;
    found.limit_volts = system_volts * need.max_drop_pct / 100.0;
    tried_count = 0;
    bool minimum_found = false;
    for (const conductor& wire : candidate_order) {
        const candidate c = evaluate(wire, need, found.limit_volts, opts);
        if (!minimum_found) {
            if (!c.covers_ampacity) {
                continue;
            }
            minimum_found = true;
            found.minimum = c;
        }
        tried[tried_count++] = c;
        if (c.covers_ampacity && c.below_limit) {
            found.ok = true;
            found.chosen = c;
            found.drop_volts = c.drop_volts;
            found.drop_percent = c.drop_volts / system_volts * 100.0;
            return found;
        }
    }
    return found;
}

void search_conductor(circuit_result& circuit, std::uint16_t feet, const options& opts) {
    const std::uint16_t tenths_a = circuit.row.tenths_a;
    circuit.required_ampacity = percent_of({tenths_a, 1}, conductor_percent);
    const conductor_found found =
        search_candidates({circuit.required_ampacity, tenths_a, feet, opts.max_drop_pct}, opts,
                          circuit.tried, circuit.tried_count);
    circuit.minimum = found.minimum;
    circuit.limit_volts = found.limit_volts;
    if (!found.ok) {
        circuit.result = outcome::conductor_too_large;
        return;
    }
    circuit.chosen = found.chosen;
    circuit.drop_volts = found.drop_volts;
    circuit.drop_percent = found.drop_percent;
    circuit.result = outcome::ok;
}

} // namespace motor460::nec2023

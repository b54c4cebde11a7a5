#include "basis/nec2023/conductor_search.hpp"

#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <cmath>

namespace motor460::nec2023 {

namespace {

constexpr double system_volts = 460.0;
constexpr double feet_per_kft = 1000.0;

} // namespace

candidate evaluate(const conductor& wire, const conductor_need& need, double limit_volts,
                   const options& opts) {
    candidate c;
    c.wire = wire;
    c.ampacity = ampacity(wire.size, opts.terminals, opts.metal);
    c.ampacity_total = static_cast<std::uint16_t>(c.ampacity * wire.sets);
    // 310.15(B) corrects the 90 °C column; 110.14(C) keeps the terminals'
    // column, uncorrected, as the bound. Both in hundredths, exact.
    c.ampacity_90 = ampacity_90(wire.size, opts.metal);
    c.corrected = {std::uint64_t{c.ampacity_90} * ambient_factor(opts.ambient), 2};
    const decimal terminal{std::uint64_t{c.ampacity} * 100U, 2};
    c.terminals_limit = terminal.units <= c.corrected.units;
    c.allowable = c.terminals_limit ? terminal : c.corrected;
    c.allowable_total = {c.allowable.units * wire.sets, 2};
    c.covers_ampacity = at_least(c.allowable_total, need.ampacity);
    const resistance_reactance rx = impedance(wire.size, opts.conduit, opts.metal);
    c.r_ohm_per_kft = rx.r;
    c.x_ohm_per_kft = rx.x;
    c.ze_ohm_per_kft = rx.r * opts.pf + rx.x * std::sqrt(1.0 - opts.pf * opts.pf);
    const double current = need.tenths_a / 10.0;
    c.drop_volts =
        std::sqrt(3.0) * current * c.ze_ohm_per_kft * need.feet / feet_per_kft / wire.sets;
    c.below_limit = c.drop_volts < limit_volts;
    return c;
}

candidate evaluate(const conductor& wire, std::uint16_t tenths_a, std::uint16_t feet,
                   double limit_volts, const options& opts) {
    return evaluate(wire, {percent_of({tenths_a, 1}, conductor_percent), tenths_a, feet},
                    limit_volts, opts);
}

conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  std::span<candidate, max_candidates> tried,
                                  std::uint8_t& tried_count) {
    conductor_found found;
    found.limit_volts = system_volts * need.max_drop_pct / 100.0;
    tried_count = 0;
    bool minimum_found = false;
    bool uncorrected_found = false;
    const wire_size smallest = metal_of(opts.metal).smallest;
    for (const conductor& wire : candidate_order) {
        if (wire.size < smallest) {
            continue;
        }
        const candidate c = evaluate(wire, need, found.limit_volts, opts);
        if (!uncorrected_found && at_least(c.ampacity_total, need.ampacity)) {
            uncorrected_found = true;
            found.uncorrected_minimum = wire;
        }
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
    circuit.limit_volts = found.limit_volts;
    circuit.minimum = found.minimum;
    circuit.uncorrected_minimum = found.uncorrected_minimum;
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

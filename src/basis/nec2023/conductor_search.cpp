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

// What every candidate of one search shares: the figures, and the table
// columns the options read, looked up once.
struct search_terms {
    std::uint32_t tenths_a = 0;
    // The ampacity to cover in whole hundredths of an ampere, rounded up: an
    // allowable ampacity, whole hundredths, covers it exactly when it
    // reaches this.
    std::uint64_t need_hundredths = 0;
    std::uint16_t feet = 0;
    double limit_volts = 0.0;
    std::uint8_t factor = 0; // the ambient's, hundredths
    double sine = 0.0;       // sqrt(1 - pf x pf)
    const std::array<ampacity_row, wire_size_count>* ampacities = nullptr; // the metal's
    std::uint16_t ampacity_row::*terminals = nullptr;
    double impedance_row::*r = nullptr; // the metal's in the conduit
    double impedance_row::*x = nullptr;

    [[nodiscard]] const ampacity_row& row(wire_size size) const {
        return (*ampacities)[index_of(size)];
    }
    [[nodiscard]] std::uint16_t ampacity(wire_size size) const { return row(size).*terminals; }
    [[nodiscard]] resistance_reactance impedance(wire_size size) const {
        const impedance_row& table9 = impedance_table[index_of(size)];
        return {table9.*r, table9.*x};
    }
};

std::uint64_t hundredths_up(const decimal& value) {
    constexpr std::uint8_t hundredths = 2;
    if (value.scale <= hundredths) {
        return value.units * power_of_ten(static_cast<std::uint8_t>(hundredths - value.scale));
    }
    const std::uint64_t step = power_of_ten(static_cast<std::uint8_t>(value.scale - hundredths));
    return (value.units + step - 1U) / step;
}

search_terms terms_of(const conductor_need& need, double limit_volts, const options& opts) {
    const table9_columns& table9 = conduit_row(opts.conduit).impedance;
    return {need.tenths_a,
            hundredths_up(need.ampacity),
            need.feet,
            limit_volts,
            ambient_factor(opts.ambient),
            std::sqrt(1.0 - opts.pf * opts.pf),
            metal_of(opts.metal).ampacity,
            terminal_row(opts.terminals).ampacity,
            table9.r[index_of(opts.metal)],
            table9.x};
}

// One past the last candidate of each one's sets, the largest size of them.
constexpr std::array<std::uint8_t, max_candidates> group_ends = [] {
    std::array<std::uint8_t, max_candidates> ends{};
    std::size_t end = candidate_order.size();
    for (std::size_t i = candidate_order.size(); i-- > 0;) {
        if (i + 1 < candidate_order.size() &&
            candidate_order[i].sets != candidate_order[i + 1].sets) {
            end = i + 1;
        }
        ends[i] = static_cast<std::uint8_t>(end);
    }
    return ends;
}();

// Every column rises with the size, from each metal's smallest: a set that
// its largest size does not reach, no smaller one reaches.
constexpr bool columns_rise() {
    for (const metal_row& metal : metals) {
        const auto& table = *metal.ampacity;
        for (std::size_t i = index_of(metal.smallest) + 1; i < wire_size_count; ++i) {
            if (table[i].c60 <= table[i - 1].c60 || table[i].c75 <= table[i - 1].c75 ||
                table[i].c90 <= table[i - 1].c90) {
                return false;
            }
        }
    }
    return true;
}
static_assert(columns_rise());

// The smaller of the 90 °C column after the factor and the terminals'
// column, hundredths of an ampere, one conductor: 310.15(B) corrects the
// 90 °C column; 110.14(C) keeps the terminals' column, uncorrected, as the
// bound. Both exact.
struct one_allowable {
    decimal corrected;
    decimal terminal;
    [[nodiscard]] bool terminals_limit() const { return terminal.units <= corrected.units; }
    [[nodiscard]] const decimal& smaller() const {
        return terminals_limit() ? terminal : corrected;
    }
};

one_allowable allowable_of(wire_size size, std::uint16_t ampacity, const search_terms& terms) {
    return {{std::uint64_t{terms.row(size).c90} * terms.factor, 2},
            {std::uint64_t{ampacity} * 100U, 2}};
}

bool covers(std::uint64_t total_hundredths, const search_terms& terms) {
    return total_hundredths >= terms.need_hundredths;
}

// A candidate's ampacities, without its drop.
candidate ampacities(const conductor& wire, const search_terms& terms) {
    candidate c;
    c.wire = wire;
    c.ampacity = terms.ampacity(wire.size);
    c.ampacity_total = static_cast<std::uint16_t>(c.ampacity * wire.sets);
    c.ampacity_90 = terms.row(wire.size).c90;
    const one_allowable one = allowable_of(wire.size, c.ampacity, terms);
    c.corrected = one.corrected;
    c.terminals_limit = one.terminals_limit();
    c.allowable = one.smaller();
    c.allowable_total = {c.allowable.units * wire.sets, 2};
    c.covers_ampacity = covers(c.allowable_total.units, terms);
    return c;
}

double ze_of(const resistance_reactance& rx, const search_terms& terms, const options& opts) {
    return rx.r * opts.pf + rx.x * terms.sine;
}

double drop_of(double ze, const conductor& wire, const search_terms& terms) {
    const double current = terms.tenths_a / 10.0;
    return std::sqrt(3.0) * current * ze * terms.feet / feet_per_kft / wire.sets;
}

void add_drop(candidate& c, const search_terms& terms, const options& opts) {
    const resistance_reactance rx = terms.impedance(c.wire.size);
    c.r_ohm_per_kft = rx.r;
    c.x_ohm_per_kft = rx.x;
    c.ze_ohm_per_kft = ze_of(rx, terms, opts);
    c.drop_volts = drop_of(c.ze_ohm_per_kft, c.wire, terms);
    c.below_limit = c.drop_volts < terms.limit_volts;
}

// The candidate whole, as the result and the working keep it.
candidate whole(const conductor& wire, const search_terms& terms, const options& opts) {
    candidate c = ampacities(wire, terms);
    add_drop(c, terms, opts);
    return c;
}

} // namespace

candidate evaluate(const conductor& wire, const conductor_need& need, double limit_volts,
                   const options& opts) {
    return whole(wire, terms_of(need, limit_volts, opts), opts);
}

candidate evaluate(const conductor& wire, std::uint16_t tenths_a, std::uint16_t feet,
                   double limit_volts, const options& opts) {
    return evaluate(wire, {percent_of({tenths_a, 1}, conductor_percent), tenths_a, feet},
                    limit_volts, opts);
}

conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  search_working* working) {
    conductor_found found;
    found.limit_volts = system_volts * need.max_drop_pct / 100.0;
    const search_terms terms = terms_of(need, found.limit_volts, opts);
    if (working != nullptr) {
        working->tried_count = 0;
    }
    // Up to the minimum, on the ampacities alone. Covering after the factor
    // covers on the terminals' column too: the uncorrected minimum is never
    // after the minimum.
    const wire_size smallest = metal_of(opts.metal).smallest;
    bool uncorrected_found = false;
    std::size_t next = 0;
    const auto reaches = [&](const conductor& wire, std::uint16_t one) {
        return covers(allowable_of(wire.size, one, terms).smaller().units * wire.sets, terms);
    };
    const auto reaches_uncorrected = [&](const conductor& wire, std::uint16_t one) {
        return covers(std::uint64_t{one} * wire.sets * 100U, terms);
    };
    for (; next < candidate_order.size(); ++next) {
        const conductor& wire = candidate_order[next];
        if (next == 0 || wire.sets != candidate_order[next - 1].sets) {
            // A set whose largest size reaches neither minimum is passed over.
            const std::size_t last = group_ends[next] - 1U;
            const conductor& largest = candidate_order[last];
            const std::uint16_t most = terms.ampacity(largest.size);
            if (!reaches(largest, most) &&
                (uncorrected_found || !reaches_uncorrected(largest, most))) {
                next = last;
                continue;
            }
        }
        if (wire.size < smallest) {
            continue;
        }
        const std::uint16_t one = terms.ampacity(wire.size);
        if (!uncorrected_found && reaches_uncorrected(wire, one)) {
            uncorrected_found = true;
            found.uncorrected_minimum = wire;
        }
        if (reaches(wire, one)) {
            break;
        }
    }
    // From the minimum on, each judged on its figures alone; only the
    // candidates kept are made whole.
    bool minimum_found = false;
    for (; next < candidate_order.size(); ++next) {
        const conductor& wire = candidate_order[next];
        if (wire.size < smallest) {
            continue;
        }
        const std::uint16_t one = terms.ampacity(wire.size);
        const bool passes = reaches(wire, one) &&
                            drop_of(ze_of(terms.impedance(wire.size), terms, opts), wire, terms) <
                                terms.limit_volts;
        if (minimum_found && !passes && working == nullptr) {
            continue;
        }
        const candidate c = whole(wire, terms, opts);
        if (!minimum_found) {
            minimum_found = true;
            found.minimum = c;
        }
        if (working != nullptr) {
            working->tried.at(working->tried_count++) = c;
        }
        if (passes) {
            found.ok = true;
            found.chosen = c;
            found.drop_volts = c.drop_volts;
            found.drop_percent = c.drop_volts / system_volts * 100.0;
            return found;
        }
    }
    return found;
}

void search_conductor(circuit_result& circuit, std::uint16_t feet, const options& opts,
                      search_working* working) {
    const std::uint16_t tenths_a = circuit.row.tenths_a;
    circuit.required_ampacity = percent_of({tenths_a, 1}, conductor_percent);
    const conductor_found found = search_candidates(
        {circuit.required_ampacity, tenths_a, feet, opts.max_drop_pct}, opts, working);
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

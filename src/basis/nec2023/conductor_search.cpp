// The NEC conductor search: each candidate's ampacities by 310.15(B) and
// 110.14(C) and its drop, and the quick searches by Ze and by the stairs
// where no working is written.

#include "basis/nec2023/conductor_search.hpp"

#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/count_below.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace motor460::nec2023 {

namespace {

constexpr double system_volts = 460.0;
constexpr double feet_per_kft = 1000.0;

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
    return {std::sqrt(3.0) * (static_cast<double>(need.current.units) /
                              static_cast<double>(power_of_ten(need.current.scale))),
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

// sqrt(3) x current x Ze x feet / 1000 / sets, in that order.
double drop_of(double ze, const conductor& wire, const search_terms& terms) {
    return terms.sqrt3_current * ze * terms.feet / feet_per_kft / wire.sets;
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

// A double's bits and back.
std::uint64_t bits_of(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double double_of(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The least Ze whose drop over the run with `sets` sets is not below the
// limit. The drop rises with Ze, each step of it rounded up or down alike,
// so a candidate's drop is below the limit exactly when its Ze is below
// this. Positive doubles rise with their bits: it is a step or two from the
// division's estimate, found by halving the bits if not.
double least_failing_ze(const search_terms& terms, std::uint8_t sets) {
    if (terms.feet == 0) {
        return std::numeric_limits<double>::infinity(); // no drop
    }
    const conductor wire{wire_size::awg14, sets};
    const auto fails = [&](std::uint64_t bits) {
        return !(drop_of(double_of(bits), wire, terms) < terms.limit_volts);
    };
    const double estimate =
        terms.limit_volts * feet_per_kft * sets / (terms.sqrt3_current * terms.feet);
    const std::uint64_t infinity_bits = bits_of(std::numeric_limits<double>::infinity());
    std::uint64_t passing = 0; // the drop of Ze 0 is 0
    std::uint64_t failing = infinity_bits;
    constexpr int steps = 4;
    if (std::isfinite(estimate) && estimate > 0.0) {
        const std::uint64_t at = bits_of(estimate);
        // Mostly it is the estimate or the double above it: the three
        // drops are made side by side.
        const bool below_fails = fails(at - 1U);
        const bool at_fails = fails(at);
        const bool above_fails = fails(at + 1U);
        if (at_fails && !below_fails) {
            return double_of(at);
        }
        if (!at_fails && above_fails) {
            return double_of(at + 1U);
        }
        if (at_fails) {
            failing = at;
            for (int i = 0; i < steps && failing - 1U > passing; ++i) {
                if (!fails(failing - 1U)) {
                    return double_of(failing);
                }
                --failing;
            }
        } else {
            passing = at;
            for (int i = 0; i < steps && passing + 1U < failing; ++i) {
                if (fails(passing + 1U)) {
                    return double_of(passing + 1U);
                }
                ++passing;
            }
        }
    }
    while (failing - passing > 1) {
        const std::uint64_t middle = passing + (failing - passing) / 2;
        (fails(middle) ? failing : passing) = middle;
    }
    return double_of(failing);
}

// search_candidates without a working: each candidate judged by its Ze and
// ampacity from the start, the drop made only for those kept. Each number
// of sets' sizes are judged together, without a branch on their figures,
// and the first that passes is the one: the sizes come in any order of
// Ze.
void search_quickly(const search_start& start, const search_terms& terms, const options& opts,
                    conductor_found& found) {
    if (start.minimum_at >= candidate_order.size()) {
        return;
    }
    const wire_size smallest = metal_of(opts.metal).smallest;
    found.minimum = whole(candidate_order[start.minimum_at], terms, opts);
    for (std::size_t begin = start.minimum_at; begin < candidate_order.size();
         begin = group_ends[begin]) {
        const std::uint8_t sets = candidate_order[begin].sets;
        const double failing_ze = least_failing_ze(terms, sets);
        // None of the sizes has a drop below the limit.
        if (!(start.least_ze.at(sets - 1U) < failing_ze)) {
            continue;
        }
        std::uint32_t passing = 0;
        const std::size_t end = group_ends[begin];
        for (std::size_t i = begin; i < end; ++i) {
            const conductor& wire = candidate_order[i];
            const std::size_t size = index_of(wire.size);
            const unsigned passes =
                static_cast<unsigned>(wire.size >= smallest) &
                static_cast<unsigned>(covers(start.allowable[size] * sets, terms)) &
                static_cast<unsigned>(start.ze[size] < failing_ze);
            passing |= passes << (i - begin);
        }
        if (passing != 0) {
            const std::size_t at = begin + static_cast<std::size_t>(std::countr_zero(passing));
            found.ok = true;
            found.chosen =
                at == start.minimum_at ? found.minimum : whole(candidate_order[at], terms, opts);
            found.drop_volts = found.chosen.drop_volts;
            found.drop_percent = found.chosen.drop_volts / system_volts * 100.0;
            return;
        }
    }
}

static_assert(wire_size_count <= 32, "a number of sets' sizes fit a mask");

// search_conductor by the stairs: the first step whose run reaches the
// feet, written into the circuit.
void climb_stairs(const search_start& start, std::uint16_t feet, const options& opts,
                  circuit_result& circuit) {
    circuit.limit_volts = start.terms.limit_volts;
    circuit.uncorrected_minimum = start.uncorrected_minimum;
    circuit.result = outcome::conductor_too_large;
    if (start.minimum_at >= candidate_order.size()) {
        circuit.minimum = {};
        return;
    }
    search_terms terms = start.terms;
    terms.feet = feet;
    circuit.minimum = start.minimum;
    add_drop(circuit.minimum, terms, opts);
    // The first step that reaches the feet.
    const std::size_t first =
        count_below(start.stairs, feet, [&](std::size_t i) { return start.stair_feet[i]; });
    if (first == start.stairs) {
        return;
    }
    const std::size_t at = start.stair_at[first];
    circuit.chosen =
        at == start.minimum_at ? circuit.minimum : whole(candidate_order[at], terms, opts);
    circuit.drop_volts = circuit.chosen.drop_volts;
    circuit.drop_percent = circuit.chosen.drop_volts / system_volts * 100.0;
    circuit.result = outcome::ok;
}

} // namespace

candidate evaluate(const conductor& wire, const conductor_need& need, double limit_volts,
                   const options& opts) {
    return whole(wire, terms_of(need, limit_volts, opts), opts);
}

candidate evaluate(const conductor& wire, std::uint16_t tenths_a, std::uint16_t feet,
                   double limit_volts, const options& opts) {
    return evaluate(wire, {percent_of({tenths_a, 1}, conductor_percent), {tenths_a, 1}, feet},
                    limit_volts, opts);
}

void add_stairs(search_start& start, const options& opts) {
    start.stairs = 0;
    start.has_stairs = true;
    if (start.minimum_at < candidate_order.size()) {
        start.minimum = ampacities(candidate_order[start.minimum_at], start.terms);
    }
    const wire_size smallest = metal_of(opts.metal).smallest;
    search_terms terms = start.terms;
    const auto passes = [&](const conductor& wire, std::uint32_t feet) {
        terms.feet = static_cast<std::uint16_t>(feet);
        return drop_of(start.ze.at(index_of(wire.size)), wire, terms) < terms.limit_volts;
    };
    constexpr std::uint32_t longest = std::numeric_limits<std::uint16_t>::max();
    std::int32_t reached = -1;
    for (std::size_t next = start.minimum_at; next < candidate_order.size(); ++next) {
        const conductor& wire = candidate_order[next];
        if (wire.size < smallest ||
            !covers(start.allowable.at(index_of(wire.size)) * wire.sets, start.terms)) {
            continue;
        }
        // The longest run it passes over: no drop at 0 ft.
        std::uint32_t passing = 0;
        std::uint32_t failing = longest + 1U;
        while (failing - passing > 1U) {
            const std::uint32_t middle = passing + (failing - passing) / 2U;
            (passes(wire, middle) ? passing : failing) = middle;
        }
        if (static_cast<std::int32_t>(passing) > reached) {
            reached = static_cast<std::int32_t>(passing);
            start.stair_feet.at(start.stairs) = static_cast<std::uint16_t>(passing);
            start.stair_at.at(start.stairs) = static_cast<std::uint8_t>(next);
            ++start.stairs;
        }
    }
}

search_start start_of(const conductor_need& need, const options& opts) {
    search_start start;
    start.terms = terms_of(need, system_volts * need.max_drop_pct / 100.0, opts);
    start.terms.feet = 0;
    const search_terms& terms = start.terms;
    // Covering after the factor covers on the terminals' column too: the
    // uncorrected minimum is never after the minimum.
    const wire_size smallest = metal_of(opts.metal).smallest;
    bool uncorrected_found = false;
    const auto reaches = [&](const conductor& wire, std::uint16_t one) {
        return covers(allowable_of(wire.size, one, terms).smaller().units * wire.sets, terms);
    };
    const auto reaches_uncorrected = [&](const conductor& wire, std::uint16_t one) {
        return covers(std::uint64_t{one} * wire.sets * 100U, terms);
    };
    for (std::size_t next = 0; next < candidate_order.size(); ++next) {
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
            start.uncorrected_minimum = wire;
        }
        if (reaches(wire, one)) {
            start.minimum_at = static_cast<std::uint8_t>(next);
            break;
        }
    }
    for (std::size_t i = 0; i < wire_size_count; ++i) {
        const wire_size size = size_at(i);
        start.ze.at(i) = ze_of(terms.impedance(size), terms, opts);
        start.allowable.at(i) = allowable_of(size, terms.ampacity(size), terms).smaller().units;
    }
    start.least_ze.fill(std::numeric_limits<double>::infinity());
    for (std::size_t next = start.minimum_at; next < candidate_order.size(); ++next) {
        const conductor& wire = candidate_order[next];
        if (wire.size >= smallest) {
            double& least = start.least_ze.at(wire.sets - 1U);
            least = std::min(least, start.ze.at(index_of(wire.size)));
        }
    }
    return start;
}

conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  search_working* working) {
    return search_candidates(need, opts, start_of(need, opts), working);
}

conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  const search_start& start, search_working* working) {
    conductor_found found;
    found.uncorrected_minimum = start.uncorrected_minimum;
    search_terms terms = start.terms;
    terms.feet = need.feet;
    found.limit_volts = terms.limit_volts;
    if (working == nullptr) {
        search_quickly(start, terms, opts, found);
        return found;
    }
    working->tried_count = 0;
    // From the minimum on, each judged on its figures alone, every one kept
    // in the working.
    const wire_size smallest = metal_of(opts.metal).smallest;
    bool minimum_found = false;
    for (std::size_t next = start.minimum_at; next < candidate_order.size(); ++next) {
        const conductor& wire = candidate_order[next];
        if (wire.size < smallest) {
            continue;
        }
        const candidate c = whole(wire, terms, opts);
        const bool passes = c.covers_ampacity && c.below_limit;
        if (!minimum_found) {
            minimum_found = true;
            found.minimum = c;
        }
        working->tried.at(working->tried_count++) = c;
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
                      const search_start& start, search_working* working) {
    if (working == nullptr && start.has_stairs) {
        climb_stairs(start, feet, opts, circuit);
        return;
    }
    const conductor_found found = search_candidates(
        {circuit.required_ampacity, {circuit.row.tenths_a, 1}, feet, opts.max_drop_pct}, opts,
        start, working);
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

// A circuit's breaker, fuses and disconnect, and its grounding conductor by
// Table 250.122.

#include "basis/nec2023/protection.hpp"

#include "basis/nec2023/circular_mils.hpp"
#include "basis/nec2023/count_below.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/grounding.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/motor_current.hpp"
#include "basis/nec2023/standard_ratings.hpp"

#include <algorithm>
#include <optional>

namespace motor460::nec2023 {

namespace {

constexpr std::uint32_t disconnect_percent = 115; // 430.110(A)

// The rated devices of the largest motor (at most 300 % of 590 A, up to a
// standard rating at most 4000 A, itself one) have their row in the table;
// a setting is never looked up in it.
constexpr std::uint32_t largest_looked_up_percent() {
    std::uint32_t percent = 0;
    for (const breaker_row& row : breaker_types) {
        if (row.standard_rating) {
            for (const std::uint16_t p : row.percent) {
                percent = p > percent ? p : percent;
            }
        }
    }
    for (const fuse_row& row : fuse_types) {
        percent = row.percent > percent ? row.percent : percent;
    }
    return percent;
}

constexpr bool largest_in_table() {
    return motor_current_table.back().tenths_a * largest_looked_up_percent() <=
           grounding_table.back().not_exceeding_a * 1000U;
}
static_assert(largest_in_table());

// And a size of every metal: the rows up to 2000 A have one.
constexpr bool largest_breaker_has_sizes() {
    for (const grounding_row& row : grounding_table) {
        if (motor_current_table.back().tenths_a * largest_looked_up_percent() <=
            row.not_exceeding_a * 1000U) {
            for (const metal_row& metal : metals) {
                if (!metal.grounding(row)) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}
static_assert(largest_breaker_has_sizes());

static_assert(rises(wire_size_count, [](std::size_t i) { return circular_mils_table[i]; }));

std::uint64_t total_mils(const conductor& wire) {
    return std::uint64_t{circular_mils(wire.size)} * wire.sets;
}

} // namespace

rating_choice round_up(const decimal& exact, std::span<const std::uint16_t> ratings) {
    // The ratings rise (standard_ratings.hpp): the first at or above is found
    // by halving.
    const auto above = std::partition_point(ratings.begin(), ratings.end(),
                                            [&](std::uint16_t r) { return !at_least(r, exact); });
    return {exact, above == ratings.end() ? std::uint16_t{0} : *above};
}

rating_choice round_down(const decimal& exact, std::span<const std::uint16_t> ratings) {
    rating_choice choice{exact, 0};
    for (const std::uint16_t rating : ratings) {
        if (!at_least(exact, {rating, 0})) {
            break;
        }
        choice.rating_a = rating;
    }
    return choice;
}

void size_protection(circuit_result& circuit, const options& opts) {
    const decimal current{circuit.row.tenths_a, 1};
    const breaker_row& breaker = breaker_of(opts.breaker);
    const std::uint16_t breaker_pct = breaker_percent(opts.breaker, opts.design);
    const decimal breaker_exact = percent_of(current, breaker_pct);
    circuit.breaker_kind = opts.breaker;
    if (breaker.standard_rating) {
        circuit.breaker = round_up(breaker_exact, breaker_ratings);
    } else {
        circuit.breaker = {breaker_exact, 0, 0, true};
    }
    circuit.breaker.percent = breaker_pct;
    const std::uint16_t fuse_pct = fuse_of(opts.fuse).percent;
    circuit.fuse_kind = opts.fuse;
    circuit.fuse = round_up(percent_of(current, fuse_pct), fuse_ratings);
    circuit.fuse.percent = fuse_pct;
    circuit.egc_for.by_dual_fuse = !breaker.standard_rating;
    circuit.egc_for.breaker_a =
        breaker.standard_rating
            ? circuit.breaker.rating_a
            : round_up(percent_of(current, fuse_of(setting_egc_fuse).percent), fuse_ratings)
                  .rating_a;
    circuit.egc_for.fuse_a = circuit.fuse.rating_a;
    circuit.disconnect = percent_of(current, disconnect_percent);
    circuit.breaker_text = rating_text(circuit.breaker);
    circuit.fuse_text = decimal_text({circuit.fuse.rating_a, 0});
    circuit.disconnect_text = decimal_text(circuit.disconnect);
}

egc_row egc_row_for(std::uint16_t breaker_a, conductor_metal metal) {
    egc_row found;
    for (const grounding_row& row : grounding_table) {
        if (breaker_a <= row.not_exceeding_a) {
            const std::optional<wire_size> size = metal_of(metal).grounding(row);
            found.rating_a = row.not_exceeding_a;
            found.in_table = size.has_value();
            found.size = size.value_or(wire_size::kcmil500);
            break;
        }
    }
    return found;
}

egc_sizing size_egc(std::uint16_t breaker_a, const conductor& minimum, const conductor& chosen,
                    conductor_metal metal) {
    return size_egc(egc_row_for(breaker_a, metal), minimum, chosen);
}

egc_sizing size_egc(const egc_row& row, const conductor& minimum, const conductor& chosen) {
    egc_sizing egc;
    const bool in_table = row.in_table;
    egc.table_rating_a = row.rating_a;
    egc.table_size = row.size;
    // Breakers above the table's last row, or rows of sizes not offered,
    // would need sizes above 500 kcmil; the phase conductor caps the EGC
    // then, as below.
    egc.chosen_cmil = total_mils(chosen);
    egc.minimum_cmil = total_mils(minimum);
    egc.enlarged = egc.chosen_cmil > egc.minimum_cmil;
    egc.required_cmil = circular_mils(egc.table_size);
    if (egc.enlarged) {
        // Rounded up: the EGC's area is at least the table's times the ratio.
        egc.required_cmil =
            (egc.required_cmil * egc.chosen_cmil + egc.minimum_cmil - 1) / egc.minimum_cmil;
    }
    // The areas rise with the size, and the required one is at least the
    // table's: no size below the table's is large enough.
    bool offered = false;
    for (std::size_t i = index_of(egc.table_size); i < wire_size_count; ++i) {
        if (circular_mils_table[i] >= egc.required_cmil) {
            egc.uncapped = size_at(i);
            offered = true;
            break;
        }
    }
    if (!offered || !in_table) {
        egc.uncapped = wire_size::kcmil500;
    }
    egc.capped = !offered || !in_table || egc.uncapped > chosen.size;
    egc.size = egc.capped ? chosen.size : egc.uncapped;
    return egc;
}

} // namespace motor460::nec2023

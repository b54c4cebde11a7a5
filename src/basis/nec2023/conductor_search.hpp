#pragma once

// The NEC basis' conductor search: the candidates in the order tried, what
// one is sought for, and where a search of many lengths begins.

#include "basis/nec2023/ampacity.hpp"
#include "basis/nec2023/impedance.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace motor460::nec2023 {

// 430.22: a branch's conductor carries 125 % of the motor's current; 430.24
// takes a feeder's largest motor at the same.
inline constexpr std::uint32_t conductor_percent = 125;

// The candidates in the order they are tried: single conductors first, then
// 2 to 8 sets of the sizes allowed in parallel.
constexpr std::array<conductor, max_candidates> make_candidate_order() {
    std::array<conductor, max_candidates> order{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < wire_size_count; ++i) {
        order[next++] = {size_at(i), 1};
    }
    for (std::uint8_t sets = 2; sets <= most_sets; ++sets) {
        for (std::size_t i = index_of(smallest_parallel); i < wire_size_count; ++i) {
            order[next++] = {size_at(i), sets};
        }
    }
    return order;
}

inline constexpr std::array<conductor, max_candidates> candidate_order = make_candidate_order();
static_assert(candidate_order.back().sets == most_sets &&
              candidate_order.back().size == wire_size::kcmil500);

// What a conductor is sought for, a branch's or a feeder's: the ampacity it
// must cover, exact, and the current whose drop over `feet` must stay below
// `max_drop_pct` of 460 V.
struct conductor_need {
    decimal ampacity;
    decimal current; // the drop's, amperes
    std::uint16_t feet = 0;
    double max_drop_pct = 0.0;
};

// One candidate's ampacities against the need, and its drop.
candidate evaluate(const conductor& wire, const conductor_need& need, double limit_volts,
                   const options& opts);
// A branch's: 125 % of a current of `tenths_a` / 10 A.
candidate evaluate(const conductor& wire, std::uint16_t tenths_a, std::uint16_t feet,
                   double limit_volts, const options& opts);

// A search's findings, as circuit_result keeps them.
struct conductor_found {
    bool ok = false;               // a candidate covers the ampacity with the drop below the limit
    candidate minimum;             // the first covering after the ambient factor
    conductor uncorrected_minimum; // the first covering on the terminals' column alone
    candidate chosen;              // when ok
    double limit_volts = 0.0;
    double drop_volts = 0.0;
    double drop_percent = 0.0;
};

// What every candidate of one search shares: the figures, and the table
// columns the options read, looked up once.
struct search_terms {
    double sqrt3_current = 0.0; // sqrt(3) x the current, the drop's first product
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

// Where a search's candidates begin to be judged on their drops: found on
// the ampacities alone, so the same for every length.
struct search_start {
    std::uint8_t minimum_at = max_candidates; // in candidate_order; none covers at the end
    conductor uncorrected_minimum;
    search_terms terms; // but the feet
    // The least Ze of each number of sets' sizes, from the minimum on: a set
    // whose least drop is not below the limit has none below it.
    std::array<double, most_sets> least_ze{};
    // Each size's Ze, and its allowable ampacity (one conductor, hundredths).
    std::array<double, wire_size_count> ze{};
    std::array<std::uint64_t, wire_size_count> allowable{};
    // Where kept (add_stairs): the candidates that pass over runs longer
    // than any before them do, with the longest run each passes, in feet.
    // The first that passes over a run is the first of these that reaches
    // it: a candidate's drop rises with the feet.
    std::uint8_t stairs = 0;
    bool has_stairs = false;
    candidate minimum; // its ampacities, without the drop
    std::array<std::uint16_t, max_candidates> stair_feet{};
    std::array<std::uint8_t, max_candidates> stair_at{};
};
search_start start_of(const conductor_need& need, const options& opts);
// The stairs of a start, for a search made many times over.
void add_stairs(search_start& start, const options& opts);

// The candidates of the options' metal from the minimum on; with a
// working, those tried written to it, up to the chosen one (or all when none
// passes).
conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  search_working* working);
// The same from where start_of(need, opts) begins.
conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  const search_start& start, search_working* working);

// Fills minimum, limit_volts and, when a candidate passes, chosen,
// drop_volts and drop_percent; else the outcome conductor_too_large. The row
// and required_ampacity must be set, and `start` be the start of its need.
// With a working, the candidates tried too.
void search_conductor(circuit_result& circuit, std::uint16_t feet, const options& opts,
                      const search_start& start, search_working* working);

} // namespace motor460::nec2023

#pragma once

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
    std::uint32_t tenths_a = 0;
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

// The candidates of the options' metal from the minimum on; with a
// working, those tried written to it, up to the chosen one (or all when none
// passes).
conductor_found search_candidates(const conductor_need& need, const options& opts,
                                  search_working* working);

// Fills required_ampacity, minimum, limit_volts and, when a candidate
// passes, chosen, drop_volts and drop_percent; else the outcome
// conductor_too_large. The row must be set. With a working, the candidates
// tried too.
void search_conductor(circuit_result& circuit, std::uint16_t feet, const options& opts,
                      search_working* working);

} // namespace motor460::nec2023

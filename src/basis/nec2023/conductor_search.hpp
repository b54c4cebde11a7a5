#pragma once

#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace motor460::nec2023 {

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

// One candidate's ampacities and drop for a current of `tenths_a` / 10 A.
candidate evaluate(const conductor& wire, std::uint16_t tenths_a, std::uint16_t feet,
                   double limit_volts, const options& opts);

// Fills required_ampacity, minimum, limit_volts and, when a candidate
// passes, chosen, drop_volts and drop_percent; else the outcome
// conductor_too_large. The row must be set. With a working, the candidates
// tried too.
void search_conductor(circuit_result& circuit, std::uint16_t feet, const options& opts,
                      search_working* working);

} // namespace motor460::nec2023

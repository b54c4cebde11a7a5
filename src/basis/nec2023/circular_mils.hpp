#pragma once

// Chapter 9 Table 8, area in circular mils; a kcmil size is its own number
// times 1000.

#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstdint>

namespace motor460::nec2023 {

inline constexpr std::array<std::uint32_t, wire_size_count> circular_mils_table{{
    4110,   // 14
    6530,   // 12
    10380,  // 10
    16510,  // 8
    26240,  // 6
    41740,  // 4
    52620,  // 3
    66360,  // 2
    83690,  // 1
    105600, // 1/0
    133100, // 2/0
    167800, // 3/0
    211600, // 4/0
    250000, // 250
    300000, // 300
    350000, // 350
    400000, // 400
    500000, // 500
}};

constexpr std::uint32_t circular_mils(wire_size size) {
    return circular_mils_table[index_of(size)];
}

} // namespace motor460::nec2023

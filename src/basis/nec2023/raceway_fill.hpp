#pragma once

#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

// Areas in ten-thousandths of a square inch, so that sums and comparisons
// are exact.

// Chapter 9 Table 5, THHN/THWN/THWN-2 approximate area.
inline constexpr std::array<std::uint32_t, wire_size_count> thhn_area_table{{
    97,   // 14      0.0097
    133,  // 12      0.0133
    211,  // 10      0.0211
    366,  // 8       0.0366
    507,  // 6       0.0507
    824,  // 4       0.0824
    973,  // 3       0.0973
    1158, // 2       0.1158
    1562, // 1       0.1562
    1855, // 1/0     0.1855
    2223, // 2/0     0.2223
    2679, // 3/0     0.2679
    3237, // 4/0     0.3237
    3970, // 250     0.3970
    4608, // 300     0.4608
    5242, // 350     0.5242
    5863, // 400     0.5863
    7073, // 500     0.7073
}};

constexpr std::uint32_t thhn_area(wire_size size) {
    return thhn_area_table[index_of(size)];
}

inline constexpr std::array<std::string_view, 12> trade_sizes{
    {"1/2", "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2", "3", "3-1/2", "4", "5", "6"}};

// Chapter 9 Table 4, "over 2 wires, 40 %" column of one raceway, from trade
// size 1/2 up; the sizes past `offered` are not used.
struct raceway_table {
    std::array<std::uint32_t, trade_sizes.size()> fill40;
    std::size_t offered;
};

} // namespace motor460::nec2023

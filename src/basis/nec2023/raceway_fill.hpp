#pragma once

// Chapter 9 Tables 4 and 5: the conductors' areas and the raceways' 40 %
// fills, in ten-thousandths of a square inch so that sums and comparisons are
// exact.

#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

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

// Chapter 9 Table 5, XHHW/XHHW-2/XHH approximate area: larger than THHN up
// to 6 AWG, a little smaller from 4 AWG to 500 kcmil.
inline constexpr std::array<std::uint32_t, wire_size_count> xhhw_area_table{{
    139,  // 14      0.0139
    181,  // 12      0.0181
    243,  // 10      0.0243
    437,  // 8       0.0437
    590,  // 6       0.0590
    814,  // 4       0.0814
    962,  // 3       0.0962
    1146, // 2       0.1146
    1534, // 1       0.1534
    1825, // 1/0     0.1825
    2190, // 2/0     0.2190
    2642, // 3/0     0.2642
    3197, // 4/0     0.3197
    3904, // 250     0.3904
    4536, // 300     0.4536
    5166, // 350     0.5166
    5782, // 400     0.5782
    6984, // 500     0.6984
}};

inline constexpr std::array<std::string_view, 12> trade_sizes{
    {"1/2", "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2", "3", "3-1/2", "4", "5", "6"}};

// Chapter 9 Table 4, "over 2 wires, 40 %" column of one raceway, from trade
// size 1/2 up; the sizes past `offered` are not used.
struct raceway_table {
    std::array<std::uint32_t, trade_sizes.size()> fill40;
    std::size_t offered;
};

} // namespace motor460::nec2023

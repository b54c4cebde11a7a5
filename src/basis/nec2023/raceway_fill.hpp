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

// Chapter 9 Table 4, "over 2 wires, 40 %" column, from trade size 1/2 up.
// EMT stops at 4: its 2023 sizes 5 and 6 have no confirmed figures, so they
// are not offered.
struct raceway_table {
    std::array<std::uint32_t, trade_sizes.size()> fill40;
    std::size_t offered;
};

inline constexpr raceway_table rmc_fill{
    {1250, 2200, 3550, 6100, 8290, 13630, 19460, 30000, 40040, 51530, 80850, 116630}, 12};
inline constexpr raceway_table emt_fill{
    {1220, 2130, 3460, 5980, 8140, 13420, 23430, 35380, 46180, 59010, 0, 0}, 10};
inline constexpr raceway_table pvc40_fill{
    {1140, 2030, 3330, 5810, 7940, 13160, 18780, 29070, 38950, 50220, 79040, 114270}, 12};

constexpr const raceway_table& raceway_fill(conduit_kind kind) {
    switch (kind) {
    case conduit_kind::emt:
        return emt_fill;
    case conduit_kind::pvc:
        return pvc40_fill;
    case conduit_kind::rmc:
        break;
    }
    return rmc_fill;
}

// The largest set (three 500 kcmil and an EGC no larger than them) fits the
// largest size each raceway offers, so every conductor chosen gets a conduit.
static_assert(4 * thhn_area_table.back() <= emt_fill.fill40[emt_fill.offered - 1]);
static_assert(4 * thhn_area_table.back() <= rmc_fill.fill40[rmc_fill.offered - 1]);
static_assert(4 * thhn_area_table.back() <= pvc40_fill.fill40[pvc40_fill.offered - 1]);

} // namespace motor460::nec2023

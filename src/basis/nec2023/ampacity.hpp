#pragma once

// Table 310.16, amperes: not more than three current-carrying conductors in
// raceway, 30 °C ambient. The 90 °C column is the one the ambient factor
// corrects (both insulations offered are rated 90 °C).

#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstdint>

namespace motor460::nec2023 {

struct ampacity_row {
    std::uint16_t c60;
    std::uint16_t c75;
    std::uint16_t c90;
};

// Copper.
inline constexpr std::array<ampacity_row, wire_size_count> ampacity_table{{
    {15, 20, 25},    // 14
    {20, 25, 30},    // 12
    {30, 35, 40},    // 10
    {40, 50, 55},    // 8
    {55, 65, 75},    // 6
    {70, 85, 95},    // 4
    {85, 100, 115},  // 3
    {95, 115, 130},  // 2
    {110, 130, 145}, // 1
    {125, 150, 170}, // 1/0
    {145, 175, 195}, // 2/0
    {165, 200, 225}, // 3/0
    {195, 230, 260}, // 4/0
    {215, 255, 290}, // 250
    {240, 285, 320}, // 300
    {260, 310, 350}, // 350
    {280, 335, 380}, // 400
    {320, 380, 430}, // 500
}};

// Aluminum or copper-clad aluminum. The table has no 14 AWG: that row is
// never read (aluminum candidates start at 12 AWG, metals.hpp).
inline constexpr std::array<ampacity_row, wire_size_count> aluminum_ampacity_table{{
    {0, 0, 0},       // 14: none
    {15, 20, 25},    // 12
    {25, 30, 35},    // 10
    {35, 40, 45},    // 8
    {40, 50, 55},    // 6
    {55, 65, 75},    // 4
    {65, 75, 85},    // 3
    {75, 90, 100},   // 2
    {85, 100, 115},  // 1
    {100, 120, 135}, // 1/0
    {115, 135, 150}, // 2/0
    {130, 155, 175}, // 3/0
    {150, 180, 205}, // 4/0
    {170, 205, 230}, // 250
    {195, 230, 260}, // 300
    {210, 250, 280}, // 350
    {225, 270, 305}, // 400
    {260, 310, 350}, // 500
}};

} // namespace motor460::nec2023

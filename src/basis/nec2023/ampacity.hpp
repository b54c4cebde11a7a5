#pragma once

#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstdint>

namespace motor460::nec2023 {

// Table 310.16, copper, amperes: not more than three current-carrying
// conductors in raceway, 30 °C ambient.
struct ampacity_row {
    std::uint16_t c60;
    std::uint16_t c75;
};

inline constexpr std::array<ampacity_row, wire_size_count> ampacity_table{{
    {15, 20},   // 14
    {20, 25},   // 12
    {30, 35},   // 10
    {40, 50},   // 8
    {55, 65},   // 6
    {70, 85},   // 4
    {85, 100},  // 3
    {95, 115},  // 2
    {110, 130}, // 1
    {125, 150}, // 1/0
    {145, 175}, // 2/0
    {165, 200}, // 3/0
    {195, 230}, // 4/0
    {215, 255}, // 250
    {240, 285}, // 300
    {260, 310}, // 350
    {280, 335}, // 400
    {320, 380}, // 500
}};

} // namespace motor460::nec2023

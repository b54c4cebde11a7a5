#pragma once

// Table 250.122: the rating of the overcurrent device ahead "not exceeding"
// the first column, copper and aluminum (or copper-clad aluminum). Rows above
// 4000 A need sizes over 500 kcmil, as the aluminum ones from 2500 A (600 and
// 750 kcmil, not offered: none); no motor of Table 430.250 comes near them
// (500 hp: 1600 A).

#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace motor460::nec2023 {

struct grounding_row {
    std::uint16_t not_exceeding_a = 0;
    wire_size copper = wire_size::awg14;
    std::optional<wire_size> aluminum;
};

inline constexpr std::array<grounding_row, 17> grounding_table{{
    {15, wire_size::awg14, wire_size::awg12},
    {20, wire_size::awg12, wire_size::awg10},
    {60, wire_size::awg10, wire_size::awg8},
    {100, wire_size::awg8, wire_size::awg6},
    {200, wire_size::awg6, wire_size::awg4},
    {300, wire_size::awg4, wire_size::awg2},
    {400, wire_size::awg3, wire_size::awg1},
    {500, wire_size::awg2, wire_size::awg1_0},
    {600, wire_size::awg1, wire_size::awg2_0},
    {800, wire_size::awg1_0, wire_size::awg3_0},
    {1000, wire_size::awg2_0, wire_size::awg4_0},
    {1200, wire_size::awg3_0, wire_size::kcmil250},
    {1600, wire_size::awg4_0, wire_size::kcmil350},
    {2000, wire_size::kcmil250, wire_size::kcmil400},
    {2500, wire_size::kcmil350, std::nullopt}, // 600 kcmil
    {3000, wire_size::kcmil400, std::nullopt}, // 600 kcmil
    {4000, wire_size::kcmil500, std::nullopt}, // 750 kcmil
}};

} // namespace motor460::nec2023

#pragma once

#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstdint>

namespace motor460::nec2023 {

// Table 250.122, copper: the rating of the overcurrent device ahead "not
// exceeding" the first column. Rows above 4000 A need sizes over 500 kcmil;
// no motor of Table 430.250 comes near them (500 hp: 1600 A).
struct grounding_row {
    std::uint16_t not_exceeding_a;
    wire_size copper;
};

inline constexpr std::array<grounding_row, 17> grounding_table{{
    {15, wire_size::awg14},
    {20, wire_size::awg12},
    {60, wire_size::awg10},
    {100, wire_size::awg8},
    {200, wire_size::awg6},
    {300, wire_size::awg4},
    {400, wire_size::awg3},
    {500, wire_size::awg2},
    {600, wire_size::awg1},
    {800, wire_size::awg1_0},
    {1000, wire_size::awg2_0},
    {1200, wire_size::awg3_0},
    {1600, wire_size::awg4_0},
    {2000, wire_size::kcmil250},
    {2500, wire_size::kcmil350},
    {3000, wire_size::kcmil400},
    {4000, wire_size::kcmil500},
}};

} // namespace motor460::nec2023

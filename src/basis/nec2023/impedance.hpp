#pragma once

// Chapter 9 Table 9, ohms to neutral per 1000 ft, 75 °C, three single
// conductors in conduit: reactance, and AC resistance of uncoated copper and
// of aluminum, in PVC and in steel conduit. The table has no 14 AWG aluminum:
// those cells are never read (aluminum starts at 12 AWG).

#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace motor460::nec2023 {

struct impedance_row {
    double x_pvc;
    double x_steel;
    double r_pvc;
    double r_steel;
    double r_al_pvc;
    double r_al_steel;
};

inline constexpr std::array<impedance_row, wire_size_count> impedance_table{{
    {0.058, 0.073, 3.1, 3.1, 0.0, 0.0},         // 14 (no aluminum)
    {0.054, 0.068, 2.0, 2.0, 3.2, 3.2},         // 12
    {0.050, 0.063, 1.2, 1.2, 2.0, 2.0},         // 10
    {0.052, 0.065, 0.78, 0.78, 1.3, 1.3},       // 8
    {0.051, 0.064, 0.49, 0.49, 0.81, 0.81},     // 6
    {0.048, 0.060, 0.31, 0.31, 0.51, 0.51},     // 4
    {0.047, 0.059, 0.25, 0.25, 0.40, 0.40},     // 3
    {0.045, 0.057, 0.19, 0.20, 0.32, 0.32},     // 2
    {0.046, 0.057, 0.15, 0.16, 0.25, 0.25},     // 1
    {0.044, 0.055, 0.12, 0.12, 0.20, 0.20},     // 1/0
    {0.043, 0.054, 0.10, 0.10, 0.16, 0.16},     // 2/0
    {0.042, 0.052, 0.077, 0.079, 0.13, 0.13},   // 3/0
    {0.041, 0.051, 0.062, 0.063, 0.10, 0.10},   // 4/0
    {0.041, 0.052, 0.052, 0.054, 0.085, 0.086}, // 250
    {0.041, 0.051, 0.044, 0.045, 0.071, 0.072}, // 300
    {0.040, 0.050, 0.038, 0.039, 0.061, 0.063}, // 350
    {0.040, 0.049, 0.033, 0.035, 0.054, 0.055}, // 400
    {0.039, 0.048, 0.027, 0.029, 0.043, 0.045}, // 500
}};

struct resistance_reactance {
    double r;
    double x;
};

inline constexpr std::size_t metal_count = 2;

// The R and X columns of one raceway material; each conduit kind names its
// own. R by the metal, in conductor_metal's order.
struct table9_columns {
    std::array<double impedance_row::*, metal_count> r;
    double impedance_row::*x;
    std::string_view material; // in the working: "steel", "PVC"
};

inline constexpr table9_columns pvc_columns{
    {&impedance_row::r_pvc, &impedance_row::r_al_pvc}, &impedance_row::x_pvc, "PVC"};
inline constexpr table9_columns steel_columns{
    {&impedance_row::r_steel, &impedance_row::r_al_steel}, &impedance_row::x_steel, "steel"};

// The metal must have a row (options_valid).
constexpr resistance_reactance impedance(wire_size size, const table9_columns& columns,
                                         conductor_metal metal = conductor_metal::copper) {
    const impedance_row& row = impedance_table[index_of(size)];
    return {row.*columns.r[static_cast<std::size_t>(metal)], row.*columns.x};
}

} // namespace motor460::nec2023

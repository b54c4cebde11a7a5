#pragma once

#include "basis/nec2023/wire_sizes.hpp"

#include <array>

namespace motor460::nec2023 {

// Chapter 9 Table 9, ohms to neutral per 1000 ft, 75 °C, three single
// conductors in conduit: reactance and AC resistance of uncoated copper, in
// PVC and in steel conduit.
struct impedance_row {
    double x_pvc;
    double x_steel;
    double r_pvc;
    double r_steel;
};

inline constexpr std::array<impedance_row, wire_size_count> impedance_table{{
    {0.058, 0.073, 3.1, 3.1},     // 14
    {0.054, 0.068, 2.0, 2.0},     // 12
    {0.050, 0.063, 1.2, 1.2},     // 10
    {0.052, 0.065, 0.78, 0.78},   // 8
    {0.051, 0.064, 0.49, 0.49},   // 6
    {0.048, 0.060, 0.31, 0.31},   // 4
    {0.047, 0.059, 0.25, 0.25},   // 3
    {0.045, 0.057, 0.19, 0.20},   // 2
    {0.046, 0.057, 0.15, 0.16},   // 1
    {0.044, 0.055, 0.12, 0.12},   // 1/0
    {0.043, 0.054, 0.10, 0.10},   // 2/0
    {0.042, 0.052, 0.077, 0.079}, // 3/0
    {0.041, 0.051, 0.062, 0.063}, // 4/0
    {0.041, 0.052, 0.052, 0.054}, // 250
    {0.041, 0.051, 0.044, 0.045}, // 300
    {0.040, 0.050, 0.038, 0.039}, // 350
    {0.040, 0.049, 0.033, 0.035}, // 400
    {0.039, 0.048, 0.027, 0.029}, // 500
}};

struct resistance_reactance {
    double r;
    double x;
};

// The R and X columns of one raceway material; each conduit kind names its own.
struct table9_columns {
    double impedance_row::*r;
    double impedance_row::*x;
};

inline constexpr table9_columns pvc_columns{&impedance_row::r_pvc, &impedance_row::x_pvc};
inline constexpr table9_columns steel_columns{&impedance_row::r_steel, &impedance_row::x_steel};

constexpr resistance_reactance impedance(wire_size size, const table9_columns& columns) {
    const impedance_row& row = impedance_table[index_of(size)];
    return {row.*columns.r, row.*columns.x};
}

} // namespace motor460::nec2023

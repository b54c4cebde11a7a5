#pragma once

// The conductor metals offered, one row each: everything that differs
// between them is in the row (and in the R columns of Table 9 it indexes).

#include "basis/nec2023/ampacity.hpp"
#include "basis/nec2023/condition_words.hpp"
#include "basis/nec2023/grounding.hpp"
#include "basis/nec2023/impedance.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace motor460::nec2023 {

struct metal_row {
    conductor_metal metal;
    std::string_view name;        // --metal's value
    other_words words;            // the value's other words
    std::string_view report_name; // in the reports and the working: "copper"
    std::string_view label;       // the page's choice
    // Where a text would otherwise leave the metal to be taken as copper:
    // the short reports' and the schedule's conductors (empty for copper,
    // so that its texts stay as they were).
    std::string_view short_word;                               // " aluminum"
    std::string_view cell_mark;                                // " Al"
    wire_size smallest;                                        // the first size Table 310.16 rates
    const std::array<ampacity_row, wire_size_count>* ampacity; // Table 310.16
    std::optional<wire_size> (*grounding)(const grounding_row& row); // Table 250.122
};

// In conductor_metal's order, as the R columns of Table 9.
inline constexpr std::array<metal_row, metal_count> metals{{
    {conductor_metal::copper,
     "cu",
     {"copper"},
     "copper",
     "Copper",
     "",
     "",
     wire_size::awg14,
     &ampacity_table,
     [](const grounding_row& row) -> std::optional<wire_size> { return row.copper; }},
    {conductor_metal::aluminum,
     "al",
     {"aluminum", "aluminium"},
     "aluminum",
     "Aluminum",
     " aluminum",
     " Al",
     wire_size::awg12,
     &aluminum_ampacity_table,
     [](const grounding_row& row) -> std::optional<wire_size> { return row.aluminum; }},
}};

constexpr std::size_t index_of(conductor_metal metal) {
    return static_cast<std::size_t>(metal);
}

// A metal that has no row is refused by options_valid before any of these.
constexpr const metal_row& metal_of(conductor_metal metal) {
    return metals[index_of(metal)];
}

constexpr const ampacity_row& ampacity_of(wire_size size, conductor_metal metal) {
    return (*metal_of(metal).ampacity)[index_of(size)];
}

constexpr bool metals_in_order() {
    for (std::size_t i = 0; i < metals.size(); ++i) {
        if (index_of(metals[i].metal) != i) {
            return false;
        }
    }
    return true;
}

// Every size a metal offers has an ampacity in each column and an R in both
// raceway materials: the cells the tables leave blank are never read.
constexpr bool offered_sizes_rated() {
    for (const metal_row& row : metals) {
        for (std::size_t i = index_of(row.smallest); i < wire_size_count; ++i) {
            const ampacity_row& a = (*row.ampacity)[i];
            const impedance_row& z = impedance_table[i];
            const double r_pvc = z.*pvc_columns.r[index_of(row.metal)];
            const double r_steel = z.*steel_columns.r[index_of(row.metal)];
            if (a.c60 == 0 || a.c60 >= a.c75 || a.c75 >= a.c90 || r_pvc <= 0.0 || r_steel <= 0.0) {
                return false;
            }
        }
    }
    return true;
}

static_assert(metals_in_order());
static_assert(offered_sizes_rated());
static_assert(index_of(metals.back().smallest) < index_of(smallest_parallel));

} // namespace motor460::nec2023

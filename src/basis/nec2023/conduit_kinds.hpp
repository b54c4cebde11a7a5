#pragma once

// The conduit kinds offered, one row each: everything that differs between
// them is in the row, so a kind is added here (and to conduit_kind) alone.

#include "basis/nec2023/condition_words.hpp"
#include "basis/nec2023/impedance.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/raceway_fill.hpp"
#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace motor460::nec2023 {

struct conduit_kind_row {
    conduit_kind kind;
    std::string_view name;        // --conduit's value
    other_words words;            // the value's other words
    std::string_view report_name; // in the reports and the working, short for its 80 columns
    std::string_view label;       // the page's choice
    std::string_view help_name;   // in --help, all of them on one line
    raceway_table fill;           // Chapter 9 Table 4
    table9_columns impedance;     // Chapter 9 Table 9
};

// In conduit_kind's order. EMT and IMC stop at 4: their 2023 sizes 5 and 6
// have no confirmed figures, so they are not offered. The areas are Table 4's
// printed 40 % column, not 40 % of its total area (they differ in the last
// digit: RMC 1/2 0.125, not 0.1256).
inline constexpr std::array<conduit_kind_row, 5> conduit_kinds{{
    {conduit_kind::rmc,
     "rmc",
     {"rigid", "grc", "rigid metal"},
     "rigid conduit",
     "Rigid metal conduit",
     "RMC",
     {{1250, 2200, 3550, 6100, 8290, 13630, 19460, 30000, 40040, 51530, 80850, 116630}, 12},
     steel_columns},
    {conduit_kind::emt,
     "emt",
     {},
     "EMT",
     "EMT",
     "EMT",
     {{1220, 2130, 3460, 5980, 8140, 13420, 23430, 35380, 46180, 59010, 0, 0}, 10},
     steel_columns},
    {conduit_kind::pvc,
     "pvc",
     {"pvc 40", "pvc sch 40", "schedule 40 pvc"},
     "PVC conduit",
     "PVC, schedule 40",
     "PVC 40",
     {{1140, 2030, 3330, 5810, 7940, 13160, 18780, 29070, 38950, 50220, 79040, 114270}, 12},
     pvc_columns},
    {conduit_kind::imc,
     "imc",
     {},
     "IMC",
     "IMC",
     "IMC",
     {{1370, 2350, 3840, 6590, 8900, 14520, 20540, 31690, 42340, 54520, 0, 0}, 10},
     steel_columns},
    {conduit_kind::pvc80,
     "pvc80",
     {"pvc 80", "pvc sch 80", "schedule 80 pvc"},
     "PVC 80 conduit",
     "PVC, schedule 80",
     "PVC 80",
     {{870, 1640, 2750, 4950, 6840, 11500, 16470, 25770, 34750, 45030, 71420, 102390}, 12},
     pvc_columns},
}};

constexpr std::size_t index_of(conduit_kind kind) {
    return static_cast<std::size_t>(kind);
}

// A kind that has no row is refused by options_valid before any of these.
constexpr const conduit_kind_row& conduit_row(conduit_kind kind) {
    return conduit_kinds[index_of(kind)];
}

constexpr const raceway_table& raceway_fill(conduit_kind kind) {
    return conduit_row(kind).fill;
}

constexpr resistance_reactance impedance(wire_size size, conduit_kind conduit,
                                         conductor_metal metal = conductor_metal::copper) {
    return impedance(size, conduit_row(conduit).impedance, metal);
}

constexpr bool kinds_in_order() {
    for (std::size_t i = 0; i < conduit_kinds.size(); ++i) {
        if (index_of(conduit_kinds[i].kind) != i) {
            return false;
        }
    }
    return true;
}

// The areas grow with the trade size, as the search for the smallest that
// holds the set takes them; and the largest set (three 500 kcmil and an EGC
// no larger than them, of either insulation) fits the largest size each
// raceway offers, so every conductor chosen gets a conduit.
constexpr bool fills_usable() {
    for (const conduit_kind_row& row : conduit_kinds) {
        const raceway_table& fill = row.fill;
        if (fill.offered == 0 || fill.offered > trade_sizes.size()) {
            return false;
        }
        for (const insulation_row& type : insulations) {
            if (4 * type.area->back() > fill.fill40[fill.offered - 1]) {
                return false;
            }
        }
        for (std::size_t i = 1; i < fill.offered; ++i) {
            if (fill.fill40[i - 1] >= fill.fill40[i]) {
                return false;
            }
        }
    }
    return true;
}

static_assert(kinds_in_order());
static_assert(fills_usable());

} // namespace motor460::nec2023

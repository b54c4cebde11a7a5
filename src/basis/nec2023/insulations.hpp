#pragma once

// The insulations offered, one row each: its texts and its areas of
// Chapter 9 Table 5. Both are rated 90 °C, the column of the ambient factor.

#include "basis/nec2023/condition_words.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/raceway_fill.hpp"
#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

struct insulation_row {
    insulation type;
    std::string_view name;        // --wire's value
    other_words words;            // the value's other words
    std::string_view report_name; // its Chapter 9 Table 5 row, in the working: "XHHW"
    std::string_view rated_name;  // where its 90 °C rating is stated: XHHW's is XHHW-2's
    std::string_view label;       // the page's choice and --help
    const std::array<std::uint32_t, wire_size_count>* area; // Table 5, 1/10000 in2
};

// In insulation's order.
inline constexpr std::array<insulation_row, 2> insulations{{
    {insulation::thhn,
     "thhn",
     {"thwn", "thwn-2", "thhn/thwn-2"},
     "THHN",
     "THHN",
     "THHN/THWN-2",
     &thhn_area_table},
    {insulation::xhhw, "xhhw", {"xhhw-2"}, "XHHW", "XHHW-2", "XHHW-2", &xhhw_area_table},
}};

constexpr std::size_t index_of(insulation type) {
    return static_cast<std::size_t>(type);
}

// An insulation that has no row is refused by options_valid before any of these.
constexpr const insulation_row& insulation_of(insulation type) {
    return insulations[index_of(type)];
}

constexpr std::uint32_t area(wire_size size, insulation type) {
    return (*insulation_of(type).area)[index_of(size)];
}

constexpr bool insulations_in_order() {
    for (std::size_t i = 0; i < insulations.size(); ++i) {
        if (index_of(insulations[i].type) != i) {
            return false;
        }
    }
    return true;
}

static_assert(insulations_in_order());

} // namespace motor460::nec2023

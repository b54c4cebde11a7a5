#pragma once

// The termination ratings offered, one row each: its texts and the column of
// Table 310.16 it reads.

#include "basis/nec2023/ampacity.hpp"
#include "basis/nec2023/condition_words.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/wire_sizes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

struct terminal_column {
    terminal_rating rating;
    std::string_view name;    // --terminals' value
    other_words words;        // the value's other words
    std::string_view menu;    // in the dialogue's heading line
    std::string_view working; // in the working
    std::string_view label;   // the page's choice
    std::uint16_t ampacity_row::*ampacity;
};

// In terminal_rating's order.
inline constexpr std::array<terminal_column, 2> terminal_columns{{
    {terminal_rating::c60,
     "60",
     {"60C", "60 \u00b0C"},
     "60C",
     "60 C",
     "60 \u00b0C",
     &ampacity_row::c60},
    {terminal_rating::c75,
     "75",
     {"75C", "75 \u00b0C"},
     "75C",
     "75 C",
     "75 \u00b0C",
     &ampacity_row::c75},
}};

constexpr std::size_t index_of(terminal_rating rating) {
    return static_cast<std::size_t>(rating);
}

// A rating that has no row is refused by options_valid before any of these.
constexpr const terminal_column& terminal_row(terminal_rating rating) {
    return terminal_columns[index_of(rating)];
}

constexpr std::uint16_t ampacity(wire_size size, terminal_rating column,
                                 conductor_metal metal = conductor_metal::copper) {
    return ampacity_of(size, metal).*terminal_row(column).ampacity;
}

// The column the ambient factor corrects, whatever the terminations.
constexpr std::uint16_t ampacity_90(wire_size size, conductor_metal metal) {
    return ampacity_of(size, metal).c90;
}

constexpr bool columns_in_order() {
    for (std::size_t i = 0; i < terminal_columns.size(); ++i) {
        if (index_of(terminal_columns[i].rating) != i) {
            return false;
        }
    }
    return true;
}

static_assert(columns_in_order());

} // namespace motor460::nec2023

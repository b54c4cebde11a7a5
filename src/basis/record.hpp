#pragma once

// One record of a schedule as a basis reads it: the motor's two columns,
// named once for every front end, and the basis' own columns.

#include "basis/basis.hpp"

#include <array>
#include <string_view>

namespace motor460 {

// The motor's columns, which every schedule has: the headings each is read
// from, the units a heading may give it, and the words of headings that
// look like it.
inline constexpr std::array<std::string_view, 6> hp_other_names{
    "horsepower", "motor hp", "hp rating", "rating", "motor horsepower", "size hp"};
inline constexpr std::array<std::string_view, 6> feet_other_names{
    "ft", "length", "run length", "distance", "circuit length", "run"};
inline constexpr std::array<std::string_view, 1> hp_units{"hp"};
inline constexpr std::array<std::string_view, 3> feet_units{"ft", "feet", "foot"};
inline constexpr std::array<std::string_view, 3> hp_hints{"hp", "horsepower", "kw"};
inline constexpr std::array<std::string_view, 5> feet_hints{"feet", "ft", "length", "distance",
                                                            "run"};
inline constexpr std::array<input_column, 2> motor_columns{{
    {"hp",
     "horsepower",
     hp_other_names,
     "--hp-column",
     false,
     {},
     {},
     hp_units,
     false,
     true,
     hp_hints},
    {"feet",
     "length",
     feet_other_names,
     "--feet-column",
     false,
     {},
     {},
     feet_units,
     false,
     false,
     feet_hints},
}};

struct record_fields {
    std::string_view hp;
    std::string_view feet;
    bool decimal_comma = false; // a comma in the horsepower is its decimal point
    record_inputs inputs;       // the basis' own input columns
    // Why the list's reader could not give a value as its heading means it
    // ("'45C' in column 'Ambient (F)'"), empty for nothing.
    std::string_view problem{};
};

// The record's motor, or why it cannot be used.
expected<motor> read_motor(const record_fields& record);

// Sizes one record, minimum and future, and fills `cells` (reset to the
// basis' columns for `inputs.present`) with what option 2's long report
// shows, or with why the record cannot be used. The motor as sized (valid
// until the basis sizes again), nothing for a record the basis takes as
// another load, or why the record cannot be used.
expected<const sized_motor*> size_record(sizing_basis& basis, const record_fields& record,
                                         row_cells& cells);

} // namespace motor460

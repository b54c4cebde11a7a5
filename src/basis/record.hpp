#pragma once

#include "basis/basis.hpp"

#include <string_view>

namespace motor460 {

// One record of a schedule as a basis reads it.
struct record_fields {
    std::string_view hp;
    std::string_view feet;
    bool decimal_comma = false; // a comma in the horsepower is its decimal point
    record_inputs inputs;       // the basis' own input columns
};

// Sizes one record, minimum and future, and fills `cells` (reset to the
// basis' columns for `inputs.present`) with what option 2's long report
// shows, or with why the record cannot be used. The motor as sized (valid
// until the basis sizes again), or null when the record cannot be used.
const sized_motor* size_record(sizing_basis& basis, const record_fields& record, row_cells& cells);

} // namespace motor460

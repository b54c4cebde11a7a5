#pragma once

// The built-in basis' schedule columns, and a sized motor's cells in them.

#include "basis/builtin/sizing.hpp"
#include "basis/row_cells.hpp"
#include "basis/shared_columns.hpp"

#include <array>
#include <string_view>

namespace motor460 {

// The columns the schedule adds to every record on the built-in basis.
inline constexpr auto builtin_columns =
    with_shared_columns(std::array<std::string_view, 2>{basis_column, "result"});

// A sized motor's cells, as option 2's long report shows it: both circuits,
// the raised rating and the result.
void fill_builtin_row(const motor_sizing& sized, row_cells& cells);

} // namespace motor460

#pragma once

#include "basis/basis_entry.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace motor460 {

// The NEC basis as the list of bases offers it: its settings, in order, the
// basis made from their values (empty where not given), and its schedule
// columns.
std::span<const setting_row> nec_settings();
std::span<const input_column> nec_schedule_columns();
std::unique_ptr<sizing_basis> make_nec_basis(std::span<const std::string_view> values);

} // namespace motor460

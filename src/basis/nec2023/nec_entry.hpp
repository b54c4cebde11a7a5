#pragma once

#include "basis/basis_entry.hpp"
#include "basis/feeder.hpp"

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
// The feeder of a list, its motors sized on the same values.
std::unique_ptr<feeder_sizer> make_nec_feeder(std::span<const std::string_view> values);

} // namespace motor460

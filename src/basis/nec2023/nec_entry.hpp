#pragma once

#include "basis/basis_entry.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace motor460 {

// The NEC basis as the list of bases offers it: its settings, in order, and
// the basis made from their values (empty where not given).
std::span<const setting_row> nec_settings();
std::unique_ptr<sizing_basis> make_nec_basis(std::span<const std::string_view> values);
// The input columns it reads: the nameplate current and service factor.
std::span<const input_column> nec_inputs();

} // namespace motor460

#pragma once

#include "basis/basis_entry.hpp"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace motor460 {

// The NEC basis' settings on the command line, in this order.
std::span<const setting_row> nec_settings();

// The NEC basis on the settings' values (empty where not given).
std::unique_ptr<sizing_basis> make_nec_basis(std::span<const std::string_view> values);

} // namespace motor460

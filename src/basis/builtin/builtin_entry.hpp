#pragma once

#include "basis/basis_entry.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace motor460 {

// The built-in basis as the list of bases offers it: no settings.
std::unique_ptr<sizing_basis> make_builtin_basis(std::span<const std::string_view> values);

} // namespace motor460

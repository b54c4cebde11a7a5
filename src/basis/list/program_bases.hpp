#pragma once

// The bases this program offers, the default first.

#include "basis/basis_entry.hpp"

#include <span>

namespace motor460 {

std::span<const basis_entry> program_bases();

} // namespace motor460

#pragma once

// --help's text, made from the list of bases: each basis' settings, columns
// and words beside what every basis shares.

#include "basis/basis_entry.hpp"

#include <span>
#include <string>

namespace motor460 {

std::string help_text(std::span<const basis_entry> bases);

} // namespace motor460

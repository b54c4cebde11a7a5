#pragma once

// The built-in basis as the list of bases offers it: no settings, no
// columns of its own, no feeders.

#include "basis/basis_entry.hpp"

namespace motor460 {

basis_entry builtin_entry();

} // namespace motor460

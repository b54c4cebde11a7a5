#pragma once

// The NEC basis as the list of bases offers it.

#include "basis/basis_entry.hpp"

namespace motor460 {

basis_entry nec2023_entry();

} // namespace motor460

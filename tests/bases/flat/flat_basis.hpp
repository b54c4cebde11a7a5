#pragma once

// A basis for the tests alone: every motor's current is its rating times a
// flat rate, one setting, one schedule column and one figure. It shows that
// a basis is its folder and the line that lists it.

#include "basis/basis_entry.hpp"

namespace motor460_test {

motor460::basis_entry flat_entry();

} // namespace motor460_test

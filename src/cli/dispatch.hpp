#pragma once

// The program as started, on a list of bases.

#include "basis/basis.hpp"
#include "basis/basis_entry.hpp"

#include <span>

namespace motor460 {

// The program as started: the interactive program when there are no
// arguments, otherwise the mode they select. Returns the exit status.
using interactive_program = int (*)(sizing_basis& basis);
int dispatch(std::span<char* const> argv, std::span<const basis_entry> bases,
             interactive_program interactive);

} // namespace motor460

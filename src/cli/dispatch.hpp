#pragma once

#include "basis/basis.hpp"

#include <span>

namespace motor460 {

// The program as started: the interactive program when there are no
// arguments, otherwise the mode they select. Returns the exit status.
using interactive_program = int (*)(sizing_basis& basis);
int dispatch(std::span<char* const> argv, interactive_program interactive);

} // namespace motor460

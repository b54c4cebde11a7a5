#pragma once

#include "basis/nec2023/nec.hpp"

#include <span>

namespace motor460 {

// The program as started: the interactive program when there are no
// arguments, otherwise the mode they select. Returns the exit status.
using interactive_program = int (*)();
// The same on the NEC basis, with its options.
using nec_interactive_program = int (*)(const nec2023::options& opts);
int dispatch(std::span<char* const> argv, interactive_program interactive,
             nec_interactive_program nec_interactive);

} // namespace motor460

#pragma once

// The menu loop: the program as the user meets it without arguments.

#include "basis/basis.hpp"
#include "console/console.hpp"
#include "dialogue/session.hpp"

#include <cstddef>

namespace motor460 {

// What option key 1 to 4 (`option` 0 to 3) runs: the motor asked for, sized
// once on the session's basis and reported in the option's form; or why the
// program ends there.
expected<void> run_option(session& s, std::size_t option);

using option_action = expected<void> (*)(session& s, std::size_t option);

// The whole program on a console, sizing by `basis`: a fresh session, the
// menu loop, and the start-up failure when memory cannot be had. Returns the
// exit status, also when an option ended the program.
int run_program(console& con, sizing_basis& basis, option_action action = run_option);

} // namespace motor460

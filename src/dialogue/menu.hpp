#pragma once

#include "basis/basis.hpp"
#include "console/console.hpp"

namespace motor460 {

// The whole program on a console, sizing by `basis`: a fresh session, the
// menu loop, and the start-up failure when memory cannot be had. Returns the
// exit status, also when an error stop ended an option.
int run_program(console& con, sizing_basis& basis);

} // namespace motor460

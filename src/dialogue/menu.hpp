#pragma once

#include "dialogue/session.hpp"

namespace motor460 {

// The program's loop: menu, keys, options, sign-off. Returns the exit status,
// also when an error stop ended an option.
int main_menu(session& s, const option_slots& slots);

} // namespace motor460

namespace motor460 {

// The whole program on a console: a fresh session, the menu loop, and the
// start-up failure when memory cannot be had. Returns the exit status.
int run_program(console& con, const option_slots& slots);

// The same on another basis of sizing, which `slots` size by.
int run_program(console& con, const option_slots& slots, const sizing_basis& basis);

} // namespace motor460

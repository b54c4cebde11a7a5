#pragma once

// The built-in basis' working as plain text, one short line a step, LF line
// ends, each line naming its table or rule in brackets at its end; the last
// lines are the sentences of option 2's long report (or the refusal that
// ended it).

#include "basis/builtin/sizing.hpp"

#include <string>

namespace motor460 {

std::string builtin_working(const motor_sizing& w);

} // namespace motor460

#pragma once

#include "basis/builtin/working.hpp"

#include <string>

namespace motor460::explain {

// The working as plain text, one short line a step, LF line ends, each line
// naming its table or rule in brackets at its end; the last lines are the
// sentences of option 2's long report (or the stop that ended it), without
// its bells and carriage returns.
std::string working_text(const working& w);

} // namespace motor460::explain

#pragma once

// The built-in basis' report of one sized circuit: options 1 and 2 write the
// long form, 3 and 4 the short one.

#include "basis/basis.hpp"
#include "basis/builtin/circuit.hpp"

namespace motor460 {

void write_builtin_report(line_writer& out, const circuit& c, report_form form, bool future);

} // namespace motor460

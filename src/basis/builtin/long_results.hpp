#pragma once

#include "basis/builtin/circuit.hpp"
#include "console/console.hpp"

namespace motor460 {

// The sentences of the long reports, options 1 and 2, for a sized record:
// the minimum's, and the future rating's after it.
void write_minimum_results(console& con, const circuit& c);
void write_future_results(console& con, const circuit& c);

} // namespace motor460

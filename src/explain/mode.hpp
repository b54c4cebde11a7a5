#pragma once

#include "basis/basis.hpp"
#include "console/byte_sink.hpp"

#include <string_view>

namespace motor460 {

// `--explain HP FEET`: the working of option 2 for one motor on `out`, on
// `basis`. HP and FEET take the schedule's field forms. Returns 0 when the
// working was written (a conductor too large included), 1 when HP or FEET
// cannot be used (the schedule's text for it on `err`), 2 when the output
// failed, and the sizing's own status when it stopped otherwise.
int run_explain(std::string_view hp, std::string_view feet, sizing_basis& basis, byte_sink& out,
                byte_sink& err);

} // namespace motor460

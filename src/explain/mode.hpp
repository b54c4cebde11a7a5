#pragma once

#include "basis/nec2023/nec.hpp"
#include "schedule/streams.hpp"

#include <optional>
#include <string_view>

namespace motor460 {

// `--explain HP FEET`: the working of option 2 for one motor on `out`, by the
// built-in tables or, given its options, by the NEC 2023 ones. HP and FEET
// take the schedule's field forms. Returns 0 when the working was written (a
// conductor too large included), 1 when HP or FEET cannot be used (the
// schedule's text for it on `err`), 2 when the output failed, and the chain's
// own status when it stopped otherwise.
int run_explain(std::string_view hp, std::string_view feet,
                const std::optional<nec2023::options>& nec, byte_sink& out, byte_sink& err);

} // namespace motor460

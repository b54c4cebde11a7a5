#pragma once

// The NEC feeder's working in the form of --explain, each line ending in its
// table or section, then its result in sentences; when it is sized, the
// result's figures for a card, in the sentences' words.

#include "basis/feeder.hpp"
#include "basis/nec2023/feeder.hpp"

namespace motor460 {

sized_feeder print_feeder(const nec2023::feeder_input& input, const nec2023::feeder_result& r,
                          const nec2023::options& opts);

} // namespace motor460

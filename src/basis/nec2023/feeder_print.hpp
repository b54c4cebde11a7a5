#pragma once

#include "basis/nec2023/feeder.hpp"

#include <string>

namespace motor460 {

// The feeder's working in the form of --explain, each line ending in its
// table or section, then its result in sentences.
std::string feeder_working_text(const nec2023::feeder_input& input, const nec2023::feeder_result& r,
                                const nec2023::options& opts);

} // namespace motor460

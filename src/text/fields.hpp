#pragma once

// The motor's two figures as a field gives them: a schedule's cell, the
// command line's word or the page's box.

#include "text/refusal.hpp"

#include <cstdint>
#include <string_view>

namespace motor460 {

// A decimal number as the prompt converts it, a fraction (3/4) or a whole
// number and a fraction (1-1/2, 1 1/2), then an optional unit hp in any case;
// spaces around it ignored. 0 to 500 hp, as at the prompt: over 500 is
// refused as above_range, a negative rating as below_range. With
// `decimal_comma` a comma is the decimal point as well (7,5).
expected<float> read_horsepower(std::string_view text, bool decimal_comma = false);

// A whole number of feet (250.0 counts as 250), then an optional ft in any
// case or '; spaces around it ignored. 10 to 5000 feet, as at the prompt:
// below_range under 10, above_range over 5000.
expected<std::uint16_t> read_length(std::string_view text);

} // namespace motor460

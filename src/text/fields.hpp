#pragma once

#include "text/motor_limits.hpp"

#include <cstdint>
#include <string_view>

namespace motor460 {

// A field's value, or why it cannot be used (a short text; empty when usable),
// and for a number out of range the verdict that refused it.
struct hp_field {
    float hp;
    std::string_view error;
    hp_verdict range = hp_verdict::ok;
};

struct feet_field {
    std::uint16_t feet;
    std::string_view error;
    feet_verdict range = feet_verdict::ok;
};

// A decimal number as the prompt converts it, a fraction (3/4) or a whole
// number and a fraction (1-1/2, 1 1/2), then an optional unit hp in any case;
// spaces around it ignored. 0 to 500 hp, as at the prompt. With
// `decimal_comma` a comma is the decimal point as well (7,5).
hp_field read_horsepower(std::string_view text, bool decimal_comma = false);

// A whole number of feet (250.0 counts as 250), then an optional ft in any
// case or '; spaces around it ignored. 10 to 5000 feet, as at the prompt.
feet_field read_length(std::string_view text);

} // namespace motor460

#pragma once

// The options on how a list is read, one row each: --header-row, --decimal
// and --quiet, for --schedule and --feeder alike.

#include "schedule/records.hpp"

#include <array>
#include <string_view>

namespace motor460 {

struct list_option {
    std::string_view name;  // "--decimal"
    std::string_view value; // its value's word in --help ("point|comma"), empty for a flag
    std::string_view help;
    std::string_view takes; // for the refusal of a value it does not take
    // Sets the reading from the value; false when the option does not take it.
    bool (*apply)(std::string_view value, list_reading& reading);
};

extern const std::array<list_option, 3> list_options;

} // namespace motor460

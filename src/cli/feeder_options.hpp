#pragma once

// The options that go with --feeder alone, one row each: the feeders' drop
// limit and the form they are written in.

#include "basis/feeder.hpp"
#include "text/refusal.hpp"

#include <array>
#include <string_view>

namespace motor460 {

struct feeder_option {
    std::string_view name;  // "--format"
    std::string_view value; // its value's word in --help ("text|csv")
    // Sets the request from the value, or why the option does not take it.
    expected<void> (*apply)(std::string_view value, feeder_request& request);
};

extern const std::array<feeder_option, 2> feeder_options;

} // namespace motor460

#pragma once

// The feeder's length and drop limit: what they take, and the limit read.

#include <optional>
#include <string_view>

namespace motor460 {

// What the feeder's length and drop limit take, in the words of the command
// line's refusals and the page's.
inline constexpr std::string_view feeder_feet_takes = "whole feet from 10 to 5000";
inline constexpr std::string_view feeder_drop_takes = "a number above 0 and at most 10";

// The feeder's drop limit in %, or nothing when `text` is not one.
std::optional<double> read_feeder_drop(std::string_view text);

} // namespace motor460

#pragma once

#include <optional>
#include <string_view>

namespace motor460 {

// Digits with at most one point, nothing else: no sign, exponent, hex or
// words a library conversion would also take; at most 16 characters.
std::optional<double> plain_decimal(std::string_view text);

} // namespace motor460

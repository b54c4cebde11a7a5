#pragma once

// Plain decimals: digits with at most one point and nothing else (no sign,
// exponent, hex or words a library conversion would also take), at most 16
// characters.

#include <optional>
#include <string_view>

namespace motor460 {

std::optional<double> plain_decimal(std::string_view text);

} // namespace motor460

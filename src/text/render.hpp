#pragma once

// Numbers rendered as C's "%g" and "%u" write them, in room of a fixed size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460 {

// Room for any rendering: sign, 30 digits, point, "e+999".
inline constexpr std::size_t render_capacity = 40;
using render_buffer = std::array<char, render_capacity>;

// The g conversion with `digits` significant digits (1 to 30): fixed notation
// for powers -4 to digits-1, otherwise d.ddde+XXX with a three-digit exponent;
// trailing zeros and a bare point removed.
std::string_view render_g(double value, int digits, render_buffer& out);

// C's "%.*g" in the C locale: as render_g, but the exponent has at least two
// digits (1.23e+05, 1e-300), as the NEC figures are written.
std::string_view render_c_g(double value, int digits, render_buffer& out);

std::string_view render_u(std::uint16_t value, render_buffer& out);

// The fewest significant digits, `least` or more, that show `value` below
// `limit`: where the two round alike, more until they part (17 always do).
// `least` where `value` is not below `limit`, as no digits could show it so.
int digits_below(double value, double limit, int least);
// render_c_g in those digits.
std::string_view render_c_g_below(double value, double limit, int least, render_buffer& out);

} // namespace motor460

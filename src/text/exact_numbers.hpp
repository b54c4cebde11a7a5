#pragma once

// The two conversions between decimal text and binary floating point that the
// program takes from its C++ library. Where that library lacks them (the web
// build's), the C library's exact equivalents stand in; the build picks one,
// and both are kept on builds that have both, so that they can be compared.

#include <array>
#include <cstdint>
#include <string_view>
#include <version>

namespace motor460 {

// Room for the nearest_float text: 18 digits, "e" and the power.
inline constexpr std::size_t decimal_capacity = 40;

// The value of the significant `digits` (the first not 0) times ten to
// `power`, rounded once to the nearest float: beyond the float range an
// infinity, below the smallest normal float zero.
float nearest_float(std::string_view digits, std::int64_t power);
float nearest_float_by_strtof(std::string_view digits, std::int64_t power);

// The nearest double to a text of digits with at most one point, such as
// "0.85" (at most fixed_capacity - 1 characters, checked by the caller).
inline constexpr std::size_t fixed_capacity = 40;
double nearest_double(std::string_view fixed);
double nearest_double_by_strtod(std::string_view fixed);

// `value` (finite, above zero) in scientific form with `fraction_digits`
// digits after the point, rounded once: "1.25e+02". `out` holds the text.
using scientific_buffer = std::array<char, 64>;
std::string_view scientific(double value, int fraction_digits, scientific_buffer& out);
std::string_view scientific_by_snprintf(double value, int fraction_digits, scientific_buffer& out);

#if defined(__cpp_lib_to_chars)
float nearest_float_by_from_chars(std::string_view digits, std::int64_t power);
double nearest_double_by_from_chars(std::string_view fixed);
std::string_view scientific_by_to_chars(double value, int fraction_digits, scientific_buffer& out);
#endif

} // namespace motor460

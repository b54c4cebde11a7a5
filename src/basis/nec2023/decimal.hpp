#pragma once

// Exact decimal arithmetic for the ratings: integers scaled by powers of ten.

#include "basis/nec2023/nec.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

inline constexpr std::uint8_t most_decimals = 19; // 10^19 still fits 64 bits

// Read from a table: the ratings' comparisons take one each.
inline constexpr std::array<std::uint64_t, most_decimals + 1> integer_powers_of_ten = [] {
    std::array<std::uint64_t, most_decimals + 1> p{};
    std::uint64_t value = 1;
    for (std::uint64_t& x : p) {
        x = value;
        value *= 10U;
    }
    return p;
}();

constexpr std::uint64_t power_of_ten(std::uint8_t exponent) {
    if (exponent < integer_powers_of_ten.size()) {
        return integer_powers_of_ten[exponent];
    }
    std::uint64_t value = integer_powers_of_ten.back();
    for (std::uint8_t i = most_decimals; i < exponent; ++i) {
        value *= 10U;
    }
    return value;
}

// value x percent / 100, exact: two more decimals.
constexpr decimal percent_of(const decimal& value, std::uint32_t percent) {
    return {value.units * percent, static_cast<std::uint8_t>(value.scale + 2U)};
}

// a + b, exact, on the finer of the two scales.
constexpr decimal plus(const decimal& a, const decimal& b) {
    if (a.scale >= b.scale) {
        return {a.units + b.units * power_of_ten(static_cast<std::uint8_t>(a.scale - b.scale)),
                a.scale};
    }
    return plus(b, a);
}

// whole >= value, exact.
constexpr bool at_least(std::uint64_t whole, const decimal& value) {
    return whole * power_of_ten(value.scale) >= value.units;
}

// a >= b, exact.
constexpr bool at_least(const decimal& a, const decimal& b) {
    if (a.scale >= b.scale) {
        return a.units >= b.units * power_of_ten(static_cast<std::uint8_t>(a.scale - b.scale));
    }
    return a.units * power_of_ten(static_cast<std::uint8_t>(b.scale - a.scale)) >= b.units;
}

enum class parse_status : std::uint8_t { ok, not_a_number, out_of_range };

struct parsed_decimal {
    parse_status status = parse_status::not_a_number;
    decimal value;
};

// Digits with at most one decimal point and a digit on at least one side of
// it, spaces around allowed; no sign, no exponent. Out of range: more than
// six digits before the point or six after it (trailing zeros not counted).
parsed_decimal parse_decimal(std::string_view text);

} // namespace motor460::nec2023

#pragma once

// Table 240.6(A), 2023: standard ampere ratings of fuses and inverse time
// circuit breakers.

#include <array>
#include <cstddef>
#include <cstdint>

namespace motor460::nec2023 {

// The ratings of breakers and fuses alike.
inline constexpr std::array<std::uint16_t, 38> breaker_ratings{{
    10,  15,  20,  25,   30,   35,   40,   45,   50,   60,   70,   80,   90,
    100, 110, 125, 150,  175,  200,  225,  250,  300,  350,  400,  450,  500,
    600, 700, 800, 1000, 1200, 1600, 2000, 2500, 3000, 4000, 5000, 6000,
}};

// The same with the ratings for fuses only: 1, 3, 6 and 601.
inline constexpr std::array<std::uint16_t, 42> fuse_ratings{{
    1,   3,   6,   10,  15,  20,   25,   30,   35,   40,   45,   50,   60,   70,
    80,  90,  100, 110, 125, 150,  175,  200,  225,  250,  300,  350,  400,  450,
    500, 600, 601, 700, 800, 1000, 1200, 1600, 2000, 2500, 3000, 4000, 5000, 6000,
}};

// Each list rises, which round_up takes.
template <std::size_t N> constexpr bool rising(const std::array<std::uint16_t, N>& ratings) {
    for (std::size_t i = 1; i < N; ++i) {
        if (ratings[i - 1] >= ratings[i]) {
            return false;
        }
    }
    return true;
}
static_assert(rising(breaker_ratings) && rising(fuse_ratings));

} // namespace motor460::nec2023

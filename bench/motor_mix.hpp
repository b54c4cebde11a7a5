#pragma once

// The motors every benchmark sizes: one mix of ratings and lengths, made at
// compile time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace motor460::bench {

struct motor_case {
    float hp;
    float feet;
};

// Ratings from 0 to 500 hp in tenths and lengths from 10 to 5000 ft, spread by
// two strides that share no factor with the ranges. Long runs are cut back for
// large motors so that no case needs more than the largest conductor: a
// current of at most 1.7 A/hp over at most 600 000 ampere-feet stays under the
// drop limit on the last catalogue row. batch.sh builds its input the same way.
inline constexpr std::size_t mix_size = 256;

constexpr motor_case mix_case(std::size_t i) {
    const std::uint64_t tenths = (i * 3643U) % 5001U;
    std::uint64_t span = 4991;
    if (tenths > 0) {
        const auto most =
            static_cast<std::uint64_t>(6'000'000.0 / (1.7 * static_cast<double>(tenths))) - 9U;
        span = most < span ? most : span;
    }
    const std::uint64_t feet = 10U + (i * 7919U) % span;
    return {static_cast<float>(static_cast<double>(tenths) / 10.0), static_cast<float>(feet)};
}

constexpr std::array<motor_case, mix_size> motor_mix() {
    std::array<motor_case, mix_size> mix{};
    for (std::size_t i = 0; i < mix_size; ++i) {
        mix[i] = mix_case(i);
    }
    return mix;
}

} // namespace motor460::bench

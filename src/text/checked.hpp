#pragma once

// Every stored quantity passes through here so that a failing result ends the
// program at once instead of travelling on as an infinity or NaN. Inline: the
// chain stores a value every few operations.

#include "text/fp_fault.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace motor460 {

// A result too small for a normal float is stored as a zero of its sign: a
// subnormal drop is no reason to end a calculation.
inline float flush_subnormal(float value) {
    if (std::fabs(value) < std::numeric_limits<float>::min()) [[unlikely]] {
        return std::copysign(0.0F, value);
    }
    return value;
}

inline float store_f32(double value) {
    if (std::isnan(value)) [[unlikely]] {
        fp_error_stop(fp_kind::invalid);
    }
    const auto stored = static_cast<float>(value);
    if (std::isinf(stored)) [[unlikely]] {
        fp_error_stop(fp_kind::overflow);
    }
    return flush_subnormal(stored);
}

// Truncation toward zero; magnitudes of 2^63 or more (and NaN) cannot be held.
inline std::int64_t trunc_i64(double value) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(std::fabs(value) < limit)) [[unlikely]] {
        fp_error_stop(fp_kind::invalid);
    }
    return static_cast<std::int64_t>(value);
}

constexpr std::uint16_t low16(std::int64_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFFU);
}

} // namespace motor460

#pragma once

#include <cstdint>

namespace motor460 {

// Every stored quantity passes through here so that a failing result ends the
// program at once instead of travelling on as an infinity or NaN.
//
// A result too small for a normal float is stored as a zero of its sign: a
// subnormal drop is no reason to end a calculation.
float store_f32(double value);

// Truncation toward zero; magnitudes of 2^63 or more (and NaN) cannot be held.
std::int64_t trunc_i64(double value);

constexpr std::uint16_t low16(std::int64_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFFU);
}

// The underflow rule on its own, shared with the number conversions.
float flush_subnormal(float value);

} // namespace motor460

/*
 * Narrows doubles to floats and integers, handing values that cannot be held to fp_error_stop,
 * which does not return.
 */
#include "sizing/checked.hpp"

#include "sizing/stop.hpp"

#include <cmath>
#include <limits>

namespace motor460 {

float flush_subnormal(float value) {
    if (value != 0.0F && std::fabs(value) < std::numeric_limits<float>::min()) {
        return std::copysign(0.0F, value);
    }
    return value;
}

float store_f32(double value) {
    if (std::isnan(value)) {
        fp_error_stop(fp_kind::invalid);
    }
    const auto stored = static_cast<float>(value);
    // Tested after the cast, so it catches an infinite input as well as a finite one beyond
    // float's range.
    if (std::isinf(stored)) {
        fp_error_stop(fp_kind::overflow);
    }
    return flush_subnormal(stored);
}

std::int64_t trunc_i64(double value) {
    // The limit is refused on both sides, so -2^63 stops too although an int64 could hold it.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::isnan(value) || std::fabs(value) >= limit) {
        fp_error_stop(fp_kind::invalid);
    }
    return static_cast<std::int64_t>(value);
}

} // namespace motor460

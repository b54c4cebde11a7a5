#pragma once

// What a motor's data may be, wherever it comes from: the prompts and the
// schedule refuse the same values in the same order.

#include <cstdint>
#include <string_view>

namespace motor460 {

enum class hp_verdict { ok, over, negative };

// On the stored float, as the prompt compares it.
constexpr hp_verdict check_hp(float hp) {
    if (static_cast<double>(hp) > 500.0) {
        return hp_verdict::over;
    }
    if (hp < 0.0F) {
        return hp_verdict::negative;
    }
    return hp_verdict::ok;
}

// The prompt's words for a refused rating; empty for one it takes.
constexpr std::string_view prompt_words(hp_verdict verdict) {
    switch (verdict) {
    case hp_verdict::over:
        return "Sorry! Cannot be over 500 h.p.";
    case hp_verdict::negative:
        return "Sorry! Cannot be negative.";
    case hp_verdict::ok:
        break;
    }
    return {};
}

enum class feet_verdict { ok, under, over };

// On the length as written, before it is cut to 16 bits.
constexpr feet_verdict check_feet(std::int64_t feet) {
    if (feet < 10) {
        return feet_verdict::under;
    }
    if (feet > 5000) {
        return feet_verdict::over;
    }
    return feet_verdict::ok;
}

constexpr std::string_view prompt_words(feet_verdict verdict) {
    switch (verdict) {
    case feet_verdict::under:
        return "Enter a length of at least 10 feet!";
    case feet_verdict::over:
        return "Enter a length less than 5000 feet!";
    case feet_verdict::ok:
        break;
    }
    return {};
}

} // namespace motor460

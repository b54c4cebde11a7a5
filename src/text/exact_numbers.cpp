// Decimal text to float and double and back, each rounded once: by the C++
// library where it has the conversions, else by the C library's.

#include "text/exact_numbers.hpp"

#include "text/checked.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace motor460 {

namespace {

// "digits" "e" power, NUL-terminated for the C library.
std::string_view decimal_text(std::string_view digits, std::int64_t power,
                              std::array<char, decimal_capacity>& text) {
    char* end = std::copy(digits.begin(), digits.end(), text.begin());
    *end++ = 'e';
    end = std::to_chars(end, text.end() - 1, power).ptr;
    *end = '\0';
    return {text.data(), static_cast<std::size_t>(end - text.data())};
}

float beyond_or_below(std::int64_t leading) {
    return leading > 0 ? std::numeric_limits<float>::infinity() : 0.0F;
}

// The power of ten of the leading digit decides the far cases before any
// conversion, so `read` sees only texts near the float range.
template <class Read> float nearest_by(std::string_view digits, std::int64_t power, Read read) {
    if (digits.empty()) {
        return 0.0F;
    }
    const std::int64_t leading = power + static_cast<std::int64_t>(digits.size()) - 1;
    if (leading > std::numeric_limits<float>::max_exponent10 ||
        leading < std::numeric_limits<float>::min_exponent10 - 10) {
        return beyond_or_below(leading);
    }
    std::array<char, decimal_capacity> text{};
    return flush_subnormal(read(decimal_text(digits, power, text), leading));
}

// Seven digits and the powers of ten up to 10^10 are exact in a float, so one
// float multiplication or division of them rounds once, as the library
// does. The ratings of schedules and prompts take this road.
constexpr std::size_t short_digits = 7;
constexpr std::array<float, 11> float_powers_of_ten = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                                       1e6F, 1e7F, 1e8F, 1e9F, 1e10F};

bool short_float(std::string_view digits, std::int64_t power, float& value) {
    const auto most = static_cast<std::int64_t>(float_powers_of_ten.size()) - 1;
    if (digits.empty() || digits.size() > short_digits || power > most || power < -most) {
        return false;
    }
    std::uint32_t whole = 0;
    for (const char c : digits) {
        whole = whole * 10U + static_cast<std::uint32_t>(c - '0');
    }
    const float scale = float_powers_of_ten[static_cast<std::size_t>(power < 0 ? -power : power)];
    const auto exact = static_cast<float>(whole);
    value = power < 0 ? exact / scale : exact * scale;
    return true;
}

} // namespace

float nearest_float_by_strtof(std::string_view digits, std::int64_t power) {
    return nearest_by(digits, power, [](std::string_view text, std::int64_t /*leading*/) {
        // The text has no point, so the locale cannot change its reading; an
        // overflow comes back as HUGE_VALF, an infinity, so ERANGE adds nothing.
        return std::strtof(text.data(), nullptr);
    });
}

double nearest_double_by_strtod(std::string_view fixed) {
    std::array<char, fixed_capacity> text{};
    std::copy_n(fixed.begin(), std::min(fixed.size(), text.size() - 1), text.begin());
    // The C locale's point: the program never sets another locale.
    return std::strtod(text.data(), nullptr);
}

std::string_view scientific_by_snprintf(double value, int fraction_digits, scientific_buffer& out) {
    const int n = std::snprintf(out.data(), out.size(), "%.*e", fraction_digits, value);
    return {out.data(),
            static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(out.size()) - 1))};
}

#if defined(__cpp_lib_to_chars)

float nearest_float_by_from_chars(std::string_view digits, std::int64_t power) {
    return nearest_by(digits, power, [](std::string_view text, std::int64_t leading) {
        float value = 0.0F;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        return parsed.ec == std::errc::result_out_of_range ? beyond_or_below(leading) : value;
    });
}

double nearest_double_by_from_chars(std::string_view fixed) {
    double value = 0.0;
    std::from_chars(fixed.data(), fixed.data() + fixed.size(), value, std::chars_format::fixed);
    return value;
}

std::string_view scientific_by_to_chars(double value, int fraction_digits, scientific_buffer& out) {
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value,
                                      std::chars_format::scientific, fraction_digits);
    return {out.data(), static_cast<std::size_t>(result.ptr - out.data())};
}

#endif

// The build's road: the C++ library's where it has one.
float nearest_float(std::string_view digits, std::int64_t power) {
    if (float value = 0.0F; short_float(digits, power, value)) {
        return value;
    }
#if defined(__cpp_lib_to_chars)
    return nearest_float_by_from_chars(digits, power);
#else
    return nearest_float_by_strtof(digits, power);
#endif
}

double nearest_double(std::string_view fixed) {
#if defined(__cpp_lib_to_chars)
    return nearest_double_by_from_chars(fixed);
#else
    return nearest_double_by_strtod(fixed);
#endif
}

std::string_view scientific(double value, int fraction_digits, scientific_buffer& out) {
#if defined(__cpp_lib_to_chars)
    return scientific_by_to_chars(value, fraction_digits, out);
#else
    return scientific_by_snprintf(value, fraction_digits, out);
#endif
}

} // namespace motor460

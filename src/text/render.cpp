// The "%g" and "%u" renderings: a value's digits found exactly and rounded
// once, ties to even, as the C library rounds them.

#include "text/render.hpp"

#include "text/exact_numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace motor460 {

namespace {

// Drops trailing zeros of a fraction, then a point left bare.
char* trim_fraction(char* begin, char* end) {
    if (std::find(begin, end, '.') == end) {
        return end;
    }
    while (end[-1] == '0') {
        --end;
    }
    if (end[-1] == '.') {
        --end;
    }
    return end;
}

// Powers of ten, each exact in a double.
constexpr std::array<double, 23> powers_of_ten = [] {
    std::array<double, 23> p{};
    double v = 1.0;
    for (double& x : p) {
        x = v;
        v *= 10.0;
    }
    return p;
}();

// `whole`, the value rounded to `digits` digits with the leading one at
// power `e`, as the mantissa's digits and power.
void put_digits(std::uint64_t whole, int digits, int e, std::array<char, 32>& mantissa, int& count,
                int& power) {
    if (static_cast<double>(whole) >= powers_of_ten[static_cast<std::size_t>(digits)]) {
        whole /= 10; // the carry of 9.99... to 10.0
        ++e;
    }
    for (int i = digits - 1; i >= 0; --i) {
        mantissa[static_cast<std::size_t>(i)] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    count = digits;
    power = e;
}

// The digits of a value that a float holds, when they can be had exactly
// without the library: the value times 10^k (k from 0 to 12) then needs at
// most 24 + 28 significant bits, so the product is exact in a double and
// rounding it to a whole number, ties to even, rounds as the library does.
// The reports' figures all take this road.
bool exact_digits(double value, int digits, std::array<char, 32>& mantissa, int& count,
                  int& power) {
    if (digits > 9 || value > static_cast<double>(std::numeric_limits<float>::max()) ||
        static_cast<double>(static_cast<float>(value)) != value) {
        return false;
    }
    // The power of ten of the leading digit.
    int e = 0;
    if (value >= 1.0) {
        while (e + 1 < static_cast<int>(powers_of_ten.size()) &&
               value >= powers_of_ten[static_cast<std::size_t>(e) + 1]) {
            ++e;
        }
    } else {
        while (e > -12 && value * powers_of_ten[static_cast<std::size_t>(-e)] < 1.0) {
            --e;
        }
        // 10^-e times a float is exact for these e, so the test is too.
    }
    const int k = digits - 1 - e;
    if (k < 0 || k > 12) {
        return false;
    }
    const double scaled = value * powers_of_ten[static_cast<std::size_t>(k)];
    if (scaled < powers_of_ten[static_cast<std::size_t>(digits - 1)]) {
        return false; // below 10^-12 or so: left to the library
    }
    // Ties to even, as the library rounds an exact tie.
    auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 == 1)) {
        ++whole;
    }
    put_digits(whole, digits, e, mantissa, count, power);
    return true;
}

// Beyond its rounding error (2^-53 of it) a product or quotient is on the
// same side of a target as the exact value.
constexpr double rounding_margin = 0x1p-50;

// The sign of value x 10^j - target, exactly (|j| at most 22, target above
// zero): near the target a fused multiply-add rounds the exact difference
// once, which keeps its sign.
int compare_scaled(double value, int j, double target) {
    const double p = powers_of_ten[static_cast<std::size_t>(j < 0 ? -j : j)];
    const double scaled = j >= 0 ? value * p : value / p;
    if (std::abs(scaled - target) > target * rounding_margin) {
        return scaled > target ? 1 : -1;
    }
    const double d = j >= 0 ? std::fma(value, p, -target) : std::fma(-target, p, value);
    if (d > 0.0) {
        return 1;
    }
    return d < 0.0 ? -1 : 0;
}

// The digits of any double from 1e-21 to 1e22, rounded once and ties to even
// as the library rounds them, for up to 15 digits (so that the digits and a
// half beside them are exact in a double). The NEC figures take this road.
bool double_digits(double value, int digits, std::array<char, 32>& mantissa, int& count,
                   int& power) {
    constexpr int most = static_cast<int>(powers_of_ten.size()) - 1;
    if (digits > 15 || !(value > 1e-21 && value < powers_of_ten[most])) {
        return false;
    }
    int e = 0;
    if (value >= 1.0) {
        while (value >= powers_of_ten[static_cast<std::size_t>(e) + 1]) {
            ++e;
        }
    } else {
        while (compare_scaled(value, -e, 1.0) < 0) {
            --e;
        }
    }
    const int k = digits - 1 - e;
    if (k > most) {
        return false;
    }
    const double p = powers_of_ten[static_cast<std::size_t>(k < 0 ? -k : k)];
    auto whole = static_cast<std::uint64_t>(k >= 0 ? value * p : value / p);
    if (compare_scaled(value, k, static_cast<double>(whole)) < 0) {
        --whole; // the product was rounded up to a whole number
    }
    const int half = compare_scaled(value, k, static_cast<double>(whole) + 0.5);
    if (half > 0 || (half == 0 && whole % 2 == 1)) {
        ++whole;
    }
    put_digits(whole, digits, e, mantissa, count, power);
    return true;
}

// The g layout with the exponent written in at least `exponent_digits`.
std::string_view g_form(double value, int digits, int exponent_digits, render_buffer& out) {
    digits = std::clamp(digits, 1, 30);
    char* p = out.data();
    if (std::signbit(value)) {
        *p++ = '-';
        value = -value;
    }
    if (std::isnan(value) || std::isinf(value)) {
        const std::string_view word = std::isnan(value) ? "nan" : "inf";
        p = std::copy(word.begin(), word.end(), p);
        return {out.data(), static_cast<std::size_t>(p - out.data())};
    }
    if (value == 0.0) {
        *p++ = '0';
        return {out.data(), static_cast<std::size_t>(p - out.data())};
    }

    std::array<char, 32> mantissa{};
    int count = 0;
    int power = 0;
    if (!exact_digits(value, digits, mantissa, count, power) &&
        !double_digits(value, digits, mantissa, count, power)) {
        // Scientific form gives the correctly rounded digits and the power
        // of ten after any carry; the layout is then ours.
        scientific_buffer sci{};
        const std::string_view text = scientific(value, digits - 1, sci);
        const char* q = text.data();
        for (; *q != 'e'; ++q) {
            if (*q != '.') {
                mantissa[static_cast<std::size_t>(count++)] = *q;
            }
        }
        std::from_chars(q + (q[1] == '+' ? 2 : 1), text.data() + text.size(), power);
    }

    char* const start = p;
    if (power >= -4 && power <= digits - 1) {
        if (power >= 0) {
            p = std::copy_n(mantissa.data(), power + 1, p);
            *p++ = '.';
            p = std::copy(mantissa.data() + power + 1, mantissa.data() + count, p);
        } else {
            *p++ = '0';
            *p++ = '.';
            p = std::fill_n(p, -power - 1, '0');
            p = std::copy_n(mantissa.data(), count, p);
        }
        p = trim_fraction(start, p);
    } else {
        *p++ = mantissa[0];
        *p++ = '.';
        p = std::copy(mantissa.data() + 1, mantissa.data() + count, p);
        p = trim_fraction(start, p);
        *p++ = 'e';
        *p++ = power < 0 ? '-' : '+';
        const int magnitude = std::min(power < 0 ? -power : power, 999);
        if (exponent_digits >= 3 || magnitude >= 100) {
            *p++ = static_cast<char>('0' + magnitude / 100);
        }
        *p++ = static_cast<char>('0' + magnitude / 10 % 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
    }
    return {out.data(), static_cast<std::size_t>(p - out.data())};
}

} // namespace

std::string_view render_g(double value, int digits, render_buffer& out) {
    return g_form(value, digits, 3, out);
}

std::string_view render_c_g(double value, int digits, render_buffer& out) {
    return g_form(value, digits, 2, out);
}

std::string_view render_u(std::uint16_t value, render_buffer& out) {
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value);
    return {out.data(), static_cast<std::size_t>(result.ptr - out.data())};
}

namespace {

// The value in `out` in the fewest digits, `least` or more, whose text
// differs from the limit's in as many: rendering rounds once, so the
// texts rise with the values, and differing ones show the value the lower.
// Seventeen digits part any two doubles.
std::string_view below_form(double value, double limit, int least, int exponent_digits,
                            render_buffer& out, int& digits) {
    constexpr int round_trip = 17;
    digits = least;
    std::string_view shown = g_form(value, digits, exponent_digits, out);
    if (!(value < limit)) {
        return shown;
    }
    // Below by more than a unit of the limit's last digit (twice over, for
    // the test's own rounding): the texts differ unseen.
    double unit = 2.0;
    for (int i = 1; i < least; ++i) {
        unit /= 10.0;
    }
    if (value < limit - limit * unit) {
        return shown;
    }
    render_buffer bound{};
    while (digits < round_trip && shown == g_form(limit, digits, exponent_digits, bound)) {
        shown = g_form(value, ++digits, exponent_digits, out);
    }
    return shown;
}

} // namespace

int digits_below(double value, double limit, int least) {
    render_buffer room{};
    int digits = least;
    below_form(value, limit, least, 3, room, digits);
    return digits;
}

std::string_view render_c_g_below(double value, double limit, int least, render_buffer& out) {
    int digits = least;
    return below_form(value, limit, least, 2, out, digits);
}

} // namespace motor460

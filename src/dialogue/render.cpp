/*
 * Renders numbers as text into the caller's buffer and returns a view of the part written, so the
 * text lasts only until that buffer is reused or gone. A floating value has its sign and special
 * cases settled first, then its digits are taken from std::to_chars and laid out in fixed or
 * exponent form.
 */
#include "dialogue/render.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace motor460 {

namespace {

// Drops trailing zeros of a fraction, then a point left bare.
char* trim_fraction(char* begin, char* end) {
    if (std::find(begin, end, '.') == end) {
        return end;
    }
    // The point stops this loop, so "1500." keeps its zeros and loses only the point, while
    // "1.500" becomes "1.5".
    while (end[-1] == '0') {
        --end;
    }
    if (end[-1] == '.') {
        --end;
    }
    return end;
}

} // namespace

std::string_view render_g(double value, int digits, render_buffer& out) {
    digits = std::clamp(digits, 1, 30);
    char* p = out.data();
    // signbit also sees the sign of a negative zero, which therefore comes out as "-0".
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

    // Scientific form gives the correctly rounded digits and the power of
    // ten after any carry; the layout is then ours.
    std::array<char, 64> sci{};
    // The precision counts places after the point, hence one less than the digits. With 3 digits
    // 9.996 gives 1.00e+01, so the layout below is chosen by the rounded value's power, 1, not 0.
    const auto result = std::to_chars(sci.data(), sci.data() + sci.size(), value,
                                      std::chars_format::scientific, digits - 1);
    std::array<char, 32> mantissa{};
    int count = 0;
    const char* q = sci.data();
    for (; *q != 'e'; ++q) {
        if (*q != '.') {
            mantissa[static_cast<std::size_t>(count++)] = *q;
        }
    }
    int power = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(q + (q[1] == '+' ? 2 : 1), result.ptr, power);

    char* const start = p;
    // With 6 digits, 123456 has power 5 and stays fixed; 1234567 has power 6 and becomes
    // 1.23457e+006.
    if (power >= -4 && power <= digits - 1) {
        if (power >= 0) {
            p = std::copy_n(mantissa.data(), power + 1, p);
            *p++ = '.';
            p = std::copy(mantissa.data() + power + 1, mantissa.data() + count, p);
        } else {
            *p++ = '0';
            *p++ = '.';
            // For 0.00125 the power is -3, so two zeros go between the point and the digits.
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
        *p++ = static_cast<char>('0' + magnitude / 100);
        *p++ = static_cast<char>('0' + magnitude / 10 % 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
    }
    return {out.data(), static_cast<std::size_t>(p - out.data())};
}

std::string_view render_u(std::uint16_t value, render_buffer& out) {
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value);
    return {out.data(), static_cast<std::size_t>(result.ptr - out.data())};
}

} // namespace motor460

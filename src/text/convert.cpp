// The "%f" and "%u" conversions: one scan for keystrokes and texts alike.

#include "text/convert.hpp"

#include "text/checked.hpp"
#include "text/exact_numbers.hpp"

#include <algorithm>
#include <array>

namespace motor460 {

namespace {

bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// The returned key has already been taken, so the caller must use it or put it back.
template <class Keys> int skip_space(Keys& keys) {
    int c = keys.take();
    while (is_space(c)) {
        c = keys.take();
    }
    return c;
}

// Far beyond any power of ten a float can show, yet far from the int64 limits,
// so no count of typed digits can overflow the arithmetic below.
constexpr std::int64_t power_cap = 1'000'000'000'000;

std::int64_t capped(std::int64_t value) {
    return std::clamp(value, -power_cap, power_cap);
}

constexpr std::size_t kept_digits = 18;

// One conversion for keystrokes and texts alike.
template <class Keys> scan_result scan_float(Keys& keys, float& target) {
    int c = skip_space(keys);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = keys.take();
    }

    std::array<char, kept_digits> digits{};
    std::size_t count = 0;
    std::int64_t power = 0;
    bool any_digit = false;
    bool point = false;
    // The kept digits form a whole number scaled by 10^power. "12.5" gives 125 and -1, "0.05"
    // gives 5 and -2. Once 18 digits are held, further ones before the point only raise the power
    // and those after it change nothing.
    for (;; c = keys.take()) {
        if (is_digit(c)) {
            any_digit = true;
            if (count == 0 && c == '0') {
                // A leading zero only places the point.
                power = capped(power - (point ? 1 : 0));
            } else if (count < kept_digits) {
                digits.at(count++) = static_cast<char>(c);
                power = capped(power - (point ? 1 : 0));
            } else {
                power = capped(power + (point ? 0 : 1));
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // A second point ends the number, so "1.2.3" reads as 1.2 and leaves ".3" unread after
            // that point is put back.
            break;
        }
    }
    // Only the last key is put back; a sign or point before it stays taken.
    if (!any_digit) {
        keys.put_back(c);
        return c == key_ended ? scan_result::ended : scan_result::no_number;
    }

    if (c == 'e' || c == 'E') {
        c = keys.take();
        bool exponent_negative = false;
        if (c == '+' || c == '-') {
            exponent_negative = c == '-';
            c = keys.take();
        }
        std::int64_t exponent = 0;
        for (; is_digit(c); c = keys.take()) {
            // Capping at each step keeps the product below about 10^13, however many exponent
            // digits are typed. An exponent without digits counts as 0, so "5e" is 5.
            exponent = capped(exponent * 10 + (c - '0'));
        }
        power = capped(power + (exponent_negative ? -exponent : exponent));
    }
    keys.put_back(c);

    // Input of zeros alone arrives with no kept digits.
    const float magnitude = nearest_float({digits.data(), count}, power);
    target = negative ? -magnitude : magnitude;
    return scan_result::stored;
}

} // namespace

scan_result convert_float(key_source& keys, float& target) {
    return scan_float(keys, target);
}

scan_result convert_float(text_keys& keys, float& target) {
    return scan_float(keys, target);
}

scan_result convert_whole(key_source& keys, std::uint16_t& target, std::int64_t& typed) {
    int c = skip_space(keys);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = keys.take();
    }
    if (!is_digit(c)) {
        keys.put_back(c);
        return c == key_ended ? scan_result::ended : scan_result::no_number;
    }

    constexpr std::int64_t most = 4294967295;
    std::int64_t value = 0;
    bool saturated = false;
    for (; is_digit(c); c = keys.take()) {
        value = value * 10 + (c - '0');
        // The value was at most 4294967295 before this digit, so multiplying by ten cannot
        // overflow an int64.
        if (value > most) {
            // The digit that made it too large is taken; the rest stay unread.
            saturated = true;
            break;
        }
    }
    if (saturated) {
        // 4294967296 is typed as 2147483647 and stored as 65535; its negative is typed as
        // -2147483648 and stored as 0.
        typed = negative ? std::int64_t{-2147483648} : std::int64_t{2147483647};
    } else {
        keys.put_back(c);
        typed = negative ? -value : value;
    }
    // The target gets only the low 16 bits, so 70000 is stored as 4464 and -1 as 65535, while
    // typed still tells the caller the number before wrapping.
    target = low16(typed);
    return scan_result::stored;
}

} // namespace motor460

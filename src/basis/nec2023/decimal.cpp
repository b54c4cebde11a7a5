// Decimals read from text and written back as text, exact.

#include "basis/nec2023/decimal.hpp"

#include "text/field_text.hpp"

#include <charconv>
#include <cstddef>
#include <limits>

namespace motor460::nec2023 {

namespace {

// Counted after parse_decimal strips leading and trailing zeros. Six digits on each side keep
// units below 10^12, so the digit loop there cannot overflow 64 bits.
constexpr std::size_t most_whole_digits = 6;
constexpr std::size_t most_fraction_digits = 6;

constexpr bool is_space(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

parsed_decimal parse_decimal(std::string_view text) {
    text = trimmed(text);
    const std::size_t point = text.find('.');
    // With no point, find gives npos and this takes the whole text, leaving the fraction empty.
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) {
        return {};
    }
    // Cut at the first point, "1.2.3" leaves "2.3" as its fraction, so a second point is refused
    // here along with signs and letters.
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (!ascii_digit(c)) {
                return {};
            }
        }
    }
    // Zeros that carry no value go before the sizes are checked: "007.50" becomes 7 and 5, stored
    // as units 75 at scale 1, and "0.0" becomes 0 at scale 0.
    while (!whole.empty() && whole.front() == '0') {
        whole.remove_prefix(1);
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    if (whole.size() > most_whole_digits || fraction.size() > most_fraction_digits) {
        return {parse_status::out_of_range, {}};
    }
    decimal value{0, static_cast<std::uint8_t>(fraction.size())};
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            value.units = value.units * 10U + static_cast<std::uint64_t>(c - '0');
        }
    }
    return {parse_status::ok, value};
}

// Every figure's digits, a leading zero and the point fit the room: no text
// is left empty.
static_assert(std::numeric_limits<std::uint64_t>::digits10 + 1 + 1 + 1 < short_text{}.chars.size());

short_text decimal_text(const decimal& value) {
    short_text text;
    // 10^20 does not fit 64 bits, so a larger scale has no exact divisor and gives an empty text.
    if (value.scale > most_decimals) {
        return text;
    }
    const std::uint64_t divisor = power_of_ten(value.scale);
    std::uint64_t fraction = value.units % divisor;
    std::uint8_t decimals = value.scale;
    // Trailing zeros are dropped: 1250 at scale 2 splits into 12 and 50, and is written "12.5".
    while (decimals > 0 && fraction % 10U == 0) {
        fraction /= 10U;
        --decimals;
    }
    // A text beyond the room is left empty, never cut.
    char* const begin = text.chars.data();
    char* const end = begin + text.chars.size() - 1;
    char* p = std::to_chars(begin, end, value.units / divisor).ptr;
    if (decimals > 0) {
        if (p + 1 + decimals > end) {
            return text;
        }
        *p++ = '.';
        // Filled from the last digit back, which also writes the zeros after the point: 1005 at
        // scale 3 leaves 5 over three places, "1.005".
        for (std::uint8_t i = decimals; i > 0; --i) {
            p[i - 1] = static_cast<char>('0' + fraction % 10U);
            fraction /= 10U;
        }
        p += decimals;
    }
    text.length = static_cast<std::uint8_t>(p - begin);
    return text;
}

} // namespace motor460::nec2023

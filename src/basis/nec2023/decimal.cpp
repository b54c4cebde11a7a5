#include "basis/nec2023/decimal.hpp"

#include <cstddef>
#include <cstdio>

namespace motor460::nec2023 {

namespace {

constexpr std::size_t most_whole_digits = 6;
constexpr std::size_t most_fraction_digits = 6;

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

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
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) {
        return {};
    }
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (!is_digit(c)) {
                return {};
            }
        }
    }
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

short_text decimal_text(const decimal& value) {
    short_text text;
    if (value.scale > most_decimals) {
        return text;
    }
    const std::uint64_t divisor = power_of_ten(value.scale);
    std::uint64_t fraction = value.units % divisor;
    std::uint8_t decimals = value.scale;
    while (decimals > 0 && fraction % 10U == 0) {
        fraction /= 10U;
        --decimals;
    }
    const auto whole = static_cast<unsigned long long>(value.units / divisor);
    const int written =
        decimals == 0
            ? std::snprintf(text.chars.data(), text.chars.size(), "%llu", whole)
            : std::snprintf(text.chars.data(), text.chars.size(), "%llu.%0*llu", whole,
                            static_cast<int>(decimals), static_cast<unsigned long long>(fraction));
    if (written > 0 && static_cast<std::size_t>(written) < text.chars.size()) {
        text.length = static_cast<std::uint8_t>(written);
    }
    return text;
}

} // namespace motor460::nec2023

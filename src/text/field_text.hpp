#pragma once

// A field's text as the schedule and the options compare it: without the
// blanks around it, and without regard to case.

#include <string_view>

namespace motor460 {

// A field without the blanks and tabs around it: how the schedule reads
// names, numbers and units alike.
constexpr std::string_view trim_blanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// ASCII only, whatever the locale: names and units match without regard to
// case.
constexpr char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII digits alone, whatever the locale.
constexpr bool ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

// Option words and codes: "NEC2023" is "nec2023", "RMC" is "rmc".
constexpr bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::string_view::size_type i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace motor460

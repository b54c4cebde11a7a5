#pragma once

// The words a condition's value is written in, matched in any case and with
// spaces, dashes and points left out, as engineers write them: "THWN-2" is
// "thwn 2" and "thwn2". Within a number they stay: "7.5", "7 5" and "-75"
// are not 75.

#include "text/field_text.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace motor460::nec2023 {

// A row's words besides its name, as many as the row with the most has;
// the rest are empty. Filled whole by the constructor: GCC 12 does not take
// the elements a row's braces leave out as constants.
class other_words {
public:
    constexpr other_words(std::string_view first = {}, std::string_view second = {},
                          std::string_view third = {})
        : words_{first, second, third} {}
    [[nodiscard]] constexpr auto begin() const { return words_.begin(); }
    [[nodiscard]] constexpr auto end() const { return words_.end(); }

private:
    std::array<std::string_view, 3> words_;
};

// The characters of a word that count, one at a time, in lower case.
class spelled_word {
public:
    constexpr explicit spelled_word(std::string_view text) : text_(text) {}

    // The next one as an unsigned char, or -1 after the last.
    constexpr int next() {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            const bool digit_follows = at_ < text_.size() && is_digit(text_[at_]);
            // A sign or a point before the first digit is the number's too.
            const bool in_number = digit_follows && (is_digit(last_) || (last_ < 0 && c != ' '));
            if (!is_mark(c) || in_number) {
                last_ = static_cast<unsigned char>(ascii_lower(c));
                return last_;
            }
        }
        return -1;
    }

private:
    static constexpr bool is_mark(char c) { return c == ' ' || c == '-' || c == '.'; }
    static constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t at_ = 0;
    int last_ = -1;
};

constexpr bool same_spelling(std::string_view a, std::string_view b) {
    spelled_word x(a);
    spelled_word y(b);
    for (;;) {
        const int c = x.next();
        if (c != y.next()) {
            return false;
        }
        if (c < 0) {
            return true;
        }
    }
}

// The row's name or one of its other words.
template <typename Row> constexpr bool row_takes(const Row& row, std::string_view value) {
    if (same_spelling(value, row.name)) {
        return true;
    }
    for (const std::string_view word : row.words) {
        if (!word.empty() && same_spelling(value, word)) {
            return true;
        }
    }
    return false;
}

// No word of one row is spelled as a word of another, so that a value
// names one row alone.
template <typename Rows> constexpr bool words_apart(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (i == j) {
                continue;
            }
            if (row_takes(rows[j], rows[i].name)) {
                return false;
            }
            for (const std::string_view word : rows[i].words) {
                if (!word.empty() && row_takes(rows[j], word)) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace motor460::nec2023

// Headings split into name and unit, matched to a column's headings, and
// the look-alikes of a column's.

#include "schedule/headings.hpp"

#include "text/field_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace motor460 {

namespace {

constexpr std::string_view degree_sign = "\u00b0";
constexpr std::string_view ordinal_sign = "\u00ba"; // often typed for the degree sign

bool separator(char c) {
    return c == ' ' || c == '\t' || c == '_' || c == '-';
}

bool letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The name as names compare: lower case, each run of separators one '_'.
std::string folded(std::string_view text) {
    text = trim_blanks(text);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (separator(c)) {
            if (!out.empty() && out.back() != '_') {
                out += '_';
            }
        } else {
            out += ascii_lower(c);
        }
    }
    while (!out.empty() && out.back() == '_') {
        out.pop_back();
    }
    return out;
}

// A heading's words, lower case: "Amb. temp" is "amb" and "temp".
std::vector<std::string> words_of(std::string_view heading) {
    std::vector<std::string> words(1);
    for (const char c : heading) {
        if (letter_or_digit(c)) {
            words.back() += ascii_lower(c);
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

// Edits (one letter in, out, changed or two swapped) from a to b, counted
// up to `most` + 1.
std::size_t edits(std::string_view a, std::string_view b, std::size_t most) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    if ((n > m ? n - m : m - n) > most) {
        return most + 1;
    }
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= m; ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[n][m];
}

// How far a heading's word may be from a hint: short words must be the
// hint itself, or "pf" would be "ft".
std::size_t allowed_edits(std::string_view hint) {
    constexpr std::size_t one_edit = 5;
    constexpr std::size_t two_edits = 9;
    return hint.size() >= two_edits ? 2 : hint.size() >= one_edit ? 1 : 0;
}

} // namespace

std::string unit_form(std::string_view unit) {
    std::string out;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        const std::string_view rest = unit.substr(i);
        if (rest.starts_with(degree_sign) || rest.starts_with(ordinal_sign)) {
            ++i;
            continue;
        }
        if (unit[i] != ' ' && unit[i] != '\t') {
            out += ascii_lower(unit[i]);
        }
    }
    for (const std::string_view word : {std::string_view("degrees"), std::string_view("deg")}) {
        if (out.size() > word.size() && out.starts_with(word)) {
            out.erase(0, word.size());
            break;
        }
    }
    return out;
}

heading_parts split_heading(std::string_view heading) {
    heading = trim_blanks(heading);
    for (const auto& [open, close] :
         std::array<std::pair<char, char>, 2>{{{'(', ')'}, {'[', ']'}}}) {
        if (heading.size() > 2 && heading.back() == close) {
            const std::size_t at = heading.rfind(open);
            if (at != std::string_view::npos && at > 0) {
                return {trim_blanks(heading.substr(0, at)),
                        unit_form(heading.substr(at + 1, heading.size() - at - 2))};
            }
        }
    }
    if (const std::size_t comma = heading.rfind(',');
        comma != std::string_view::npos && comma > 0) {
        return {trim_blanks(heading.substr(0, comma)), unit_form(heading.substr(comma + 1))};
    }
    return {heading, {}};
}

bool names_column(std::string_view field, std::string_view name) {
    return folded(field) == folded(name);
}

std::optional<heading_match> heading_names(std::string_view heading, const input_column& column,
                                           std::string_view chosen) {
    if (!chosen.empty()) {
        // The user's own name is taken as it stands, units and all.
        if (names_column(heading, chosen)) {
            return heading_match{false, {}};
        }
        return std::nullopt;
    }
    const auto named = [&](std::string_view name) {
        if (names_column(name, column.name)) {
            return std::optional(true);
        }
        const bool other = std::any_of(column.also.begin(), column.also.end(),
                                       [&](std::string_view n) { return names_column(name, n); });
        return other ? std::optional(false) : std::nullopt;
    };
    if (const std::optional<bool> whole = named(heading)) {
        return heading_match{*whole, {}};
    }
    heading_parts parts = split_heading(heading);
    if (parts.unit.empty() || parts.name.size() == trim_blanks(heading).size()) {
        return std::nullopt;
    }
    const std::optional<bool> by_name = named(parts.name);
    if (!by_name ||
        std::find(column.units.begin(), column.units.end(), parts.unit) == column.units.end()) {
        // A unit that is part of the name: "Load (kVA)" is "load kva".
        std::string joined(parts.name);
        joined += ' ';
        joined += parts.unit;
        if (named(joined)) {
            return heading_match{false, {}};
        }
        return std::nullopt;
    }
    // A heading with a unit is another heading than the column's own name.
    return heading_match{false, std::move(parts.unit)};
}

bool looks_like(std::string_view heading, const input_column& column) {
    const std::vector<std::string> words = words_of(heading);
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return std::any_of(column.hints.begin(), column.hints.end(), [&](std::string_view hint) {
            const std::size_t most = allowed_edits(hint);
            return word == hint || (most > 0 && word.size() >= hint.size() - most &&
                                    edits(word, hint, most) <= most);
        });
    });
}

} // namespace motor460

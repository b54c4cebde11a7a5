#pragma once

// Reading the figures out of a --explain working by its lines' bracketed
// tags, so that the wording between the figures can change.

#include "basis/basis.hpp"
#include "explain/mode.hpp"
#include "schedule/memory_streams.hpp"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace motor460_test {

// As the reports render a figure: three significant digits.
inline std::string three_digits(double value) {
    std::array<char, 32> text{};
    static_cast<void>(std::snprintf(text.data(), text.size(), "%.3g", value));
    return text.data();
}

// The source a line names at its end, or nothing.
inline std::string_view tag_of(std::string_view line) {
    const std::size_t open = line.rfind(" [");
    if (open == std::string_view::npos || !line.ends_with(']')) {
        return {};
    }
    return line.substr(open + 2, line.size() - open - 3);
}

// The word just before the last `unit` of `line`.
inline std::string word_before(std::string_view line, std::string_view unit) {
    const std::size_t end = line.rfind(unit);
    const std::size_t start = line.rfind(' ', end - 1) + 1;
    return std::string(line.substr(start, end - start));
}

// The text after the last `from` up to the next `to`.
inline std::string text_between(std::string_view line, std::string_view from, std::string_view to) {
    const std::size_t start = line.rfind(from) + from.size();
    return std::string(line.substr(start, line.find(to, start) - start));
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Everything after the line `heading`.
inline std::string after_line(const std::string& text, const std::string& heading) {
    const std::size_t at = text.find(heading + "\n");
    return at == std::string::npos ? std::string() : text.substr(at + heading.size() + 1);
}

// Each circuit's part of a working, minimum first, up to the results' line
// tagged `results_tag`: every line of a part goes to `read(part, line, tag)`;
// the step-up line's rating, its last before " hp", goes to `future_hp`.
template <typename Part, typename Read>
std::vector<Part> read_parts(const std::string& text, std::string_view results_tag,
                             std::string& future_hp, Read read) {
    std::vector<Part> parts;
    for (const std::string& line : lines_of(text)) {
        const std::string_view tag = tag_of(line);
        if (tag == results_tag) {
            break;
        }
        if (tag == "motor") {
            parts.emplace_back();
        } else if (tag == "step-up rule") {
            future_hp = word_before(line, " hp");
        } else if (!parts.empty()) {
            read(parts.back(), line, tag);
        }
    }
    return parts;
}

struct explain_run {
    int status;
    std::string out;
    std::string err;
};

inline explain_run explain(std::string_view hp, std::string_view feet,
                           motor460::sizing_basis& basis) {
    motor460::memory_output out;
    motor460::memory_output err;
    const int status = motor460::run_explain(hp, feet, basis, out, err);
    return {status, out.text(), err.text()};
}

} // namespace motor460_test

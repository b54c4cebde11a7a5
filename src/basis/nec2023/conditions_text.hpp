#pragma once

// The NEC basis' conditions in words, held by value, and the most room they
// can take.

#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <algorithm>

#include <array>
#include <cstddef>
#include <string_view>

namespace motor460::nec2023 {

// Words held by value, so that a session allocates nothing; a part beyond
// the room is cut.
template <std::size_t N> struct held_words {
    std::array<char, N> chars{};
    std::size_t length = 0;
    [[nodiscard]] std::string_view view() const { return {chars.data(), length}; }
    void append(std::string_view part) {
        for (const char c : part) {
            if (length == chars.size()) {
                return;
            }
            chars.at(length++) = c;
        }
    }
};

// "copper THHN/THWN-2 at 30C, 75C terminals, rigid conduit, pf 0.85, drop
// under 3%, inverse time breaker, dual element fuses".
using conditions_words = held_words<256>;

// After the fuses, for a Design B premium efficiency motor alone.
inline constexpr std::string_view premium_design_words = ", Design B premium efficiency motor";

// The most characters the words can have: the longest row of each table,
// and of each number the longest rendering ("%.6g": a sign, six digits, a
// point and "e-308"); held_words is never cut.
constexpr std::size_t longest_conditions() {
    constexpr std::size_t number = 1 + 6 + 1 + 5;
    const auto longest = [](const auto& rows, auto field) {
        std::size_t most = 0;
        for (const auto& row : rows) {
            most = std::max(most, field(row).size());
        }
        return most;
    };
    return longest(metals, [](const metal_row& r) { return r.report_name; }) + 1 +
           longest(insulations, [](const insulation_row& r) { return r.label; }) + 4 + number +
           longest(scale_letters, [](std::string_view l) { return l; }) + 2 +
           longest(terminal_columns, [](const terminal_column& r) { return r.menu; }) + 12 +
           longest(conduit_kinds, [](const conduit_kind_row& r) { return r.report_name; }) + 5 +
           number + 13 + number + 3 +
           longest(breaker_types, [](const breaker_row& r) { return r.kind; }) + 10 +
           longest(fuse_types, [](const fuse_row& r) { return r.text; }) +
           std::string_view(premium_design_words).size();
}
static_assert(longest_conditions() <= conditions_words{}.chars.size());

// The menu's basis line and the schedule's basis column both name the
// conditions in these words. Only for options_valid options.
conditions_words conditions_text(const options& opts);

} // namespace motor460::nec2023

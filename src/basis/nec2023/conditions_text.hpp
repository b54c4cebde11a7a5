#pragma once

#include "basis/nec2023/nec.hpp"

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

// The menu's basis line and the schedule's basis column both name the
// conditions in these words. Only for options_valid options.
conditions_words conditions_text(const options& opts);

} // namespace motor460::nec2023

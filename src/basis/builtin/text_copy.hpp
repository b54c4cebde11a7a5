#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace motor460 {

// Copies a table text, whole, with its terminator. Every table text is checked
// at compile time to fit the buffer it goes to.
template <std::size_t N> void copy_text(std::array<char, N>& buffer, std::string_view text) {
    const auto end = std::copy(text.begin(), text.end(), buffer.begin());
    *end = '\0';
}

} // namespace motor460

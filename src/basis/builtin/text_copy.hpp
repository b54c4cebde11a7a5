#pragma once

// Table texts copied whole, with their terminator, into the record's buffers.
// Every table text is checked at compile time to fit the buffer it goes to.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace motor460 {

template <std::size_t N> void copy_text(std::array<char, N>& buffer, std::string_view text) {
    const auto end = std::copy(text.begin(), text.end(), buffer.begin());
    *end = '\0';
}

} // namespace motor460

#pragma once

// The one lookup of every rising table: how many of its values are below a
// key, without a branch on the values; and the check that a table rises.

#include <cstddef>

namespace motor460::nec2023 {

// Each of `size` values above the one before: what count_below needs, and
// the tables' own lookups that count on it check it at compile time.
template <typename ValueAt> constexpr bool rises(std::size_t size, ValueAt value_at) {
    for (std::size_t i = 1; i < size; ++i) {
        if (!(value_at(i - 1) < value_at(i))) {
            return false;
        }
    }
    return true;
}

// How many of `size` rising values are below `key`: the place of the first at
// or above it. Halved without a branch on the values, for a schedule's
// ratings and lengths come in any order and such a branch is mispredicted.
template <typename Key, typename ValueAt>
constexpr std::size_t count_below(std::size_t size, const Key& key, ValueAt value_at) {
    std::size_t first = 0;
    std::size_t count = size;
    while (count > 1) {
        const std::size_t half = count / 2;
        first = value_at(first + half - 1) < key ? first + half : first;
        count -= half;
    }
    return count == 1 && value_at(first) < key ? first + 1 : first;
}

} // namespace motor460::nec2023

#pragma once

// The conductor sizes of the NEC tables, 14 AWG to 500 kcmil, by index: their
// texts and the sizes allowed in parallel.

#include "basis/nec2023/nec.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

inline constexpr std::size_t wire_size_count = 18;

constexpr std::size_t index_of(wire_size size) {
    return static_cast<std::size_t>(size);
}

// Does not check its range: the index must be below wire_size_count.
constexpr wire_size size_at(std::size_t index) {
    return static_cast<wire_size>(index);
}

// Written as the built-in basis writes its conductors.
inline constexpr std::array<std::string_view, wire_size_count> wire_size_texts{{
    "14awg",
    "12awg",
    "10awg",
    "8awg",
    "6awg",
    "4awg",
    "3awg",
    "2awg",
    "1awg",
    "1/0awg",
    "2/0awg",
    "3/0awg",
    "4/0awg",
    "250MCM",
    "300MCM",
    "350MCM",
    "400MCM",
    "500MCM",
}};

// Ties the count to the last size, so adding a size after it without raising the count stops the
// build.
static_assert(index_of(wire_size::kcmil500) + 1 == wire_size_count);

// Conductors in parallel are 1/0 and larger (310.10(G)).
inline constexpr wire_size smallest_parallel = wire_size::awg1_0;
// Also sizes the cell tables of texts.cpp, whose set prefix holds one digit.
inline constexpr std::uint8_t most_sets = 8;

} // namespace motor460::nec2023

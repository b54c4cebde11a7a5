// The halving that finds a table's row and a run's stair: every place in
// rising values with repeats, against the count of those below.
#include "basis/nec2023/count_below.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using motor460::nec2023::count_below;

TEST(Nec2023CountBelow, PlaceOfTheFirstAtOrAbove) {
    constexpr std::array<int, 4> values{1, 3, 3, 5};
    const auto at = [&](std::size_t i) { return values[i]; };
    struct place {
        int key;
        std::size_t below;
    };
    for (const place p : {place{0, 0}, place{1, 0}, place{2, 1}, place{3, 1}, place{4, 3},
                          place{5, 3}, place{6, 4}}) {
        EXPECT_EQ(count_below(values.size(), p.key, at), p.below) << p.key;
    }
    EXPECT_EQ(count_below(0, 7, at), 0U);
    EXPECT_EQ(count_below(1, 2, at), 1U);
    EXPECT_EQ(count_below(1, 1, at), 0U);
}

TEST(Nec2023CountBelow, EverySizeAndKey) {
    // 0, 0, 1, 1, 2, 2, ... : every size up to 17, every key either side.
    for (std::size_t size = 0; size <= 17; ++size) {
        for (std::size_t key = 0; key <= size / 2 + 1; ++key) {
            const std::size_t below = std::min(size, 2 * key);
            EXPECT_EQ(count_below(size, key, [](std::size_t i) { return i / 2; }), below)
                << size << ' ' << key;
        }
    }
}

} // namespace

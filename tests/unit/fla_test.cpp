// The built-in full-load current: the tabulated ratings, the bands' factors,
// the ratings between 9 and 10 hp, and the key's 16 bits.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "stop_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using motor460::circuit;
using motor460::fla_calc;

// The banded current: rating times factor in double, one
// rounding to 32 bits at the store.
float banded(float hp, double factor) {
    // With the factor left in double, 29.9 hp ends on a different float than with 1.36F.
    return static_cast<float>(static_cast<double>(hp) * factor);
}

float fla_of(float hp) {
    circuit c;
    c.motor_hp = hp;
    fla_calc(c);
    return c.motor_fla;
}

struct tabulated {
    int hp;
    float amperes;
};

const tabulated fla_rows[] = {
    {10, 14.0F}, {15, 21.0F}, {20, 27.0F}, {25, 34.0F},   {30, 40.0F},   {40, 52.0F},
    {50, 65.0F}, {60, 77.0F}, {75, 96.0F}, {100, 124.0F}, {125, 156.0F},
};

TEST(FullLoadCurrent, TabulatedRatingsHoldUpToTheNextWholeHorsepower) {
    for (const tabulated& row : fla_rows) {
        const auto hp = static_cast<float>(row.hp);
        SCOPED_TRACE(row.hp);
        EXPECT_EQ(fla_of(hp), row.amperes);
        EXPECT_EQ(fla_of(hp + 0.5F), row.amperes);
        // The largest float below the next whole rating, just under 11 for 10 hp, still belongs to
        // the row.
        EXPECT_EQ(fla_of(std::nextafter(hp + 1.0F, 0.0F)), row.amperes);
    }
    EXPECT_EQ(fla_of(10.99F), 14.0F);
    EXPECT_EQ(fla_of(15.5F), 21.0F);
}

struct band_case {
    float hp;
    float amperes;
};

// The factor 1.7 has no lower limit at zero: -2 hp is expected to give -3.4 A.
const band_case band_cases[] = {
    {0.0F, 0.0F},
    {0.5F, banded(0.5F, 1.7)},
    {3.0F, banded(3.0F, 1.7)}, // band 1 closes at 3
    {std::nextafter(3.0F, 4.0F), banded(std::nextafter(3.0F, 4.0F), 1.52)},
    {3.5F, banded(3.5F, 1.52)},
    {9.0F, banded(9.0F, 1.52)}, // band 2 closes at 9
    {11.0F, banded(11.0F, 1.36)},
    {16.0F, banded(16.0F, 1.36)},
    {29.9F, banded(29.9F, 1.36)},
    {31.0F, banded(31.0F, 1.29)}, // below the 40 A of 30 hp
    {59.5F, banded(59.5F, 1.29)},
    {61.0F, banded(61.0F, 1.26)},
    {76.0F, banded(76.0F, 1.26)},
    {124.9F, banded(124.9F, 1.26)},
    {126.0F, banded(126.0F, 1.2)}, // below the 156 A of 125 hp
    {500.0F, banded(500.0F, 1.2)},
    {600.0F, banded(600.0F, 1.2)},
    {-2.0F, banded(-2.0F, 1.7)},
    {-0.5F, banded(-0.5F, 1.7)}, // key 0, not tabulated
};

TEST(FullLoadCurrent, OtherRatingsTakeTheFactorOfTheirBand) {
    for (const band_case& k : band_cases) {
        SCOPED_TRACE(k.hp);
        EXPECT_EQ(fla_of(k.hp), k.amperes);
    }
}

TEST(FullLoadCurrent, StoredProductsAreRoundedOnceFromDouble) {
    // Worked by hand; a product formed in float rounds differently.
    EXPECT_FLOAT_EQ(fla_of(3.0F), 5.1F);
    EXPECT_NEAR(fla_of(29.9F), 40.664, 1e-5);
    EXPECT_NE(fla_of(29.9F), 29.9F * 1.36F);
    EXPECT_FLOAT_EQ(fla_of(126.0F), 151.2F);
    EXPECT_EQ(fla_of(500.0F), 600.0F);
    EXPECT_EQ(fla_of(600.0F), 720.0F);
}

// 9 hp itself is still banded, 9 times 1.52 or 13.68 A; the next float above it already takes 14
// A.
TEST(FullLoadCurrent, RatingsBetweenNineAndTenTakeTheCurrentOfTenHorsepower) {
    EXPECT_EQ(fla_of(std::nextafter(9.0F, 10.0F)), 14.0F);
    EXPECT_EQ(fla_of(9.5F), 14.0F);
    EXPECT_EQ(fla_of(std::nextafter(10.0F, 9.0F)), 14.0F);
}

// The key is taken modulo 65536: 65546 - 65536 and -65526 + 65536 are both 10.
TEST(FullLoadCurrent, KeyKeepsSixteenBits) {
    EXPECT_EQ(fla_of(-65526.0F), 14.0F); // wraps to 10
    EXPECT_EQ(fla_of(65546.0F), 14.0F);
}

// 1e19 is over 2 to the 63rd, about 9.22e18, so its whole part fits no signed 64-bit integer.
TEST(FullLoadCurrent, RatingBeyondSixtyFourBitsIsAFloatingPointError) {
    circuit c;
    c.motor_hp = -1e19F;
    EXPECT_TRUE(motor460::testing::fp_error([&] { fla_calc(c); }));
}

} // namespace

// The built-in chain's conductor steps: the ampacity bounds, the voltage drop
// row by row and the designation, against the catalogue restated here.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "stop_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

using motor460::circuit;
using motor460::testing::error_stop;
using motor460::testing::fp_error;

using motor460::refusal_kind;
using motor460::testing::expected_refusal;
// min_size stops this way when the truncated need is above the last ampacity bound, whether the
// current is too large or a negative one has wrapped to a large number.
constexpr expected_refusal min_size_stop{refusal_kind::fault, "Error in min_size function"};
// vd_size gives this one answer in two cases: the last row still drops too much, or the index it
// was handed has no row at all.
constexpr expected_refusal too_large_stop{refusal_kind::too_large,
                                          "Error! Required conductor size too large!"};
constexpr expected_refusal wire_size_stop{refusal_kind::fault, "Error in wire_size function!"};

// The conductor catalogue restated, so that a slip in the
// program's copy shows.
struct conductor {
    std::uint16_t index;
    std::string_view designation;
    // Divides the drop: 2x4/0awg has the same 0.08 ohms as 4/0awg and drops half the volts.
    int sets;
    // Per thousand feet, since drop() multiplies it by the length in that unit.
    double ohms;
};

// Rows must stay in index order without gaps, because tests reach row n as catalogue[n - 1].
const conductor catalogue[] = {
    {1, "14awg", 1, 2.7},       {2, "12awg", 1, 1.7},       {3, "10awg", 1, 1.1},
    {4, "8awg", 1, 0.7},        {5, "6awg", 1, 0.45},       {6, "4awg", 1, 0.3},
    {7, "2awg", 1, 0.2},        {8, "1awg", 1, 0.16},       {9, "1/0awg", 1, 0.13},
    {10, "2/0awg", 1, 0.11},    {11, "4/0awg", 1, 0.08},    {12, "350MCM", 1, 0.06},
    {13, "500MCM", 1, 0.05},    {14, "2x4/0awg", 2, 0.08},  {15, "2x350MCM", 2, 0.06},
    {16, "2x500MCM", 2, 0.05},  {17, "2x750MCM", 2, 0.043}, {18, "3x500MCM", 3, 0.05},
    {19, "3x750MCM", 3, 0.043}, {20, "3x1000MCM", 3, 0.04}, {21, "3x1500MCM", 3, 0.038},
};

// Entry i is the most that row i + 1 may carry. There are 18 bounds for 21 rows: min_size cannot
// choose rows 19 to 21, which are reached only when vd_size climbs.
const int ampacity_bounds[] = {15,  20,  35,  55,  70,  95,  125, 145,  165,
                               190, 250, 340, 415, 500, 680, 830, 1030, 1245};

// The drop: run length in thousands of feet rounded to 32 bits,
// then (((current x length) x resistance) x 1.732) / sets left to right in
// double, one rounding at the store.
float drop(float fla, float feet, double ohms, int sets) {
    // The inner cast matters because results are compared exactly: 100 ft becomes the float
    // nearest 0.1, which is slightly more than the double 0.1.
    const double kft = static_cast<float>(static_cast<double>(feet) / 1000.0);
    double volts = static_cast<double>(fla) * kft * ohms * 1.732;
    // 600 A over 1000 ft on the last row gives 39.49 V before this step and 13.16 V after dividing
    // by its 3 sets.
    if (sets != 1) {
        volts = volts / sets;
    }
    return static_cast<float>(volts);
}

// Works from the drop already rounded to float, so the percentage is rounded a second time. A drop
// of 13.8 V comes out as 3 %.
float percent(float volts) {
    return static_cast<float>(static_cast<double>(volts) / 4.6);
}

// Reads up to the first zero byte, so the buffer has to be terminated.
std::string_view text(const auto& buffer) {
    return buffer.data();
}

// The chain as every report runs it up to the conductor.
motor460::chain_end size_conductor(circuit& c, float hp, float feet) {
    c.motor_hp = hp;
    c.run_feet = feet;
    // Has to come first: min_size reads motor_fla, vd_size starts from the row min_size chose, and
    // wire_size names the row vd_size settled on.
    motor460::fla_calc(c);
    for (const auto step : {&motor460::min_size, &motor460::vd_size, &motor460::wire_size}) {
        // Leaving at the first refusal keeps later steps from working on a row that was not
        // settled, and hands the refusal to the caller.
        if (const motor460::chain_end end = step(c); end != motor460::chain_end::ok) {
            return end;
        }
    }
    return motor460::chain_end::ok;
}

// A current whose 125 % truncates to exactly `required`.
float current_needing(double required) {
    // The extra half puts the need midway between two whole numbers, so rounding to float cannot
    // tip the truncation. For 15 it gives 15.5 / 1.25 = 12.4 A, and 12.4 x 1.25 = 15.5 truncates
    // back to 15. The half follows the sign because truncation goes toward zero.
    return static_cast<float>((required + (required < 0 ? -0.5 : 0.5)) / 1.25);
}

// The need before it wraps to 16 bits. Tests assert it first, so that a current which misses its
// intended need is not mistaken for a wrong row.
std::int64_t truncated_need(float fla) {
    return static_cast<std::int64_t>(static_cast<double>(fla) * 1.25);
}

// Row 21 is beyond what min_size can choose, so an index left untouched would show in the result.
// EXPECT is used because ASSERT cannot return from a function that yields a value.
std::uint16_t row_for_current(float fla) {
    circuit c;
    c.motor_fla = fla;
    c.wire_index = 21; // overwritten, never kept
    EXPECT_EQ(motor460::min_size(c), motor460::chain_end::ok);
    return c.wire_index;
}

TEST(MinSize, EachBoundIsInclusive) {
    for (int i = 0; i < 18; ++i) {
        const int bound = ampacity_bounds[i];
        const auto row = static_cast<std::uint16_t>(i + 1);
        SCOPED_TRACE(bound);
        const float at = current_needing(bound);
        ASSERT_EQ(truncated_need(at), bound);
        EXPECT_EQ(row_for_current(at), row);
        // The last bound has no next row; a need of 1246 is a refusal, checked in LargestCurrents.
        if (i < 17) {
            const float above = current_needing(bound + 1);
            ASSERT_EQ(truncated_need(above), bound + 1);
            EXPECT_EQ(row_for_current(above), row + 1);
        }
    }
}

TEST(MinSize, RatingsAtTheFirstBound) {
    circuit c;
    // 12.16 x 1.25 is 15.2, which fits row 1 only because the need is truncated and not rounded
    // up.
    c.motor_hp = 8.0F; // 12.16 A needs 15 A
    motor460::fla_calc(c);
    motor460::min_size(c);
    EXPECT_EQ(c.wire_index, 1);
    c.motor_hp = 8.5F; // 12.92 A needs 16 A
    motor460::fla_calc(c);
    motor460::min_size(c);
    EXPECT_EQ(c.wire_index, 2);
}

TEST(MinSize, LargestCurrents) {
    EXPECT_EQ(row_for_current(0.0F), 1);
    // 156 x 1.25 = 195 passes row 10's bound of 190, while 151.2 x 1.25 = 189 stays within it, so
    // the larger motor gets the smaller conductor.
    EXPECT_EQ(row_for_current(156.0F), 11); // 125 hp
    EXPECT_EQ(row_for_current(151.2F), 10); // 126 hp, a smaller conductor
    EXPECT_EQ(row_for_current(600.0F), 16); // 500 hp
    EXPECT_EQ(row_for_current(720.0F), 17); // 600 hp
    EXPECT_EQ(row_for_current(996.0F), 18); // needs 1245 exactly
    circuit c;
    c.motor_fla = current_needing(1246);
    EXPECT_TRUE(error_stop([&] { return motor460::min_size(c); }, min_size_stop));
}

TEST(MinSize, NegativeCurrentWrapsModulo65536) {
    EXPECT_EQ(row_for_current(-0.68F), 1); // -0.85 truncates to 0
    // -1 wraps to 65535 and -64290 to 1246: no row.
    for (const double required : {-1.0, -64290.0}) {
        SCOPED_TRACE(required);
        const float fla = current_needing(required);
        ASSERT_EQ(truncated_need(fla), required);
        circuit c;
        c.motor_fla = fla;
        // Seeded to show that a refusal leaves the index as it was.
        c.wire_index = 7;
        EXPECT_TRUE(error_stop([&] { return motor460::min_size(c); }, min_size_stop));
        EXPECT_EQ(c.wire_index, 7);
    }
    // -0.5 hp gives -0.85 A, whose 125 % truncates to -1.
    circuit c;
    c.motor_fla = -0.85F;
    EXPECT_TRUE(error_stop([&] { return motor460::min_size(c); }, min_size_stop));
    // One further down wraps to 1245 and fits again.
    const float wraps = current_needing(-64291.0);
    ASSERT_EQ(truncated_need(wraps), -64291);
    EXPECT_EQ(row_for_current(wraps), 18);
}

TEST(MinSize, CurrentBeyondSixtyFourBitsIsAFloatingPointError) {
    circuit c;
    // 125 % of this is -1.25e19, below the lowest 64-bit integer of about -9.22e18, so the
    // conversion itself fails before any wrapping to 16 bits.
    c.motor_fla = -1e19F;
    EXPECT_TRUE(fp_error([&] { return motor460::min_size(c); }));
}

TEST(VoltageDrop, EveryRowUsesItsResistanceAndSets) {
    for (const conductor& row : catalogue) {
        SCOPED_TRACE(row.index);
        circuit c;
        // Even row 1, with the highest resistance, drops only 4.68 V here, well under the 13.8 V
        // at which vd_size climbs.
        c.motor_fla = 1.0F; // small enough to stay on any row
        c.run_feet = 1000.0F;
        c.wire_index = row.index;
        motor460::vd_size(c);
        EXPECT_EQ(c.wire_index, row.index);
        EXPECT_EQ(c.flvd_volts, drop(1.0F, 1000.0F, row.ohms, row.sets));
        EXPECT_EQ(c.flvd_percent, percent(c.flvd_volts));
    }
}

TEST(VoltageDrop, TenHorsepowerAtOneHundredFeet) {
    circuit c;
    size_conductor(c, 10.0F, 100.0F);
    EXPECT_EQ(c.wire_index, 2);
    EXPECT_EQ(text(c.wire_text), "12awg");
    EXPECT_EQ(c.flvd_volts, drop(14.0F, 100.0F, 1.7, 1));
    // The exact check trusts drop(); this worked figure would also catch a slip in drop() itself.
    EXPECT_NEAR(c.flvd_volts, 4.12, 0.005);
    EXPECT_EQ(c.flvd_percent, percent(c.flvd_volts));
    EXPECT_NEAR(c.flvd_percent, 0.896, 0.0005);
}

TEST(VoltageDrop, OneHundredHorsepowerAtFiveHundredFeetTakesOneRowMore) {
    ASSERT_NEAR(drop(124.0F, 500.0F, 0.13, 1), 13.96, 0.005); // 1/0awg fails
    circuit c;
    // 124 A needs 155, so min_size picks row 9, whose 13.96 V is over the limit and sends vd_size
    // on to row 10.
    size_conductor(c, 100.0F, 500.0F);
    EXPECT_EQ(c.wire_index, 10);
    EXPECT_EQ(text(c.wire_text), "2/0awg");
    EXPECT_EQ(c.flvd_volts, drop(124.0F, 500.0F, 0.11, 1));
    EXPECT_NEAR(c.flvd_volts, 11.81, 0.005);
    EXPECT_EQ(c.flvd_percent, percent(c.flvd_volts));
    EXPECT_NEAR(c.flvd_percent, 2.57, 0.005);
}

TEST(VoltageDrop, FiveHundredHorsepowerAtOneThousandFeetClimbsToTheLastRow) {
    const double failing[] = {25.98, 22.34, 17.32, 14.90, 13.86}; // rows 16 to 20
    // 600 A needs 750, which starts the climb at row 16. Each of these five rows must reach 13.8
    // V, or the climb would end early; row 20 does so by only 0.06 V.
    for (int i = 0; i < 5; ++i) {
        const conductor& row = catalogue[15 + i];
        ASSERT_NEAR(drop(600.0F, 1000.0F, row.ohms, row.sets), failing[i], 0.005);
    }
    circuit c;
    size_conductor(c, 500.0F, 1000.0F);
    EXPECT_EQ(c.wire_index, 21);
    EXPECT_EQ(text(c.wire_text), "3x1500MCM");
    EXPECT_EQ(c.flvd_volts, drop(600.0F, 1000.0F, 0.038, 3));
    EXPECT_NEAR(c.flvd_volts, 13.16, 0.005);
    EXPECT_EQ(c.flvd_percent, percent(c.flvd_volts));
    EXPECT_NEAR(c.flvd_percent, 2.86, 0.005);
}

struct ordinary_motor {
    float hp;
    float feet;
    float fla; // worked from the full-load current rules
    // The row after the climb. For 45 hp, 58.05 A needs 72 and starts at row 6; rows 6 and 7 drop
    // 22.62 V and 15.08 V, and row 8 fits with 12.07 V.
    std::uint16_t row;
};

// Products that a 32-bit intermediate would round differently.
const ordinary_motor ordinary_motors[] = {
    {2.0F, 750.0F, static_cast<float>(2.0 * 1.7), 1},
    {20.0F, 10.0F, 27.0F, 3},
    {45.0F, 750.0F, static_cast<float>(45.0 * 1.29), 8}, // climbs from row 6
    {70.0F, 100.0F, static_cast<float>(70.0 * 1.26), 7},
    {300.0F, 300.0F, static_cast<float>(300.0 * 1.2), 14},
};

TEST(VoltageDrop, OrdinaryMotorsFormTheDropInDouble) {
    for (const ordinary_motor& k : ordinary_motors) {
        SCOPED_TRACE(k.hp);
        const conductor& row = catalogue[k.row - 1];
        circuit c;
        size_conductor(c, k.hp, k.feet);
        EXPECT_EQ(c.motor_fla, k.fla);
        EXPECT_EQ(c.wire_index, k.row);
        EXPECT_EQ(text(c.wire_text), row.designation);
        EXPECT_EQ(c.flvd_volts, drop(k.fla, k.feet, row.ohms, row.sets));
        EXPECT_EQ(c.flvd_percent, percent(c.flvd_volts));
    }
}

TEST(VoltageDrop, NoConductorLargeEnoughStops) {
    ASSERT_NEAR(drop(720.0F, 1000.0F, 0.038, 3), 15.80, 0.005); // 600 hp on the last row
    // Both pairs pass min_size, at rows 17 and 16, so the stop comes from vd_size running out of
    // rows. 500 hp at 5000 ft still drops 65.82 V on the last one.
    const float hp_feet[][2] = {{600.0F, 1000.0F}, {500.0F, 5000.0F}};
    for (const auto& k : hp_feet) {
        SCOPED_TRACE(k[1]);
        circuit c;
        EXPECT_TRUE(error_stop([&] { return size_conductor(c, k[0], k[1]); }, too_large_stop));
    }
}

TEST(VoltageDrop, ZeroAndNegativeCurrents) {
    circuit c;
    size_conductor(c, 0.0F, 100.0F);
    EXPECT_EQ(c.wire_index, 1);
    EXPECT_EQ(text(c.wire_text), "14awg");
    EXPECT_EQ(c.flvd_volts, 0.0F);
    EXPECT_EQ(c.flvd_percent, 0.0F);

    // Gives -0.68 A, whose need of -0.85 truncates to 0 and so fits row 1. The negative drop is
    // below the limit and causes no climb.
    size_conductor(c, -0.4F, 100.0F);
    EXPECT_EQ(c.wire_index, 1);
    const float fla = static_cast<float>(static_cast<double>(-0.4F) * 1.7);
    EXPECT_EQ(c.flvd_volts, drop(fla, 100.0F, 2.7, 1));
    EXPECT_LT(c.flvd_volts, 0.0F);
    EXPECT_EQ(c.flvd_percent, percent(c.flvd_volts));
}

TEST(VoltageDrop, TheFloatNearestTheLimitCountsAsAtTheLimit) {
    const auto limit = static_cast<float>(13.8);
    // These two currents are neighbouring floats, and their drops on row 1 are neighbouring floats
    // too, which pins the comparison to a single step.
    const float at_limit = 2.9509880542755127F;
    const float just_under = 2.9509878158569336F;
    ASSERT_EQ(drop(at_limit, 1000.0F, 2.7, 1), limit);
    ASSERT_EQ(drop(just_under, 1000.0F, 2.7, 1), std::nextafter(limit, 0.0F));

    circuit c;
    c.run_feet = 1000.0F;
    c.motor_fla = at_limit;
    c.wire_index = 1;
    motor460::vd_size(c);
    // A drop equal to the limit is refused, so vd_size moves on to row 2.
    EXPECT_EQ(c.wire_index, 2);
    EXPECT_EQ(c.flvd_volts, drop(at_limit, 1000.0F, 1.7, 1));

    c.motor_fla = just_under;
    // Must be reset, as vd_size only climbs from the index it is given. The drop left by the first
    // half, about 8.69 V on row 2, is under the limit and does not disturb the first pass.
    c.wire_index = 1;
    motor460::vd_size(c);
    EXPECT_EQ(c.wire_index, 1);
    EXPECT_EQ(c.flvd_volts, std::nextafter(limit, 0.0F));
}

// vd_size looks at flvd_volts before working it out, so a reused record could carry a climb over.
// It does not, because a completed sizing ends with a drop under the limit.
TEST(VoltageDrop, LaterCalculationSizesAsTheFirst) {
    circuit fresh;
    size_conductor(fresh, 100.0F, 500.0F);

    circuit reused;
    size_conductor(reused, 500.0F, 1000.0F); // leaves 13.16 V, close under the limit
    size_conductor(reused, 100.0F, 500.0F);
    EXPECT_EQ(reused.wire_index, fresh.wire_index);
    EXPECT_EQ(reused.flvd_volts, fresh.flvd_volts);
    EXPECT_EQ(reused.flvd_percent, fresh.flvd_percent);
    EXPECT_EQ(text(reused.wire_text), text(fresh.wire_text));
}

TEST(VoltageDrop, FirstPassReadsTheDropAlreadyInTheRecord) {
    // No completed calculation leaves this; it shows where the first pass looks.
    circuit c;
    c.motor_hp = 10.0F;
    c.run_feet = 100.0F;
    motor460::fla_calc(c);
    motor460::min_size(c);
    // Equal to the limit, so vd_size leaves row 2 before working out any drop, although that row
    // would fit with 4.12 V.
    c.flvd_volts = 13.8F;
    motor460::vd_size(c);
    EXPECT_EQ(c.wire_index, 3);
    EXPECT_EQ(c.flvd_volts, drop(14.0F, 100.0F, 1.1, 1));
}

TEST(VoltageDrop, IndexOutsideTheCatalogueStops) {
    circuit c;
    c.run_feet = 100.0F;
    // At 100 ft this drops under half a volt even on row 1, so the stops below can only come from
    // the index.
    c.motor_fla = 1.0F;
    c.wire_index = 0;
    EXPECT_TRUE(error_stop([&] { return motor460::vd_size(c); }, too_large_stop));
    c.wire_index = 22;
    EXPECT_TRUE(error_stop([&] { return motor460::vd_size(c); }, too_large_stop));
}

TEST(WireSize, CopiesTheDesignationWhole) {
    // One record serves all rows, so each designation is written over the one before. Without a
    // terminator, 500MCM after 2x4/0awg would read 500MCMwg.
    circuit c;
    // Longest first, so a shorter text left unterminated would show the rest.
    for (auto it = std::rbegin(catalogue); it != std::rend(catalogue); ++it) {
        SCOPED_TRACE(it->index);
        c.wire_index = it->index;
        motor460::wire_size(c);
        EXPECT_EQ(text(c.wire_text), it->designation);
    }
}

TEST(WireSize, IndexOutsideTheCatalogueStops) {
    for (const std::uint16_t index : {0, 22, 65535}) {
        SCOPED_TRACE(index);
        // A new record each time, so text found after the refusal could only come from that call.
        circuit c;
        c.wire_index = index;
        EXPECT_TRUE(error_stop([&] { return motor460::wire_size(c); }, wire_size_stop));
        EXPECT_EQ(text(c.wire_text), "");
    }
}

} // namespace

// The built-in sizing of a motor: the future's raised record, the step up,
// the carried drop, and a minimum too large to have a future.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/sizing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

using motor460::circuit;
using motor460::motor_sizing;

// Texts are compared as the zero-terminated strings they hold.
bool same(const circuit& a, const circuit& b) {
    return a.motor_hp == b.motor_hp && a.run_feet == b.run_feet && a.motor_fla == b.motor_fla &&
           a.wire_index == b.wire_index && a.flvd_volts == b.flvd_volts &&
           a.flvd_percent == b.flvd_percent &&
           std::string_view(a.wire_text.data()) == b.wire_text.data() &&
           std::string_view(a.starter_text.data()) == b.starter_text.data() &&
           std::string_view(a.conduit_text.data()) == b.conduit_text.data();
}

motor_sizing sized(float hp, std::uint16_t feet, float carried_drop = 0.0F) {
    motor_sizing s;
    motor460::size_builtin(hp, feet, carried_drop, s);
    return s;
}

TEST(Reports, FutureRecordDescribesTheRaisedMotor) {
    const motor_sizing s = sized(5.0F, 100);
    ASSERT_TRUE(s.has_future);
    const circuit& c = s.future.record;
    EXPECT_EQ(c.motor_hp, 10.0F);
    EXPECT_EQ(c.run_feet, 100.0F);
    EXPECT_EQ(c.motor_fla, 14.0F);
    EXPECT_STREQ(c.wire_text.data(), "12awg");
    EXPECT_STREQ(c.starter_text.data(), "Nema 1");
    EXPECT_STREQ(c.conduit_text.data(), "3/4");
}

TEST(StepUp, NextStepRatingStrictlyAbove) {
    const float above_five = std::nextafter(5.0F, 6.0F);
    struct {
        float before;
        float after;
    } const cases[] = {
        {-1e30F, 5},
        {-0.4F, 5},
        {0.0F, 5},
        {4.0F, 5},
        {std::nextafter(5.0F, 0.0F), 5},
        {5.0F, 10},
        {above_five, 10},
        {7.5F, 10},
        {10.0F, 25},
        {24.99F, 25},
        {25.0F, 50},
        {50.0F, 100},
        {99.5F, 100},
        {100.0F, 200},
        {200.0F, 400},
        {399.0F, 400},
        {400.0F, 600},
        {500.0F, 600},
        {600.0F, 600},
        {1e6F, 1e6F},
    };
    for (const auto& c : cases) {
        circuit rec;
        rec.motor_hp = c.before;
        motor460::future_hp(rec);
        EXPECT_EQ(rec.motor_hp, c.after) << c.before;
    }
    circuit nan_rating;
    nan_rating.motor_hp = std::numeric_limits<float>::quiet_NaN();
    motor460::future_hp(nan_rating);
    EXPECT_EQ(nan_rating.motor_hp, 5.0F);
}

TEST(Reports, CarriedDropSizesTheNextCalculationAlike) {
    // A calculation's drop is carried into the next one, whose first pass
    // reads it and must still size as a fresh start does.
    const motor_sizing first = sized(500.0F, 1000);
    ASSERT_EQ(first.minimum.end, motor460::chain_end::ok);
    // 600 A over 1000 ft: 3x1000MCM drops 13.856 V, 3x1500MCM 13.163 V.
    EXPECT_STREQ(first.minimum.record.wire_text.data(), "3x1500MCM");
    // Close under the limit: a first pass that misjudged it would move on.
    EXPECT_GT(first.minimum.record.flvd_volts, 13.0F);
    for (const float carried : {0.0F, first.minimum.record.flvd_volts}) {
        const motor_sizing next = sized(100.0F, 500, carried);
        EXPECT_TRUE(same(next.minimum.record, sized(100.0F, 500).minimum.record)) << carried;
        EXPECT_STREQ(next.minimum.record.wire_text.data(), "2/0awg");
    }
}

TEST(Reports, TooLargeEndsTheMinimumWithoutAFuture) {
    const motor_sizing s = sized(500.0F, 5000);
    EXPECT_EQ(s.minimum.end, motor460::chain_end::too_large);
    EXPECT_FALSE(s.has_future);
    // 600 A: 125 % is 750 A, first covered by 2x500MCM (row 16, 830 A); every
    // row from there to the last drops far over 13.8 V at 5000 ft.
    EXPECT_EQ(s.minimum.first_wire, 16U);
    EXPECT_EQ(s.minimum.drops.count, 6U);
}

} // namespace

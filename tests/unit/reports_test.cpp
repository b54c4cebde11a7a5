#include "basis/builtin/reports.hpp"
#include "basis/builtin/step_up.hpp"
#include "console/memory_console.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

using motor460::circuit;
using motor460::memory_console;
using motor460::session;

// Texts are compared as the zero-terminated strings they hold.
bool same(const circuit& a, const circuit& b) {
    return a.motor_hp == b.motor_hp && a.run_feet == b.run_feet && a.motor_fla == b.motor_fla &&
           a.wire_index == b.wire_index && a.flvd_volts == b.flvd_volts &&
           a.flvd_percent == b.flvd_percent &&
           std::string_view(a.wire_text.data()) == b.wire_text.data() &&
           std::string_view(a.starter_text.data()) == b.starter_text.data() &&
           std::string_view(a.conduit_text.data()) == b.conduit_text.data();
}

// Runs the routines of one option on a fresh session and returns its record.
circuit after(std::string_view answers, motor460::option_routine first,
              motor460::option_routine second = nullptr) {
    memory_console con(answers);
    session s(con);
    first(s);
    if (second != nullptr) {
        second(s);
    }
    return s.rec;
}

TEST(Reports, LongAndShortFormsLeaveTheSameRecord) {
    for (const char* answers : {"5\n100\n", "0\n10\n", "7.5\n250\n", "126\n40\n", "450\n900\n",
                                "9.5\n4000\n", "500\n1000\n"}) {
        EXPECT_TRUE(
            same(after(answers, motor460::min_report), after(answers, motor460::short_report)))
            << answers;
    }
    for (const char* answers : {"5\n100\n", "0\n10\n", "7.5\n250\n", "126\n40\n", "400\n20\n"}) {
        const circuit two = after(answers, motor460::min_report, motor460::future_report);
        const circuit four = after(answers, motor460::short_report, motor460::short_future_report);
        EXPECT_TRUE(same(two, four)) << answers;
    }
}

TEST(Reports, FutureRecordDescribesTheRaisedMotor) {
    const circuit c = after("5\n100\n", motor460::min_report, motor460::future_report);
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

TEST(Reports, LastRecordSizesTheNextCalculationAlike) {
    // The future run leaves its drop in the record; the next calculation's
    // first pass reads it and must still size as a fresh start does.
    memory_console con("450\n900\n100\n500\n");
    session s(con);
    motor460::min_report(s);
    const circuit first = s.rec;
    motor460::min_report(s);
    EXPECT_TRUE(same(s.rec, after("100\n500\n", motor460::min_report)));
    EXPECT_STREQ(first.wire_text.data(), "3x750MCM");
    EXPECT_STREQ(s.rec.wire_text.data(), "2/0awg");
}

} // namespace

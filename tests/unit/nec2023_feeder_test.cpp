// The feeder of a motor list: the engine on branch figures typed from the
// tables, and the front end on lists read as a schedule. Every expected
// figure is worked by hand from Table 430.250 (460 V), Table 430.52(C)(1),
// Table 240.6(A), Table 310.16 (75 C), Chapter 9 Tables 4, 5, 8 and 9 (rigid
// conduit, pf 0.85) and Table 250.122.
#include "basis/nec2023/feeder.hpp"
#include "basis/nec2023/nec_feeder.hpp"
#include "feeder/run.hpp"
#include "schedule/memory_streams.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

namespace nec = motor460::nec2023;
using nec::feeder_branch;
using nec::wire_size;

std::string dec(const nec::decimal& d) {
    return std::string(nec::decimal_text(d).view());
}

// Branches as the NEC basis sizes them: current in tenths, the breaker and
// fuses after their round-up.
// 25 hp: 34 A; 250 % = 85 -> 90 A; 175 % = 59.5 -> 60 A.
constexpr feeder_branch hp25{340, 90, 60, false, 2.0, 2, "M-25"};
// 10 hp: 14 A; 35 A (exactly 250 %); 24.5 -> 25 A.
constexpr feeder_branch hp10{140, 35, 25, false, 1.0, 3, "M-10"};
// 7-1/2 hp: 11 A; 27.5 -> 30 A; 19.25 -> 20 A.
constexpr feeder_branch hp7_5{110, 30, 20, false, 1.0, 4, ""};
// 60 hp: 77 A; 192.5 -> 200 A; 134.75 -> 150 A.
constexpr feeder_branch hp60{770, 200, 150, false, 1.0, 5, ""};
// 1/2 hp: 1.1 A; 2.75 -> 10 A; 1.925 -> 3 A. 2 hp: 3.4 A; 8.5 -> 10 A; 5.95 -> 6 A.
constexpr feeder_branch hp0_5{11, 10, 3, false, 0.5, 6, "small"};
constexpr feeder_branch hp2{34, 10, 6, false, 0.5, 7, "two"};

// A list's feeder as the main of a plant without groups: its result, its
// sums and its largest total drop.
struct sized_main {
    nec::feeder_result r;
    nec::feeder_tally t;
    nec::total_drop total;
};

sized_main size_main(const std::vector<feeder_branch>& list, std::uint16_t feet, double max_drop,
                     const nec::options& opts) {
    nec::feeder_tally t(opts);
    for (const feeder_branch& b : list) {
        t.add(b, true);
    }
    const nec::plant_result p = nec::size_plant({{}, {}, &t, feet, max_drop}, opts);
    return {p.main, t, p.main_total};
}

nec::feeder_result feeder(const std::vector<feeder_branch>& list, std::uint16_t feet,
                          double max_drop = nec::feeder_drop_default_pct) {
    return size_main(list, feet, max_drop, {}).r;
}

TEST(Feeder, ProtectionRoundsDownBetweenStandardRatings) {
    // 430.24: 125 % of 34 A + 14 A = 42.5 + 14 = 56.5 A: 8awg 50 A under, 6awg 65 A.
    // Breaker: 90 + 14 = 104 A, between 100 and 110: 100. Fuses: 60 + 14 = 74: 70.
    const sized_main m = size_main({hp25, hp10}, 50, 2.0, {});
    const nec::feeder_result& r = m.r;
    ASSERT_EQ(r.result, nec::feeder_outcome::ok);
    EXPECT_EQ(m.t.largest.line, hp25.line);
    EXPECT_EQ(dec(r.required_ampacity), "56.5");
    EXPECT_EQ(r.minimum.wire.size, wire_size::awg6);
    EXPECT_EQ(dec(r.breaker.rating.exact), "104");
    EXPECT_EQ(r.breaker.rating.rating_a, 100);
    EXPECT_FALSE(r.breaker.sum_is_standard);
    EXPECT_EQ(dec(r.fuse.rating.exact), "74");
    EXPECT_EQ(r.fuse.rating.rating_a, 70);
    // Drop at 48 A over 50 ft on 6awg: Ze = 0.49 x 0.85 + 0.064 x 0.526783 =
    // 0.450214; 1.73205 x 48 x 0.450214 x 0.05 = 1.87150 V < 9.2 V (2 %).
    EXPECT_EQ(r.chosen.wire.size, wire_size::awg6);
    EXPECT_NEAR(r.drop_volts, 1.87150, 1e-4);
    EXPECT_NEAR(r.drop_percent, 1.87150 / 4.6, 1e-4);
    // Breaker 100 A: the 100 A row, 8awg, not enlarged. Fill: 3 x 0.0507 +
    // 0.0366 = 0.1887 in2: over 1/2" (0.125), within 3/4" (0.22).
    EXPECT_EQ(r.egc.size, wire_size::awg8);
    EXPECT_FALSE(r.egc.enlarged);
    EXPECT_EQ(r.conduit.trade_size, "3/4");
    // Totals: 0.40685 + 2 and + 1 %: the 25 hp is the farthest, within 5 %.
    ASSERT_TRUE(m.total.known);
    EXPECT_NEAR(m.total.percent, r.drop_percent + 2.0, 1e-12);
    EXPECT_EQ(m.total.to.line, hp25.line);
    EXPECT_EQ(m.total.to.tag, "M-25");
    EXPECT_FALSE(m.total.over_recommended);
}

TEST(Feeder, OneOfTwoSharingTheLargestCounts) {
    // Two 25 hp: 125 % of 34 + 34 = 76.5 A: 6awg 65 under, 4awg 85.
    // Breaker 90 + 34 = 124: 110. Fuses 60 + 34 = 94: 90. The first is named.
    const nec::feeder_result same = feeder({hp25, hp25}, 50);
    ASSERT_EQ(same.result, nec::feeder_outcome::ok);
    EXPECT_EQ(dec(same.required_ampacity), "76.5");
    EXPECT_EQ(same.minimum.wire.size, wire_size::awg4);
    EXPECT_EQ(same.breaker.largest.motor.line, hp25.line);
    EXPECT_EQ(dec(same.breaker.others), "34");
    EXPECT_EQ(same.breaker.rating.rating_a, 110);
    EXPECT_EQ(same.fuse.rating.rating_a, 90);

    // 1/2 hp and 2 hp share the 10 A breaker: the larger current counts as
    // the largest, so the sum is the lower: 10 + 1.1 = 11.1 -> 10 (taking the
    // 1/2 hp would give 10 + 3.4 = 13.4). Fuses: 6 (2 hp) + 1.1 = 7.1 -> 6.
    // 430.24: 125 % of 3.4 + 1.1 = 4.25 + 1.1 = 5.35 A.
    const sized_main both = size_main({hp0_5, hp2}, 50, 2.0, {});
    const nec::feeder_result& tie = both.r;
    ASSERT_EQ(tie.result, nec::feeder_outcome::ok);
    EXPECT_EQ(both.t.largest.line, hp2.line);
    EXPECT_EQ(dec(tie.required_ampacity), "5.35");
    EXPECT_EQ(tie.breaker.largest.motor.line, hp2.line);
    EXPECT_EQ(dec(tie.breaker.rating.exact), "11.1");
    EXPECT_EQ(tie.breaker.rating.rating_a, 10);
    EXPECT_EQ(tie.fuse.largest.motor.line, hp2.line);
    EXPECT_EQ(dec(tie.fuse.rating.exact), "7.1");
    EXPECT_EQ(tie.fuse.rating.rating_a, 6);
}

TEST(Feeder, EnlargedForTheDropWithTheGroundingConductorGrown) {
    // Two 25 hp at 400 ft: minimum 4awg (76.5 A), 68 A for the drop, limit
    // 9.2 V. 1.73205 x 68 x 0.4 = 47.1118 V per ohm:
    //   4awg Ze 0.31 x 0.85 + 0.060 x 0.526783 = 0.295107: 13.903 V
    //   3awg 0.25 x 0.85 + 0.059 x 0.526783 = 0.243580: 11.475 V
    //   2awg 0.20 x 0.85 + 0.057 x 0.526783 = 0.200027: 9.4236 V
    //   1awg 0.16 x 0.85 + 0.057 x 0.526783 = 0.166027: 7.8218 V < 9.2
    const nec::feeder_result r = feeder({hp25, hp25}, 400);
    ASSERT_EQ(r.result, nec::feeder_outcome::ok);
    EXPECT_EQ(r.minimum.wire.size, wire_size::awg4);
    ASSERT_EQ(r.tried_count, 4U);
    EXPECT_NEAR(r.tried[0].drop_volts, 13.903, 1e-3);
    EXPECT_NEAR(r.tried[2].drop_volts, 9.4236, 1e-3);
    EXPECT_EQ(r.chosen.wire.size, wire_size::awg1);
    EXPECT_NEAR(r.drop_volts, 7.8218, 1e-3);
    // Breaker 110 A: the 200 A row, 6awg (26240 cmil); 250.122(B):
    // 26240 x 83690 / 41740 = 52612.97, up to 52613 cmil: 3awg (52620).
    EXPECT_EQ(r.egc.table_size, wire_size::awg6);
    EXPECT_TRUE(r.egc.enlarged);
    EXPECT_EQ(r.egc.required_cmil, 52613U);
    EXPECT_EQ(r.egc.size, wire_size::awg3);
    EXPECT_FALSE(r.egc.capped);
}

TEST(Feeder, FuseSumThatIsItselfAStandardRating) {
    // 60 hp, 10 hp, 7-1/2 hp: fuses 150 + 14 + 11 = 175 A, a standard rating,
    // kept; the breaker 200 + 25 = 225 likewise. 430.24: 125 % of 77 + 25 =
    // 96.25 + 25 = 121.25 A: 2awg 115 under, 1awg 130.
    const sized_main m = size_main({hp10, hp60, hp7_5}, 50, 2.0, {});
    const nec::feeder_result& r = m.r;
    ASSERT_EQ(r.result, nec::feeder_outcome::ok);
    EXPECT_EQ(m.t.largest.line, hp60.line);
    EXPECT_EQ(dec(r.required_ampacity), "121.25");
    EXPECT_EQ(r.minimum.wire.size, wire_size::awg1);
    EXPECT_EQ(r.fuse.largest.motor.line, hp60.line);
    EXPECT_EQ(dec(r.fuse.others), "25");
    EXPECT_EQ(r.fuse.rating.rating_a, 175);
    EXPECT_TRUE(r.fuse.sum_is_standard);
    EXPECT_EQ(r.breaker.rating.rating_a, 225);
    EXPECT_TRUE(r.breaker.sum_is_standard);
}

// A branch on an instantaneous-trip breaker, as the NEC basis takes it.
constexpr feeder_branch on_trip(feeder_branch b,
                                nec::motor_design design = nec::motor_design::standard) {
    b.breaker_a = 0;
    b.instantaneous_trip = true;
    b.design = design;
    return b;
}

// 100 hp: 124 A; 30 hp: 40 A, 250 % = 100 A and 175 % = 70 A, standard.
constexpr feeder_branch hp100{1240, 310, 225, false, 1.0, 8, ""};
constexpr feeder_branch hp30{400, 100, 70, false, 1.0, 9, ""};

// One feeder device's 430.62(A) sum.
struct device_sum {
    std::uint16_t trip_percent; // 0: a rated branch is the largest
    const char* term;
    const char* sum;
    std::uint16_t rating_a; // 0: below every standard rating
    bool sum_is_standard;
};

struct trip_case {
    const char* name;
    std::vector<feeder_branch> list;
    nec::fuse_type fuse;
    device_sum breaker;
    device_sum fuses;
};

TEST(Feeder, InstantaneousTripAtTheFeederDevicesPercentNotRoundedUp) {
    // 430.62(A) Exception No. 1: the trip counts at Table 430.52(C)(1)'s
    // percent of its current for the feeder's device (inverse time breaker
    // 250 %, dual element fuses 175 %, nontime 300 %, the same on the
    // premium row), exact; the sum is then rounded down (240.6(A)).
    const std::vector<trip_case> cases{
        // 250 % of 34 = 85, + 14 = 99: 90 (rounding 85 up to 90 first would
        // give 104: 100). 175 % of 34 = 59.5, + 14 = 73.5: 70.
        {"25 hp trip, 10 hp",
         {on_trip(hp25), hp10},
         nec::fuse_type::dual,
         {250, "85", "99", 90, false},
         {175, "59.5", "73.5", 70, false}},
        // Premium: 250 % likewise; nontime 300 % of 34 = 102, + 14 = 116: 110.
        {"premium 25 hp trip, nontime fuses",
         {on_trip(hp25, nec::motor_design::premium), hp10},
         nec::fuse_type::nontime,
         {250, "85", "99", 90, false},
         {300, "102", "116", 110, false}},
        // 250 % of 124 = 310, + 40 = 350, itself standard (310 up to 350
        // first: 390, down to 350, not on it). 175 % of 124 = 217, + 40 =
        // 257: 250.
        {"100 hp trip, 30 hp",
         {hp30, on_trip(hp100)},
         nec::fuse_type::dual,
         {250, "310", "350", 350, true},
         {175, "217", "257", 250, false}},
        // 250 % of 1.1 = 2.75, under the smallest breaker, 10 A (up to 10
        // first: 10). 175 % of 1.1 = 1.925: the 1 A fuse.
        {"1/2 hp trip alone",
         {on_trip(hp0_5)},
         nec::fuse_type::dual,
         {250, "2.75", "2.75", 0, false},
         {175, "1.925", "1.925", 1, false}},
        // The 10 hp's trip, 35 A and 24.5 A, under the 60 hp's 200 A breaker
        // and 150 A fuses: 200 + 14 = 214: 200; 150 + 14 = 164: 150.
        {"10 hp trip under 60 hp",
         {on_trip(hp10), hp60},
         nec::fuse_type::dual,
         {0, "200", "214", 200, false},
         {0, "150", "164", 150, false}},
    };
    for (const trip_case& c : cases) {
        nec::options opts;
        opts.fuse = c.fuse;
        const nec::feeder_result r = size_main(c.list, 50, 2.0, opts).r;
        ASSERT_EQ(r.result, nec::feeder_outcome::ok) << c.name;
        const auto check = [&c](const nec::feeder_device& got, const device_sum& want,
                                std::string_view device) {
            EXPECT_EQ(got.largest.trip_percent, want.trip_percent) << c.name << ", " << device;
            EXPECT_EQ(dec(got.largest.rating), want.term) << c.name << ", " << device;
            EXPECT_EQ(dec(got.rating.exact), want.sum) << c.name << ", " << device;
            EXPECT_EQ(got.rating.rating_a, want.rating_a) << c.name << ", " << device;
            EXPECT_EQ(got.sum_is_standard, want.sum_is_standard) << c.name << ", " << device;
        };
        check(r.breaker, c.breaker, "breaker");
        check(r.fuse, c.fuses, "fuses");
    }
}

TEST(Feeder, AluminumInAHotAmbient) {
    // Aluminum at 50 C: the 90 C column times 0.82 (Table 310.15(B)(1)(1)),
    // at most the 75 C column (110.14(C)). 430.24: 125 % of 34 + 11 + 11 =
    // 42.5 + 22 = 64.5 A. From 12awg, aluminum's smallest:
    //   12awg 25 x 0.82 = 20.5, 75 C 20: 20    10awg 35 x 0.82 = 28.7
    //   8awg 45 x 0.82 = 36.9    6awg 55 x 0.82 = 45.1
    //   4awg 75 x 0.82 = 61.5 (75 C 65 would cover): under
    //   3awg 85 x 0.82 = 69.7 (75 C 75): covers. The ambient made it 3awg.
    nec::options hot;
    hot.metal = nec::conductor_metal::aluminum;
    hot.ambient = {50, nec::temperature_scale::celsius};
    const sized_main m = size_main({hp25, hp7_5, hp7_5}, 300, 2.0, hot);
    const nec::feeder_result& r = m.r;
    ASSERT_EQ(r.result, nec::feeder_outcome::ok);
    EXPECT_EQ(dec(r.required_ampacity), "64.5");
    EXPECT_EQ(r.uncorrected_minimum.size, wire_size::awg4);
    EXPECT_EQ(r.minimum.wire.size, wire_size::awg3);
    EXPECT_EQ(dec(r.minimum.allowable), "69.7");
    EXPECT_FALSE(r.minimum.terminals_limit);
    // The drop at 34 + 11 + 11 = 56 A over 300 ft, aluminum in steel:
    //   3awg R 0.40, X 0.059: Ze 0.34 + 0.031080 = 0.371080;
    //     1.7320508 x 56 x 0.371080 x 0.3 = 10.79786 V >= 9.2
    //   2awg R 0.32, X 0.057: Ze 0.272 + 0.030027 = 0.302027: 8.78851 V < 9.2
    ASSERT_EQ(r.tried_count, 2U);
    EXPECT_NEAR(r.tried[0].drop_volts, 10.79786, 1e-4);
    EXPECT_EQ(r.chosen.wire.size, wire_size::awg2);
    EXPECT_NEAR(r.drop_volts, 8.78851, 1e-4);
    EXPECT_NEAR(r.drop_percent, 1.910545, 1e-5);
    // Breaker 90 + 22 = 112: 110; fuses 60 + 22 = 82: 80. Table 250.122,
    // the 200 A row, aluminum: 4awg (41740 cmil); grown by 250.122(B) from
    // the minimum after the factor, 3awg: 41740 x 66360 / 52620 = 52639.04,
    // up to 52640 cmil: over 3awg (52620), 2awg, the phase conductor itself.
    EXPECT_EQ(r.breaker.rating.rating_a, 110);
    EXPECT_EQ(r.fuse.rating.rating_a, 80);
    EXPECT_EQ(r.egc.table_rating_a, 200);
    EXPECT_EQ(r.egc.table_size, wire_size::awg4);
    EXPECT_EQ(r.egc.required_cmil, 52640U);
    EXPECT_EQ(r.egc.size, wire_size::awg2);
    EXPECT_FALSE(r.egc.capped);
    // Four 2awg THHN, 0.1158 in2 each: 0.4632 in2; 1" rigid holds 0.355
    // at 40 %, 1-1/4" 0.610.
    EXPECT_EQ(r.conduit.trade_size, "1-1/4");
    EXPECT_EQ(r.conduit.total_area, 4632U);
    // The 25 hp's 2 % is the largest total: 3.910545 %.
    EXPECT_EQ(m.total.to.line, hp25.line);
    EXPECT_NEAR(m.total.percent, 3.910545, 1e-5);
    EXPECT_FALSE(m.total.over_recommended);
}

TEST(Feeder, RefusalsAsValues) {
    EXPECT_EQ(feeder({}, 100).result, nec::feeder_outcome::no_motors);
    for (const double limit : {0.0, -1.0, 10.5, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(feeder({hp25}, 100, limit).result, nec::feeder_outcome::options_out_of_range)
            << limit;
    }
    // Six 500 hp (590 A): 125 % of 590 + 5 x 590 = 3687.5 A, beyond 8 x
    // 500 kcmil (8 x 380 = 3040 A); the protection is still worked out:
    // 1600 + 2950 = 4550 -> 4000 A.
    const feeder_branch hp500{5900, 1600, 1200, false, 0.5, 2, ""};
    const nec::feeder_result big = feeder(std::vector<feeder_branch>(6, hp500), 100);
    EXPECT_EQ(big.result, nec::feeder_outcome::conductor_too_large);
    EXPECT_EQ(big.tried_count, 0U);
    EXPECT_EQ(big.breaker.rating.rating_a, 4000);
}

// ---- The front end, on lists read as a schedule --------------------------

struct feeder_run {
    int status;
    std::string out;
    std::string err;
};

feeder_run run(std::string_view list, motor460::feeder_request request,
               const nec::options& opts = {}) {
    motor460::memory_input in(list);
    motor460::memory_output out;
    motor460::memory_output err;
    motor460::nec_feeder sizer(opts);
    const int status = motor460::run_feeder(in, "list.csv", out, err, sizer, request);
    return {status, out.text(), err.text()};
}

bool has_line(const std::string& text, std::string_view line) {
    // Built by appending: g++ -O3 misreads a literal plus a string as an
    // overlapping copy.
    std::string whole = "\n";
    whole += line;
    whole += "\n";
    return text.find(whole) != std::string::npos;
}

TEST(FeederRun, BadRecordsNamedAndNothingSized) {
    const feeder_run r = run("tag,hp,feet\nA,25,300\nB,x,100\nC,5,3\n", {100, 2.0});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "list.csv:3: error: horsepower not a number\n"
                     "list.csv:4: error: length under 10 feet\n"
                     "list.csv: the feeder is not sized: 2 motors cannot be used\n");
    // A branch no conductor carries has no drop to add.
    const feeder_run far = run("hp,feet\n500,5000\n", {100, 2.0});
    EXPECT_EQ(far.status, 1);
    EXPECT_EQ(far.err, "list.csv:2: error: branch conductor too large, no branch drop to add\n"
                       "list.csv: the feeder is not sized: 1 motor cannot be used\n");
    // A list of none, and an unreadable one.
    EXPECT_EQ(run("hp,feet\n\n", {100, 2.0}).err,
              "list.csv: error: no motor in the list, no feeder to size\n");
    const feeder_run open = run("hp,feet\n\"25,300\n", {100, 2.0});
    EXPECT_EQ(open.status, 2);
    EXPECT_EQ(open.err, "list.csv:2: quoted field not closed\n");
}

TEST(FeederRun, BlankRecordsSkippedAndLinesKept) {
    // The two 25 hp and the 10 hp of the first test, blank records between.
    const feeder_run r = run("tag,hp,feet\r\nM-25,25,300\r\n\r\n,,\r\n,10,200\r\n", {50, 2.0});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.starts_with("Feeder of 2 motors at 50 ft [NEC 2023]\n")) << r.out;
    EXPECT_TRUE(has_line(r.out, "125 % of 34 A + 14 A of the others = 56.5 A [430.24]")) << r.out;
    EXPECT_TRUE(has_line(r.out, "Breaker: 104 A down to the standard 100 A, never up [240.6(A)]"))
        << r.out;
    EXPECT_TRUE(has_line(r.out, "Fuses: the largest branch fuses, 60 A of M-25 (line 2), + 14 A "
                                "of the others = 74 A [430.62(A)]"))
        << r.out;
    EXPECT_NE(r.out.find("\nProtect the feeder with an inverse time breaker of at most 100 A or "
                         "dual element fuses of at most 70 A.\n"),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(r.out.ends_with("check them against the code in force.\n"));
    // Every line of the working ends in its source.
    const std::string working = r.out.substr(0, r.out.find("Results [feeder]\n"));
    std::size_t start = 0;
    while (start < working.size()) {
        const std::size_t end = working.find('\n', start);
        EXPECT_EQ(working[end - 1], ']') << working.substr(start, end - start);
        start = end + 1;
    }
}

TEST(FeederRun, RecordsOnTheirOwnConditionsTheFeederOnTheCommandLines) {
    // The 25 hp's record asks for an instantaneous trip: by 430.62(A)
    // Exception No. 1 it counts at the feeder breaker's 250 % of 34 = 85 A
    // and the feeder fuses' 175 % = 59.5 A, neither rounded up: 85 + 14 =
    // 99 A, down to 90; 59.5 + 14 = 73.5 A, down to 70. The 10 hp's record
    // asks for aluminum: 125 % of 14 = 17.5 A, 12awg 20 A; at 200 ft,
    // Ze = 3.2 x 0.85 + 0.068 x 0.5267827 = 2.7558212, 1.7320508 x 14 x
    // 2.7558212 x 0.2 = 13.365023 V < 13.8: 2.90544 %. The 25 hp at 300 ft,
    // copper 8awg: 2.67785 % (below). The feeder stays copper: 6awg, 1.87150
    // V over 50 ft, 0.406849 %, as in the first test.
    const feeder_run r = run("tag,hp,feet,breaker_type,metal\n"
                             "M-25,25,300,instantaneous,\n"
                             "M-10,10,200,,al\n",
                             {50, 2.0});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto says = [&r](std::string_view line) {
        EXPECT_TRUE(has_line(r.out, line)) << line << "\n" << r.out;
    };
    says("M-25 (line 2): 34 A, breaker instantaneous trip, fuses 60 A, branch drop 2.67785 % "
         "[Table 430.250]");
    says("M-10 (line 3): 14 A, breaker 35 A, fuses 25 A, branch drop 2.90544 % "
         "[Table 430.250]");
    says("Breaker: M-25 (line 2)'s trip as inverse time: 250 % [Table 430.52(C)(1)]");
    says("Breaker: 250 % of 34 A = 85 A, not rounded up [430.62(A) Exception No. 1]");
    says("Breaker: the largest branch breaker, 85 A of M-25 (line 2), + 14 A of the others = "
         "99 A [430.62(A)]");
    says("Breaker: 99 A down to the standard 90 A, never up [240.6(A)]");
    says("Fuses: M-25 (line 2)'s trip as dual element: 175 % [Table 430.52(C)(1)]");
    says("Fuses: 175 % of 34 A = 59.5 A, not rounded up [430.62(A) Exception No. 1]");
    says("Fuses: the largest branch fuses, 59.5 A of M-25 (line 2), + 14 A of the others = "
         "73.5 A [430.62(A)]");
    says("Fuses: 73.5 A down to the standard 70 A, never up [240.6(A)]");
    says("Total to M-10 (line 3): 0.406849 % + 2.90544 % = 3.31229 % [215.2(A)(2) IN No. 2]");
    says("Use at least 6awg conductors for the feeder in 3/4\" rigid conduit, with one 8awg "
         "grounding conductor in each conduit.");
    says("Protect the feeder with an inverse time breaker of at most 90 A or dual element fuses "
         "of at most 70 A.");
}

TEST(FeederRun, TripBelowTheSmallestBreaker) {
    // A 1/2 hp on an instantaneous trip alone: 250 % of 1.1 = 2.75 A, under
    // the 10 A breaker; the fuses, 175 % = 1.925 A, down to 1 A.
    const feeder_run r = run("hp,feet,breaker_type\n0.5,100,instantaneous\n", {50, 2.0});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto says = [&r](std::string_view line) {
        EXPECT_TRUE(has_line(r.out, line)) << line << "\n" << r.out;
    };
    says("Breaker: no standard rating at or below 2.75 A [240.6(A)]");
    says("Fuses: 1.925 A down to the standard 1 A, never up [240.6(A)]");
    // The grounding conductor for the fuses alone: the 15 A row, 14awg.
    says("EGC: for the dual element fuses' 1 A [250.122(A)]");
    says("EGC: the 15 A row, copper: 14awg [Table 250.122]");
    EXPECT_EQ(r.out.find("breaker's"), std::string::npos) << r.out;
    says("Protect the feeder with dual element fuses of at most 1 A: no standard inverse time "
         "breaker is at or below 2.75 A.");
}

TEST(FeederRun, AluminumAndAnAmbientOnTheCommandLine) {
    // The list of Feeder.AluminumInAHotAmbient, its branches at 10 ft so
    // that their own drops stay small, the feeder at 300 ft on aluminum at
    // 50 C: the working says why 4awg is under and 3awg not grown for.
    nec::options hot;
    hot.metal = nec::conductor_metal::aluminum;
    hot.ambient = {50, nec::temperature_scale::celsius};
    const feeder_run r = run("hp,feet\n25,10\n7.5,10\n7.5,10\n", {300, 2.0}, hot);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto says = [&r](std::string_view line) {
        EXPECT_TRUE(has_line(r.out, line)) << line << "\n" << r.out;
    };
    says("aluminum THHN, rated 90 C, ambient 50 C [options]");
    says("Ambient 50 C: the 46-50 C row, 90 C column: 0.82 [Table 310.15(B)(1)(1)]");
    says("125 % of 34 A + 22 A of the others = 64.5 A [430.24]");
    says("4awg: 75 A x 0.82 = 61.5 A at 90 C, 65 A at 75 C: 90 C limits [310.15(B)]");
    // Aluminum 90 C: 4awg 75 A, 3awg 85 A; x 0.82 = 61.5 A and 69.7 A.
    says("4awg: 75 A x 0.82 = 61.5 A at 90 C, under 64.5 A [Table 310.16]");
    says("3awg: 85 A x 0.82 = 69.7 A at 90 C, covers 64.5 A [Table 310.16]");
    says("R: aluminum in steel conduit; X: steel conduit [Table 9]");
    // The feeder's own device, not a motor branch's (250.122(D)): the
    // breaker, 90 + 22 = 112 -> 110 A, over the fuses' 60 + 22 = 82 -> 80.
    says("EGC: for the breaker's 110 A [250.122(A)]");
    says("EGC: the 200 A row, aluminum: 4awg [Table 250.122]");
    says("3awg over 4awg is for the ambient (310.15(B)): not grown [250.122(B)]");
    says("Enlarged: 41740 x 66360 / 52620 cmil = 52640 cmil: 2awg [250.122(B)]");
    says("Use at least 2awg aluminum conductors for the feeder in 1-1/4\" rigid conduit, with "
         "one 2awg aluminum grounding conductor in each conduit.");
    says("Protect the feeder with an inverse time breaker of at most 110 A or dual element "
         "fuses of at most 80 A.");
}

TEST(FeederRun, TotalDropOverFivePercentSaidPlainly) {
    // 25 hp at 300 ft: 8awg, Ze = 0.78 x 0.85 + 0.065 x 0.5267827 =
    // 0.6972409; 1.7320508 x 34 x 0.6972409 x 0.3 = 12.318098 V = 2.6778473 %.
    // A 300 ft feeder below 3 % is the same conductor and drop: twice that is
    // 5.3556946 % (5.35569 in six digits), over 5 %: said, and still status 0.
    const feeder_run r = run("tag,hp,feet\nP-1,25,300\n", {300, 3.0});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has_line(r.out, "Total to P-1 (line 2): 2.67785 % + 2.67785 % = 5.35569 % "
                                "[215.2(A)(2) IN No. 2]"))
        << r.out;
    EXPECT_TRUE(has_line(r.out, "Largest total: 5.35569 % to P-1 (line 2), over 5 % [210.19 IN]"))
        << r.out;
    EXPECT_NE(r.out.find("the largest total drop, to P-1 (line 2), is 5.36 %.\nThat is over the "
                         "5 % total the informational notes recommend"),
              std::string::npos)
        << r.out;
}

TEST(FeederRun, NoConductorWillDo) {
    std::string list = "hp,feet\n";
    for (int i = 0; i < 6; ++i) {
        list += "500,100\n";
    }
    const feeder_run r = run(list, {100, 2.0});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(has_line(r.out, "8x500MCM: 380 A x 8 = 3040 A at 75 C, under 3687.5 A "
                                "[Table 310.16]"))
        << r.out;
    // The ampacity it would need, and what to do.
    EXPECT_TRUE(r.out.ends_with("larger than the largest offered (8 sets of 500MCM): it needs an "
                                "ampacity of 3687.5 A (430.24). A feeder column splits the list "
                                "into feeders, each sized on its own motors and loads.\n"))
        << r.out;
}

// ---- Other loads ----------------------------------------------------------

TEST(OtherLoad, ReadInItsUnitAndConvertedAt480V) {
    struct load_case {
        nec::load_cells cells;
        const char* amperes; // empty: refused
        bool continuous;
    };
    // kVA x 1000 / (1.7320508 x 480) = kVA x 1.2028131: 10 kVA 12.028 A;
    // 12 kW at pf 0.9 is 13.333 kVA: 16.0375 -> 16.038 A; kW at pf 1 is kVA.
    const std::vector<load_case> cases{
        {{"20", "", "", "", ""}, "20", true},
        {{"12.5", "", "", "", "No"}, "12.5", false},
        {{"", "10", "", "", "yes"}, "12.028", true},
        {{"", "", "12", "0.9", "non-continuous"}, "16.038", false},
        {{"", "", "10", "", ""}, "12.028", true},
        {{"", "", "", "", ""}, nullptr, true}, // no load: a motor's record
        {{"20", "10", "", "", ""}, "", true},  // two units
        {{"0", "", "", "", ""}, "", true},
        {{"x", "", "", "", ""}, "", true},
        {{"", "", "12", "1.2", ""}, "", true},
        {{"20", "", "", "", "maybe"}, "", true},
    };
    for (const load_case& c : cases) {
        const auto load = nec::read_other_load(c.cells);
        const std::string name = std::string(c.cells.amperes) + "|" + std::string(c.cells.kva) +
                                 "|" + std::string(c.cells.kw) + "|" + std::string(c.cells.pf) +
                                 "|" + std::string(c.cells.continuous);
        if (c.amperes == nullptr) {
            ASSERT_TRUE(load) << name;
            EXPECT_FALSE(*load) << name;
        } else if (*c.amperes == '\0') {
            EXPECT_FALSE(load) << name;
        } else {
            ASSERT_TRUE(load && *load) << name;
            EXPECT_EQ(dec((*load)->amperes), c.amperes) << name;
            EXPECT_EQ((*load)->continuous, c.continuous) << name;
        }
    }
}

TEST(FeederRun, MotorsAndOtherLoads) {
    // 25 hp (34 A) and 10 hp (14 A) beside a 20 A continuous and a 10 A
    // noncontinuous load. 430.24: 125 % of 34 + 14 + 10 + 125 % of 20 =
    // 42.5 + 14 + 10 + 25 = 91.5 A. 430.63: the breaker 90 + 14 + 30 = 134
    // -> 125 A; the fuses 60 + 14 + 30 = 104 -> 100 A. 215.3: 10 + 56.5 +
    // 25 = 91.5 -> 100 A, within the ceiling.
    const feeder_run r = run("tag,hp,feet,load_a,continuous\n"
                             "M-25,25,300,,\n"
                             "M-10,10,200,,\n"
                             "H-1,,,20,\n"
                             "L-1,,,10,no\n",
                             {50, 2.0});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto says = [&r](std::string_view line) {
        EXPECT_TRUE(has_line(r.out, line)) << line << "\n" << r.out;
    };
    EXPECT_TRUE(r.out.starts_with("Feeder of 2 motors and 2 other loads at 50 ft [NEC 2023]\n"));
    says("H-1 (line 4): 20 A, continuous [list]");
    says("L-1 (line 5): 10 A, noncontinuous [list]");
    says("125 % of 34 A + 14 A of the others + 10 A noncontinuous + 125 % of 20 A continuous = "
         "91.5 A [430.24]");
    says("Feeder current: 78 A in all [drop rule]");
    says("Breaker: the largest branch breaker, 90 A of M-25 (line 2), + 14 A of the others + 30 A "
         "of the other loads = 134 A [430.63]");
    says("Breaker: 134 A down to the standard 125 A, never up [240.6(A)]");
    says("Fuses: 104 A down to the standard 100 A, never up [240.6(A)]");
    says("Floor: 10 A noncontinuous + 56.5 A of the motors + 125 % of 20 A continuous = 91.5 A "
         "[215.3]");
    says("Floor: 91.5 A up to the standard 100 A [240.6(A)]");
    says("Protect the feeder with an inverse time breaker of at most 125 A or dual element fuses "
         "of at most 100 A.");
    says("Its other loads ask for a device of at least 100 A (215.3).");
    // 91.5 A at 75 C: 4awg 85 A under, 3awg 100 A.
    says("3awg: 100 A at 75 C, covers 91.5 A [Table 310.16]");
}

TEST(FeederRun, FloorAboveTheCeilingSaidPlainly) {
    // 1 hp (2.1 A): breaker 250 % = 5.25 -> 10 A, fuses 175 % = 3.675 ->
    // 6 A; a 100 A continuous load. 430.63: 10 + 100 = 110 A, standard;
    // 6 + 100 = 106 -> 100 A. 215.3: 125 % of 2.1 + 125 % of 100 = 2.625 +
    // 125 = 127.625 -> 150 A, above 110 A.
    const feeder_run r = run("hp,feet,load_a\n1,100,\n,,100\n", {50, 2.0});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has_line(r.out, "Floor: 127.625 A up to the standard 150 A [240.6(A)]")) << r.out;
    EXPECT_TRUE(has_line(r.out, "Its other loads ask for a device of at least 150 A (215.3), "
                                "above the most 430.63 allows, 110 A: no device meets both on "
                                "conductors sized by 430.24; conductors larger than 430.24 needs "
                                "allow a device by their ampacity (430.62(B))."))
        << r.out;
    // 25 hp (34 A: breaker 90 A, fuses 60 A) and a 60 A continuous load:
    // 430.63 90 + 60 = 150 A, standard; 60 + 60 = 120 -> 110 A. 215.3:
    // 42.5 + 75 = 117.5 -> 125 A: above the fuses', within the breaker's.
    const feeder_run one = run("hp,feet,load_a\n25,100,\n,,60\n", {50, 2.0});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(has_line(one.out, "Its other loads ask for a device of at least 125 A (215.3), "
                                  "above the fuses' 110 A of 430.63: the breaker meets both."))
        << one.out;
}

TEST(FeederRun, GroupsNeedOneLengthEach) {
    const feeder_run none = run("hp,feet,mcc\n25,100,MCC-1\n10,100,MCC-2\n", {50, 2.0});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "list.csv: feeder from 'mcc'\n"
                        "list.csv: error: feeder 'MCC-1' has no length: give feeder_feet on one "
                        "of its records\n");
    const feeder_run two =
        run("hp,feet,feeder,feeder_feet\n25,100,MCC-1,100\n10,100,MCC-1,120\n", {50, 2.0});
    EXPECT_EQ(two.status, 1);
    EXPECT_EQ(two.err, "list.csv:3: error: feeder 'MCC-1' is 120 ft here and 100 ft on line 2\n"
                       "list.csv: the feeder is not sized: 1 motor cannot be used\n");
    // The main's length is the command line's.
    const feeder_run direct = run("hp,feet,feeder,feeder_feet\n25,100,,100\n", {50, 2.0});
    EXPECT_EQ(direct.status, 1);
    EXPECT_NE(direct.err.find("list.csv:2: error: feeder_feet '100' on a record fed from the main"),
              std::string::npos)
        << direct.err;
}

} // namespace

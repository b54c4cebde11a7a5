// Whole motors sized by the NEC 2023 basis, every figure worked by hand from
// the tables: Table 430.250 (460 V), 310.16 (Cu), Chapter 9 Tables 4, 5, 8
// and 9, 240.6(A), 250.122 and the NEMA sizes. sin = sqrt(1 - 0.85^2) =
// 0.526783; k = sqrt(3) = 1.732051; the limit is 13.8 V unless stated.
#include "basis/nec2023/nec.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace {

namespace nec = motor460::nec2023;

struct circuit_case {
    std::string_view name;
    float hp;
    std::uint16_t feet;
    nec::options opts;
    std::string_view table_hp;
    bool raised;
    std::string_view current;
    std::string_view conductor;
    std::string_view drop_volts;
    std::string_view starter;
    std::string_view conduit;
    std::string_view egc;
    std::uint16_t breaker_a;
    std::uint16_t fuse_a;
    std::string_view disconnect_a;
};

constexpr nec::options rmc{};
constexpr nec::options c60{nec::terminal_rating::c60, nec::conduit_kind::rmc, 0.85, 3.0};
constexpr nec::options pvc{nec::terminal_rating::c75, nec::conduit_kind::pvc, 0.85, 3.0};
constexpr nec::options emt{nec::terminal_rating::c75, nec::conduit_kind::emt, 0.85, 3.0};
constexpr nec::options unity_pf{nec::terminal_rating::c75, nec::conduit_kind::rmc, 1.0, 3.0};
constexpr nec::options drop_2pct{nec::terminal_rating::c75, nec::conduit_kind::rmc, 0.85, 2.0};

// A motor sized with the working, which only --explain asks for.
struct with_working {
    nec::motor_result motor;
    nec::motor_working working;
};

with_working size_with_working(float hp, std::uint16_t feet, const nec::options& opts) {
    with_working sized;
    nec::size_motor(hp, feet, opts, sized.motor, &sized.working);
    return sized;
}

// The motor's own circuit. Conduit fill: 3 phase + 1 EGC of Table 5 THHN
// against the 40 % column of Table 4.
const circuit_case circuit_cases[] = {
    // 14 A; 125 % = 17.5 <= 20 (14 AWG, 75 C). Ze = 3.1 x 0.85 + 0.073 x sin =
    // 2.673455; drop = k x 14 x 2.673455 x 10 / 1000 = 0.648 V. Breaker 14 x
    // 2.5 = 35, a standard rating; fuses 24.5 -> 25. EGC for 35 A: row 60, 10
    // AWG, capped at the 14 AWG phase. Fill 4 x 0.0097 = 0.0388 <= 0.125 (1/2).
    // Disconnect 14 x 1.15 = 16.1.
    {"10 hp 10 ft", 10.0F, 10, rmc, "10", false, "14", "14awg", "0.648", "Nema 1", "1/2\"", "14awg",
     35, 25, "16.1"},
    // 34 A; 42.5: 10 AWG 35 too small, 8 AWG 50. Ze = 0.78 x 0.85 + 0.065 x sin
    // = 0.697241; drop = k x 34 x 0.697241 x 300 / 1000 = 12.318 V < 13.8.
    // Breaker 85 -> 90, fuses 59.5 -> 60, EGC row 100: 8 AWG. Fill 4 x 0.0366 =
    // 0.1464 > 0.125, <= 0.220 (3/4). Disconnect 39.1.
    {"25 hp 300 ft", 25.0F, 300, rmc, "25", false, "34", "8awg", "12.3", "Nema 2", "3/4\"", "8awg",
     90, 60, "39.1"},
    // 77 A; 96.25 <= 100 (3 AWG). Breaker 192.5 -> 200, fuses 134.75 -> 150,
    // EGC row 200: 6 AWG. Fill 3 x 0.0973 + 0.0507 = 0.3426 <= 0.355 (1).
    // Ze = 0.25 x 0.85 + 0.059 x sin = 0.243580; drop k x 77 x Ze x 10 / 1000 =
    // 0.325 V.
    {"60 hp", 60.0F, 10, rmc, "60", false, "77", "3awg", "0.325", "Nema 4", "1\"", "6awg", 200, 150,
     "88.55"},
    // 96 A; 120: 2 AWG 115 too small, 1 AWG 130. Breaker 240 -> 250, fuses 168
    // -> 175, EGC row 300: 4 AWG. Fill 3 x 0.1562 + 0.0824 = 0.5510 (1-1/4,
    // 0.610). Ze = 0.16 x 0.85 + 0.057 x sin = 0.166027; drop = 0.276 V.
    {"75 hp", 75.0F, 10, rmc, "75", false, "96", "1awg", "0.276", "Nema 4", "1-1/4\"", "4awg", 250,
     175, "110.4"},
    // 124 A; 155: 1/0 150 too small, 2/0 175. Breaker 310 -> 350, fuses 217 ->
    // 225, EGC row 400: 3 AWG. Fill 3 x 0.2223 + 0.0973 = 0.7642 (1-1/2,
    // 0.829). Ze = 0.10 x 0.85 + 0.054 x sin = 0.113446; drop = 0.244 V.
    {"100 hp", 100.0F, 10, rmc, "100", false, "124", "2/0awg", "0.244", "Nema 4", "1-1/2\"", "3awg",
     350, 225, "142.6"},
    // 156 A; 195 <= 200 (3/0). Breaker 390 -> 400, fuses 273 -> 300, EGC 3
    // AWG. Fill 3 x 0.2679 + 0.0973 = 0.9010 > 0.829, <= 1.363 (2). Ze = 0.079
    // x 0.85 + 0.052 x sin = 0.094543; drop = 0.255 V.
    {"125 hp", 125.0F, 10, rmc, "125", false, "156", "3/0awg", "0.255", "Nema 5", "2\"", "3awg",
     400, 300, "179.4"},
    // 361 A; 451.25: one 500 kcmil (380) and 2 x 1/0..3/0 (300, 350, 400) too
    // small, 2 x 4/0 = 460. Breaker 902.5 -> 1000, fuses 631.75 -> 700, EGC
    // row 1000: 2/0 in each conduit. Fill 3 x 0.3237 + 0.2223 = 1.1934 (2).
    // Ze = 0.063 x 0.85 + 0.051 x sin = 0.080416; drop / 2 sets = 0.251 V.
    {"300 hp", 300.0F, 10, rmc, "300", false, "361", "2x4/0awg", "0.251", "Nema 6", "2x2\"",
     "2/0awg", 1000, 700, "415.15"},
    // 414 A; 517.5: 2 x 250 = 510 too small, 2 x 300 = 570. Breaker 1035 ->
    // 1200, fuses 724.5 -> 800, EGC 3/0. Fill 3 x 0.4608 + 0.2679 = 1.6503
    // (2-1/2, 1.946). Ze = 0.045 x 0.85 + 0.051 x sin = 0.065116; drop 0.233.
    {"350 hp", 350.0F, 10, rmc, "350", false, "414", "2x300MCM", "0.233", "Nema 6", "2x2-1/2\"",
     "3/0awg", 1200, 800, "476.1"},
    // 477 A; 596.25: 2 x 300 = 570 too small, 2 x 350 = 620. Breaker 1192.5 ->
    // 1200, fuses 834.75 -> 1000, EGC 3/0. Fill 3 x 0.5242 + 0.2679 = 1.8405
    // (2-1/2). Ze = 0.039 x 0.85 + 0.050 x sin = 0.059489; drop 0.246.
    {"400 hp", 400.0F, 10, rmc, "400", false, "477", "2x350MCM", "0.246", "Nema 6", "2x2-1/2\"",
     "3/0awg", 1200, 1000, "548.55"},
    // 515 A; 643.75: 2 x 350 = 620 too small, 2 x 400 = 670. Breaker 1287.5 ->
    // 1600, fuses 901.25 -> 1000, EGC row 1600: 4/0. Fill 3 x 0.5863 + 0.3237
    // = 2.0826 > 1.946, <= 3.000 (3). Ze = 0.035 x 0.85 + 0.049 x sin =
    // 0.055562; drop 0.248.
    {"450 hp", 450.0F, 10, rmc, "450", false, "515", "2x400MCM", "0.248", "Nema 7", "2x3\"",
     "4/0awg", 1600, 1000, "592.25"},
    // 590 A; 737.5: 2 x 400 = 670 too small, 2 x 500 = 760. Breaker 1475 ->
    // 1600, fuses 1032.5 -> 1200, EGC 4/0 in each of 2 conduits. Fill 3 x
    // 0.7073 + 0.3237 = 2.4456 (3). Ze = 0.029 x 0.85 + 0.048 x sin = 0.049936;
    // drop = k x 590 x 0.049936 x 10 / 1000 / 2 = 0.255 V.
    {"500 hp", 500.0F, 10, rmc, "500", false, "590", "2x500MCM", "0.255", "Nema 7", "2x3\"",
     "4/0awg", 1600, 1200, "678.5"},
    // 1.1 A; 1.375 (14 AWG). Breaker 2.75 -> 10 (the smallest in 2023), fuses
    // 1.925 -> 3 (a fuse-only rating), EGC row 15: 14 AWG. Disconnect 1.265.
    // Ze 2.673455; drop = k x 1.1 x 2.673455 x 100 / 1000 = 0.509 V.
    {"1/2 hp", 0.5F, 100, rmc, "1/2", false, "1.1", "14awg", "0.509", "Nema 00", "1/2\"", "14awg",
     10, 3, "1.265"},
    // 0 hp is sized as 1/2 hp, raised to the row.
    {"0 hp", 0.0F, 100, rmc, "1/2", true, "1.1", "14awg", "0.509", "Nema 00", "1/2\"", "14awg", 10,
     3, "1.265"},
    // 7.3 hp: the 7-1/2 row, 11 A; 13.75 (14 AWG). Breaker 27.5 -> 30, fuses
    // 19.25 -> 20, EGC row 60: 10 AWG capped at 14. Drop k x 11 x 2.673455 x
    // 100 / 1000 = 5.09 V. Disconnect 12.65.
    {"7.3 hp raised", 7.3F, 100, rmc, "7-1/2", true, "11", "14awg", "5.09", "Nema 1", "1/2\"",
     "14awg", 30, 20, "12.65"},
    // 60 C: 17.5 > 15 (14 AWG), 12 AWG 20. EGC 10 AWG capped at 12. Fill 4 x
    // 0.0133 = 0.0532 (1/2). Ze = 2.0 x 0.85 + 0.068 x sin = 1.735821; drop
    // = k x 14 x 1.735821 x 10 / 1000 = 0.421 V.
    {"10 hp at 60 C", 10.0F, 10, c60, "10", false, "14", "12awg", "0.421", "Nema 1", "1/2\"",
     "12awg", 35, 25, "16.1"},
    // 60 C: 155 > 145 (2/0), 3/0 165, one size above the 75 C choice. EGC 3
    // AWG; fill 3 x 0.2679 + 0.0973 = 0.9010 (2). Ze 0.094543; drop 0.203 V.
    {"100 hp at 60 C", 100.0F, 10, c60, "100", false, "124", "3/0awg", "0.203", "Nema 4", "2\"",
     "3awg", 350, 225, "142.6"},
    // PVC: Ze = 0.25 x 0.85 + 0.047 x sin = 0.237259 (PVC columns); drop =
    // k x 77 x 0.237259 x 10 / 1000 = 0.316 V. Fill 0.3426 > 0.333 (PVC 1),
    // <= 0.581 (1-1/4): a size above RMC.
    {"60 hp in PVC", 60.0F, 10, pvc, "60", false, "77", "3awg", "0.316", "Nema 4", "1-1/4\"",
     "6awg", 200, 150, "88.55"},
    // EMT: fill 2.0826 <= 2.343 (EMT 2-1/2), where RMC needs 3. Steel columns
    // as RMC: drop 0.248.
    {"450 hp in EMT", 450.0F, 10, emt, "450", false, "515", "2x400MCM", "0.248", "Nema 7",
     "2x2-1/2\"", "4/0awg", 1600, 1000, "592.25"},
    // pf 1: Ze = R. 8 AWG: k x 34 x 0.78 x 320 / 1000 = 14.699 V > 13.8 (at pf
    // 0.85 it would pass, 13.14 V); 6 AWG: k x 34 x 0.49 x 320 / 1000 = 9.234.
    // Enlarged from 8 AWG: EGC 16510 x 26240 / 16510 = 26240, 6 AWG, as large
    // as the phase, not capped. Fill 4 x 0.0507 = 0.2028 (3/4).
    {"25 hp 320 ft at pf 1", 25.0F, 320, unity_pf, "25", false, "34", "6awg", "9.23", "Nema 2",
     "3/4\"", "6awg", 90, 60, "39.1"},
    {"25 hp 320 ft at pf 0.85", 25.0F, 320, rmc, "25", false, "34", "8awg", "13.1", "Nema 2",
     "3/4\"", "8awg", 90, 60, "39.1"},
    // 2 % limit: 460 x 2 / 100 = 9.2 V. 8 AWG 12.318 fails; 6 AWG: Ze = 0.49 x
    // 0.85 + 0.064 x sin = 0.450214, drop k x 34 x 0.450214 x 300 / 1000 =
    // 7.954. EGC 8 AWG grown x 26240 / 16510 to 26240: 6 AWG.
    {"25 hp 300 ft at 2 %", 25.0F, 300, drop_2pct, "25", false, "34", "6awg", "7.95", "Nema 2",
     "3/4\"", "6awg", 90, 60, "39.1"},
    // Enlarged for the drop, EGC grown by 250.122(B): 3 AWG 0.243580 x k x 77
    // x 500 / 1000 = 16.243 > 13.8; 2 AWG Ze = 0.20 x 0.85 + 0.057 x sin =
    // 0.200027, drop 13.339. EGC 6 AWG: 26240 x 66360 / 52620 = 33091.7 ->
    // 33092 cmil: 4 AWG (41740), below the 2 AWG phase. Fill 3 x 0.1158 +
    // 0.0824 = 0.4298 > 0.355, <= 0.610 (1-1/4).
    {"60 hp 500 ft", 60.0F, 500, rmc, "60", false, "77", "2awg", "13.3", "Nema 4", "1-1/4\"",
     "4awg", 200, 150, "88.55"},
    // Into parallel sets for the drop: 302 A, 377.5; minimum one 500 kcmil
    // (380): drop k x 302 x 0.049936 x 600 / 1000 = 15.672 > 13.8. 2 x 1/0
    // (300) and 2 x 2/0 (350) too small; 2 x 3/0: 14.836 > 13.8; 2 x 4/0:
    // 12.619. 2 x 211600 = 423200 cmil < 500000: not enlarged, the EGC stays
    // at row 800 (755 -> 800 A breaker): 1/0 in each conduit. Fill 3 x
    // 0.3237 + 0.1855 = 1.1566 (2).
    {"250 hp 600 ft", 250.0F, 600, rmc, "250", false, "302", "2x4/0awg", "12.6", "Nema 6", "2x2\"",
     "1/0awg", 800, 600, "347.3"},
    // From 2 sets into 3, the EGC grown: 2 x 500 drop k x 590 x 0.049936 x 700
    // / 1000 / 2 = 17.860; 3 x 1/0..4/0 (450..690) too small; 3 x 250: 17.476;
    // 3 x 300: 15.527; 3 x 350: 14.185; 3 x 400 (Ze 0.055562): 13.249. 1200000
    // > 1000000 cmil: EGC 4/0 211600 x 1.2 = 253920 -> 300 kcmil. Fill 3 x
    // 0.5863 + 0.4608 = 2.2197 (3).
    {"500 hp 700 ft", 500.0F, 700, rmc, "500", false, "590", "3x400MCM", "13.2", "Nema 7", "3x3\"",
     "300MCM", 1600, 1200, "678.5"},
};

class circuit_table : public testing::TestWithParam<circuit_case> {};

TEST_P(circuit_table, FiguresMatchTheHandWorking) {
    const circuit_case& c = GetParam();
    const nec::motor_result motor = nec::size_motor(c.hp, c.feet, c.opts);
    ASSERT_EQ(motor.result, nec::outcome::ok);
    const nec::circuit_result& m = motor.minimum;
    ASSERT_EQ(m.result, nec::outcome::ok);
    EXPECT_EQ(m.row.hp_text, c.table_hp);
    EXPECT_EQ(m.row.raised, c.raised);
    EXPECT_EQ(m.row.current_text, c.current);
    EXPECT_EQ(nec::conductor_text(m.chosen.wire).view(), c.conductor);
    EXPECT_EQ(nec::drop_text(m.drop_volts).view(), c.drop_volts);
    EXPECT_EQ(m.starter, c.starter);
    EXPECT_EQ(nec::conduit_text(m.conduit).view(), c.conduit);
    EXPECT_EQ(nec::size_text(m.egc.size), c.egc);
    EXPECT_EQ(m.breaker.rating_a, c.breaker_a);
    EXPECT_EQ(m.fuse.rating_a, c.fuse_a);
    EXPECT_EQ(nec::decimal_text(m.disconnect).view(), c.disconnect_a);
}

INSTANTIATE_TEST_SUITE_P(Nec2023, circuit_table, testing::ValuesIn(circuit_cases),
                         [](const testing::TestParamInfo<circuit_case>& info) {
                             std::string name;
                             for (const char ch : info.param.name) {
                                 const bool keep = (ch >= 'a' && ch <= 'z') ||
                                                   (ch >= 'A' && ch <= 'Z') ||
                                                   (ch >= '0' && ch <= '9');
                                 name += keep ? ch : '_';
                             }
                             return name;
                         });

// The future circuit: the next NEMA step strictly above the motor's row of
// Table 430.250.
struct future_case {
    float hp;
    double future_hp;
    std::string_view table_hp;
    std::string_view conductor;
    std::uint16_t breaker_a;
    std::string_view egc;
};

const future_case future_cases[] = {
    // 2 hp: 3.4 A, 4.25 (14 AWG), breaker 8.5 -> 10, EGC 14 AWG.
    {0.0F, 2.0, "2", "14awg", 10, "14awg"},
    // 2 hp is a step's top: the future moves on to 5 hp, 7.6 A, 9.5 (14 AWG),
    // breaker 19 -> 20, EGC row 20: 12 AWG capped at 14.
    {2.0F, 5.0, "5", "14awg", 20, "14awg"},
    // 10 -> 25 hp: 34 A, 8 AWG; breaker 85 -> 90, EGC 8 AWG.
    {10.0F, 25.0, "25", "8awg", 90, "8awg"},
    // 7.3 hp, the 7-1/2 row -> 10 hp: 14 A, 14 AWG; 35 A breaker.
    {7.3F, 10.0, "10", "14awg", 35, "14awg"},
    // 1.75 hp, the 2 hp row: its step's top, so 5 hp as for 2 hp.
    {1.75F, 5.0, "5", "14awg", 20, "14awg"},
    // 48 hp, the 50 hp row -> 100 hp, not 50 again: 124 A, 155 A needs 2/0
    // (175 A; 1/0 150 A); breaker 310 -> 350, fuses 217 -> 225, EGC for 350 A
    // in the 400 A row: 3 AWG.
    {48.0F, 100.0, "100", "2/0awg", 350, "3awg"},
};

TEST(Nec2023Future, SizesTheNextNemaStep) {
    for (const future_case& c : future_cases) {
        SCOPED_TRACE(c.hp);
        const nec::motor_result motor = nec::size_motor(c.hp, 10, rmc);
        ASSERT_EQ(motor.future.result, nec::outcome::ok);
        EXPECT_EQ(motor.future_hp, c.future_hp);
        EXPECT_EQ(motor.future.row.hp_text, c.table_hp);
        EXPECT_FALSE(motor.future.row.raised);
        EXPECT_EQ(nec::conductor_text(motor.future.chosen.wire).view(), c.conductor);
        EXPECT_EQ(motor.future.breaker.rating_a, c.breaker_a);
        EXPECT_EQ(nec::size_text(motor.future.egc.size), c.egc);
    }
}

TEST(Nec2023Future, AboveTheTableIsNotSizedButTheMotorIs) {
    // The 400 hp row and up step to 600 hp, beyond the last row (500 hp);
    // 399 hp is sized as the 400 hp row.
    for (const float hp : {399.0F, 400.0F, 450.0F, 500.0F}) {
        SCOPED_TRACE(hp);
        const nec::motor_result motor = nec::size_motor(hp, 10, rmc);
        EXPECT_EQ(motor.result, nec::outcome::ok);
        EXPECT_EQ(motor.minimum.result, nec::outcome::ok);
        EXPECT_EQ(motor.future_hp, 600.0);
        EXPECT_EQ(motor.future.result, nec::outcome::future_not_in_table);
    }
}

TEST(Nec2023Outcome, NoConductorKeepsTheDropBelowTheLimit) {
    // 500 hp at 5000 ft: even 8 x 500 kcmil drops k x 590 x 0.049936 x 5000 /
    // 1000 / 8 = 31.9 V. The protection still stands: it needs only the current.
    const with_working sized = size_with_working(500.0F, 5000, rmc);
    const nec::circuit_result& m = sized.motor.minimum;
    EXPECT_EQ(m.result, nec::outcome::conductor_too_large);
    EXPECT_EQ(nec::conductor_text(m.minimum.wire).view(), "2x500MCM");
    // Tried from 2 x 500 (the 27th candidate) to 8 x 500 (the 81st).
    const nec::search_working& w = sized.working.minimum;
    ASSERT_EQ(w.tried_count, 81 - 26);
    EXPECT_EQ(nec::conductor_text(w.tried[w.tried_count - 1].wire).view(), "8x500MCM");
    EXPECT_EQ(m.breaker.rating_a, 1600);
    EXPECT_EQ(m.fuse.rating_a, 1200);
    EXPECT_EQ(m.starter, "Nema 7");
}

TEST(Nec2023Outcome, RefusesWhatIsOutOfRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float hp : {-0.5F, 500.5F, 600.0F, nan}) {
        SCOPED_TRACE(hp);
        const nec::motor_result motor = nec::size_motor(hp, 10, rmc);
        EXPECT_EQ(motor.result, nec::outcome::hp_out_of_range);
        EXPECT_EQ(motor.minimum.result, nec::outcome::hp_out_of_range);
        EXPECT_EQ(motor.future.result, nec::outcome::hp_out_of_range);
    }
    const double nan_d = std::numeric_limits<double>::quiet_NaN();
    const nec::options bad[] = {
        {nec::terminal_rating::c75, nec::conduit_kind::rmc, 0.49, 3.0},
        {nec::terminal_rating::c75, nec::conduit_kind::rmc, 1.01, 3.0},
        {nec::terminal_rating::c75, nec::conduit_kind::rmc, nan_d, 3.0},
        {nec::terminal_rating::c75, nec::conduit_kind::rmc, 0.85, 0.0},
        {nec::terminal_rating::c75, nec::conduit_kind::rmc, 0.85, 10.01},
        {nec::terminal_rating::c75, nec::conduit_kind::rmc, 0.85, nan_d},
    };
    for (const nec::options& opts : bad) {
        SCOPED_TRACE(testing::Message() << opts.pf << " " << opts.max_drop_pct);
        EXPECT_FALSE(nec::options_valid(opts));
        EXPECT_EQ(nec::size_motor(10.0F, 10, opts).result, nec::outcome::options_out_of_range);
    }
    // The ends of the ranges are allowed.
    const nec::options ends[] = {
        {nec::terminal_rating::c60, nec::conduit_kind::pvc, 0.5, 10.0},
        {nec::terminal_rating::c75, nec::conduit_kind::emt, 1.0, 0.01},
    };
    for (const nec::options& opts : ends) {
        EXPECT_TRUE(nec::options_valid(opts));
        EXPECT_EQ(nec::size_motor(10.0F, 10, opts).result, nec::outcome::ok);
    }
}

// The working the callers print: each candidate from the minimum on.
TEST(Nec2023Working, CandidatesFromTheMinimumInOrder) {
    // 250 hp at 600 ft (see the table above).
    const with_working sized = size_with_working(250.0F, 600, rmc);
    const nec::circuit_result& m = sized.motor.minimum;
    const nec::search_working& w = sized.working.minimum;
    EXPECT_EQ(nec::decimal_text(m.required_ampacity).view(), "377.5");
    EXPECT_EQ(m.limit_volts, 13.8);
    struct step {
        std::string_view wire;
        std::uint16_t ampacity_total;
        bool covers;
        std::string_view drop;
        bool below;
    };
    // 2 x 1/0: Ze = 0.12 x 0.85 + 0.055 x sin = 0.130973, drop k x 302 x
    // 0.130973 x 600 / 1000 / 2 = 20.55; 2 x 2/0: Ze = 0.113446, 17.80.
    const step expected[] = {
        {"500MCM", 380, true, "15.7", false},    {"2x1/0awg", 300, false, "20.6", false},
        {"2x2/0awg", 350, false, "17.8", false}, {"2x3/0awg", 400, true, "14.8", false},
        {"2x4/0awg", 460, true, "12.6", true},
    };
    ASSERT_EQ(w.tried_count, std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const nec::candidate& c = w.tried[i];
        EXPECT_EQ(nec::conductor_text(c.wire).view(), expected[i].wire);
        EXPECT_EQ(c.ampacity_total, expected[i].ampacity_total);
        EXPECT_EQ(c.covers_ampacity, expected[i].covers);
        EXPECT_EQ(nec::drop_text(c.drop_volts).view(), expected[i].drop);
        EXPECT_EQ(c.below_limit, expected[i].below);
    }
    EXPECT_EQ(nec::conductor_text(m.minimum.wire).view(), "500MCM");
    EXPECT_EQ(m.chosen.wire.sets, 2);
    // 2 x 4/0: R 0.063, X 0.051 (steel).
    EXPECT_EQ(m.chosen.r_ohm_per_kft, 0.063);
    EXPECT_EQ(m.chosen.x_ohm_per_kft, 0.051);
    EXPECT_EQ(nec::drop_text(m.drop_percent).view(), "2.74"); // 12.619 / 460 x 100
}

TEST(Nec2023Working, GroundingAndConduitFigures) {
    // 60 hp at 500 ft (see the table above): 2 AWG chosen over 3 AWG.
    const nec::circuit_result m = nec::size_motor(60.0F, 500, rmc).minimum;
    EXPECT_EQ(m.egc.table_rating_a, 200);
    EXPECT_EQ(m.egc.table_size, nec::wire_size::awg6);
    EXPECT_TRUE(m.egc.enlarged);
    EXPECT_EQ(m.egc.minimum_cmil, 52620U);
    EXPECT_EQ(m.egc.chosen_cmil, 66360U);
    EXPECT_EQ(m.egc.required_cmil, 33092U);
    EXPECT_EQ(m.egc.uncapped, nec::wire_size::awg4);
    EXPECT_FALSE(m.egc.capped);
    // 3 x 0.1158 + 0.0824 = 0.4298 in RMC 1-1/4 (0.610); 1 holds 0.355.
    EXPECT_EQ(m.conduit.phase_area, 1158U);
    EXPECT_EQ(m.conduit.egc_area, 824U);
    EXPECT_EQ(m.conduit.total_area, 4298U);
    EXPECT_EQ(m.conduit.fill40_area, 6100U);
    EXPECT_TRUE(m.conduit.has_size_below);
    EXPECT_EQ(m.conduit.size_below, "1");
    EXPECT_EQ(m.conduit.fill40_below, 3550U);

    // 10 hp at 10 ft: row 60 gives 10 AWG, capped at the 14 AWG phase; the
    // conduit is the first size, with none below.
    const nec::circuit_result small = nec::size_motor(10.0F, 10, rmc).minimum;
    EXPECT_EQ(small.egc.table_rating_a, 60);
    EXPECT_EQ(small.egc.table_size, nec::wire_size::awg10);
    EXPECT_FALSE(small.egc.enlarged);
    EXPECT_TRUE(small.egc.capped);
    EXPECT_EQ(small.conduit.trade_size, "1/2");
    EXPECT_FALSE(small.conduit.has_size_below);
}

} // namespace

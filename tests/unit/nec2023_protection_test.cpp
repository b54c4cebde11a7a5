// Protection, grounding and the overload by the NEC basis: exact rounding
// to the standard ratings, 250.122(B) growth, and the nameplate arithmetic.
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/protection.hpp"
#include "basis/nec2023/standard_ratings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace {

namespace nec = motor460::nec2023;
using nec::wire_size;

// Each motor is sized whole, and its breaker and fuse are checked twice: the exact product of
// table current and percent, then the standard rating it rounds to. The percents are 250 for the
// breaker and 175 for the fuses, so 2 hp at 3.4 A gives 8.5 and 5.95, rounded to 10 and 6.
TEST(Nec2023Protection, RatingsOnAStandardValueStay) {
    struct row {
        // These values sit on rows of the motor table. A rating between rows is raised to the next
        // one, as 7.3 hp is to 7-1/2, and would bring in another current.
        float hp;
        // Kept as text so that the comparison is digit for digit, with no floating-point tolerance
        // to hide a small error.
        std::string_view breaker_exact;
        std::uint16_t breaker_a;
        std::string_view fuse_exact;
        std::uint16_t fuse_a;
    };
    const row rows[] = {
        // 14 A x 2.5 = 35 exactly: 35, not 40. 14 x 1.75 = 24.5 -> 25.
        {10.0F, "35", 35, "24.5", 25},
        // 40 A: 100 and 70 exactly.
        {30.0F, "100", 100, "70", 70},
        // 180 A: 450 exactly; 315 -> 350.
        {150.0F, "450", 450, "315", 350},
        // 240 A: 600 exactly; 420 -> 450.
        {200.0F, "600", 600, "420", 450},
        // 3.4 A: 8.5 -> 10; 5.95 -> 6 (fuses only).
        {2.0F, "8.5", 10, "5.95", 6},
        // 2.1 A: 5.25 -> 10; 3.675 -> 6. 1.6 A: 4 -> 10; 2.8 -> 3.
        {1.0F, "5.25", 10, "3.675", 6},
        {0.75F, "4", 10, "2.8", 3},
        // 590 A: 1475 -> 1600; 1032.5 -> 1200.
        {500.0F, "1475", 1600, "1032.5", 1200},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.hp);
        // The protection follows from the current alone, so the 10 ft run has no effect on the
        // figures checked here.
        const nec::circuit_result m = nec::size_motor(r.hp, 10, nec::options{}).minimum;
        EXPECT_EQ(nec::decimal_text(m.breaker.exact).view(), r.breaker_exact);
        EXPECT_EQ(m.breaker.rating_a, r.breaker_a);
        EXPECT_EQ(nec::decimal_text(m.fuse.exact).view(), r.fuse_exact);
        EXPECT_EQ(m.fuse.rating_a, r.fuse_a);
    }
}

// Calls the rounding directly, with values just on and just above a rating that no motor current
// would produce.
TEST(Nec2023Protection, RoundUpIsExact) {
    struct row {
        // An integer and its count of decimal places: {35001, 3} is 35.001. Holding it this way
        // keeps an excess of a thousandth from being lost before the comparison.
        nec::decimal exact;
        std::uint16_t breaker_a{};
        std::uint16_t fuse_a{};
    };
    const row rows[] = {
        {{3500, 2}, 35, 35},     // 35.00
        {{35001, 3}, 40, 40},    // 35.001: just above
        {{6000, 1}, 600, 600},   // 600.0
        {{6001, 1}, 700, 601},   // 600.1: the fuse-only 601
        {{1, 3}, 10, 1},         // 0.001
        {{60000, 1}, 6000, 6000} // 6000.0
    };
    for (const row& r : rows) {
        SCOPED_TRACE(nec::decimal_text(r.exact).view());
        // The same value goes through both lists because the fuse list has ratings the breaker
        // list lacks: 600.1 becomes 700 for a breaker but 601 for a fuse.
        EXPECT_EQ(nec::round_up(r.exact, nec::breaker_ratings).rating_a, r.breaker_a);
        EXPECT_EQ(nec::round_up(r.exact, nec::fuse_ratings).rating_a, r.fuse_a);
    }
    // Above the largest standard rating there is none.
    EXPECT_EQ(nec::round_up({600001, 2}, nec::breaker_ratings).rating_a, 0);
}

// The table size is scaled by the chosen phase area over the minimum phase area, rounded up to a
// whole circular mil, raised to the next size offered, and last held to the size of one phase
// conductor.
TEST(Nec2023Grounding, GrowsInProportionAndIsCapped) {
    struct row {
        std::string_view name;
        std::uint16_t breaker_a;
        // The smallest conductor for the current, against which growth is measured; chosen is what
        // the circuit ends up with. Both areas count every set, so 2 x 500 kcmil is 1000000 cmil.
        nec::conductor minimum;
        nec::conductor chosen;
        wire_size table;
        // True only when the total area rises. A change of size or sets is not enough by itself.
        bool enlarged;
        // The area needed before the cap. Without growth it is the table size's own area, such as
        // 16510 for 8 AWG; where the cap applies it keeps the larger figure, 26216, although the
        // 10 AWG finally used has 10380.
        std::uint64_t required_cmil;
        // Set only when the cap really reduces the size. A grounding conductor equal to the phase
        // conductor, as in the 6 AWG row, is not capped.
        bool capped;
        wire_size egc;
    };
    const row rows[] = {
        // Not enlarged: the table's 8 AWG for 90 A, as large as the phase.
        {"table size",
         90,
         {wire_size::awg8, 1},
         {wire_size::awg8, 1},
         wire_size::awg8,
         false,
         16510,
         false,
         wire_size::awg8},
        // 10 AWG for 35 A exceeds the 14 AWG phase: capped.
        {"capped",
         35,
         {wire_size::awg14, 1},
         {wire_size::awg14, 1},
         wire_size::awg10,
         false,
         10380,
         true,
         wire_size::awg14},
        // 14 -> 10 AWG phase: 10380 x 10380 / 4110 = 26215.2 -> 26216 cmil,
        // 6 AWG (26240), larger than the 10 AWG phase: capped at 10 AWG.
        {"grown and capped",
         35,
         {wire_size::awg14, 1},
         {wire_size::awg10, 1},
         wire_size::awg10,
         true,
         26216,
         true,
         wire_size::awg10},
        // A ratio landing exactly on a size: 16510 x 26240 / 16510 = 26240, 6 AWG.
        {"exact ratio",
         90,
         {wire_size::awg8, 1},
         {wire_size::awg6, 1},
         wire_size::awg8,
         true,
         26240,
         false,
         wire_size::awg6},
        // More sets but fewer circular mils in all (2 x 4/0 = 423200 against
        // 500000): no growth, 1/0 for 800 A.
        {"more sets, less area",
         800,
         {wire_size::kcmil500, 1},
         {wire_size::awg4_0, 2},
         wire_size::awg1_0,
         false,
         105600,
         false,
         wire_size::awg1_0},
        // 2 x 500 -> 8 x 500: 211600 x 4 = 846400 cmil, beyond every size
        // offered; capped at one 500 kcmil phase conductor.
        {"beyond the sizes",
         1600,
         {wire_size::kcmil500, 2},
         {wire_size::kcmil500, 8},
         wire_size::awg4_0,
         true,
         846400,
         true,
         wire_size::kcmil500},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const nec::egc_sizing egc = nec::size_egc(r.breaker_a, r.minimum, r.chosen);
        EXPECT_EQ(egc.table_size, r.table);
        EXPECT_EQ(egc.enlarged, r.enlarged);
        EXPECT_EQ(egc.required_cmil, r.required_cmil);
        EXPECT_EQ(egc.capped, r.capped);
        EXPECT_EQ(egc.size, r.egc);
    }
}

// A service factor of 1.15 or more gives 125 percent, a lower or blank one 115. The product is
// exact and printed without trailing zeros: 3.30 x 1.15 = 3.795.
TEST(Nec2023Overload, NameplateTimesTheServiceFactorPercent) {
    struct row {
        std::string_view nameplate;
        std::string_view service_factor;
        std::uint8_t percent;
        std::string_view amperes;
    };
    // The last row has six digits on each side of the point, the longest form accepted; its
    // product has eight decimals and must come through unrounded.
    const row rows[] = {
        {"10", "1.15", 125, "12.5"},      // SF 1.15: 125 %
        {"10", "1.150", 125, "12.5"},     // the same written longer
        {"10", "1.25", 125, "12.5"},      //
        {"10", "1.149", 115, "11.5"},     // just below
        {"10", "1.0", 115, "11.5"},       //
        {"10", "", 115, "11.5"},          // missing counts as below
        {"10", "  ", 115, "11.5"},        //
        {"12.34", "1.15", 125, "15.425"}, // 12.34 x 1.25
        {"12.34", "", 115, "14.191"},     // 12.34 x 1.15
        {" 0.5 ", "1.2", 125, "0.625"},   // spaces around
        {".8", "", 115, "0.92"},          //
        {"7.", "", 115, "8.05"},          //
        {"003.30", "", 115, "3.795"},     // zeros that carry nothing
        {"999999.999999", "1.15", 125, "1249999.99999875"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nameplate << " / " << r.service_factor);
        const motor460::expected<nec::overload_result> o =
            nec::overload(r.nameplate, r.service_factor);
        // Stops the test here on a refusal, because the lines below read the value, which exists
        // only on success.
        ASSERT_TRUE(o) << o.error().words();
        EXPECT_EQ(o->percent, r.percent);
        EXPECT_EQ(nec::decimal_text(o->amperes).view(), r.amperes);
    }
}

// Only digits with at most one point are read as a number, so signs, exponents and units are
// refused, and so is zero. A blank nameplate is refused too, unlike a blank service factor.
TEST(Nec2023Overload, RefusesWhatIsNotAPositiveNumber) {
    struct row {
        std::string_view nameplate;
        std::string_view service_factor;
        std::string_view error;
    };
    // The two messages tell which field was refused. The rows expecting the factor's message carry
    // a valid nameplate of 10, so the nameplate cannot be the cause.
    constexpr std::string_view nameplate_error = "nameplate current not a positive number";
    constexpr std::string_view factor_error = "service factor not a positive number";
    const row rows[] = {
        {"", "1.15", nameplate_error},
        {"0", "1.15", nameplate_error},
        {"0.000", "", nameplate_error},
        {"-3", "", nameplate_error},
        {"+3", "", nameplate_error},
        {"abc", "", nameplate_error},
        {"1e3", "", nameplate_error},
        {"1.2.3", "", nameplate_error},
        {".", "", nameplate_error},
        {"12 A", "", nameplate_error},
        {"1234567", "", "nameplate current out of range"},
        {"1.0000001", "", "nameplate current out of range"},
        {"10", "x", factor_error},
        {"10", "0", factor_error},
        {"10", "-1.15", factor_error},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.nameplate << " / " << r.service_factor);
        const motor460::expected<nec::overload_result> o =
            nec::overload(r.nameplate, r.service_factor);
        ASSERT_FALSE(o);
        EXPECT_EQ(o.error().words(), r.error);
        // Malformed text and a number with too many digits differ in their words but share this
        // kind.
        EXPECT_EQ(o.error().kind(), motor460::refusal_kind::unusable);
    }
}

} // namespace

// The NEC tables read back against rows of the reference notes, chosen where
// circulating copies are known to be misprinted, so a slip in typing shows.
#include "basis/nec2023/ampacity.hpp"
#include "basis/nec2023/circular_mils.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/grounding.hpp"
#include "basis/nec2023/impedance.hpp"
#include "basis/nec2023/motor_current.hpp"
#include "basis/nec2023/raceway_fill.hpp"
#include "basis/nec2023/standard_ratings.hpp"
#include "basis/nec2023/starters.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

namespace nec = motor460::nec2023;
using nec::wire_size;

// Rows are fetched by position, so a row dropped or inserted in the table shifts those after it
// and fails here even if each figure is right.
TEST(Nec2023Tables, MotorCurrents) {
    struct row {
        std::size_t index;
        std::string_view hp;
        // Tenths of an ampere, so that currents compare as whole numbers: 1.1 A is 11 and 590 A is
        // 5900.
        std::uint16_t tenths;
        std::string_view text;
    };
    // Table 430.250, 460 V column.
    const row rows[] = {
        {0, "1/2", 11, "1.1"},    {3, "1-1/2", 30, "3.0"},  {7, "7-1/2", 110, "11"},
        {8, "10", 140, "14"},     {17, "100", 1240, "124"}, {21, "250", 3020, "302"},
        {25, "450", 5150, "515"}, {26, "500", 5900, "590"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.hp);
        const nec::motor_current_row& t = nec::motor_current_table[r.index];
        EXPECT_EQ(t.hp_text, r.hp);
        EXPECT_EQ(t.tenths_a, r.tenths);
        // The text is checked as a figure of its own because no single format gives it: 30 tenths
        // reads "3.0", yet 110 tenths reads "11".
        EXPECT_EQ(t.current_text, r.text);
    }
    // is_sorted passes the later row as the first argument, so <= also rejects equal neighbours:
    // two rows of 10 hp would fail. The ratings must rise strictly.
    EXPECT_TRUE(std::is_sorted(nec::motor_current_table.begin(), nec::motor_current_table.end(),
                               [](const auto& a, const auto& b) { return a.hp <= b.hp; }));
}

// Two checks back each other up: eight sizes are compared figure by figure, then the loop over
// neighbours covers the sizes not listed, where a slip would often break the order.
TEST(Nec2023Tables, ConductorFigures) {
    struct row {
        wire_size size;
        std::uint16_t c60;
        std::uint16_t c75;
        std::uint32_t cmil;
        double r_steel;
        double x_steel;
        double r_pvc;
        double x_pvc;
        // In units of 1/10000 square inch: 97 is the 0.0097 of 14 AWG. The conduit fill figures
        // use the same unit, so areas add up and compare without rounding.
        std::uint32_t thhn_area;
    };
    // Table 310.16 Cu (old charts print 14 AWG as 20/20 and 3 AWG 90 C as
    // 110); Chapter 9 Table 8 cmil; Table 9 R and XL (one library shifts the
    // 10 and 8 AWG reactances by a row); Table 5 THHN area.
    const row rows[] = {
        {wire_size::awg14, 15, 20, 4110, 3.1, 0.073, 3.1, 0.058, 97},
        {wire_size::awg10, 30, 35, 10380, 1.2, 0.063, 1.2, 0.050, 211},
        {wire_size::awg8, 40, 50, 16510, 0.78, 0.065, 0.78, 0.052, 366},
        {wire_size::awg2, 95, 115, 66360, 0.20, 0.057, 0.19, 0.045, 1158},
        {wire_size::awg1_0, 125, 150, 105600, 0.12, 0.055, 0.12, 0.044, 1855},
        {wire_size::awg3_0, 165, 200, 167800, 0.079, 0.052, 0.077, 0.042, 2679},
        {wire_size::kcmil250, 215, 255, 250000, 0.054, 0.052, 0.052, 0.041, 3970},
        {wire_size::kcmil500, 320, 380, 500000, 0.029, 0.048, 0.027, 0.039, 7073},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(nec::wire_size_texts[nec::index_of(r.size)]);
        EXPECT_EQ(nec::ampacity(r.size, nec::terminal_rating::c60), r.c60);
        EXPECT_EQ(nec::ampacity(r.size, nec::terminal_rating::c75), r.c75);
        EXPECT_EQ(nec::circular_mils(r.size), r.cmil);
        // RMC and EMT must both read the steel columns; only PVC has its own pair.
        for (const auto kind : {nec::conduit_kind::rmc, nec::conduit_kind::emt}) {
            // EXPECT_EQ on doubles is exact, so the table has to hold the very same decimal
            // figure; a value reached by arithmetic could differ in the last bit.
            EXPECT_EQ(nec::impedance(r.size, kind).r, r.r_steel);
            EXPECT_EQ(nec::impedance(r.size, kind).x, r.x_steel);
        }
        EXPECT_EQ(nec::impedance(r.size, nec::conduit_kind::pvc).r, r.r_pvc);
        EXPECT_EQ(nec::impedance(r.size, nec::conduit_kind::pvc).x, r.x_pvc);
        EXPECT_EQ(nec::thhn_area(r.size), r.thhn_area);
    }
    // Every column grows with the size; resistance falls.
    for (std::size_t i = 1; i < nec::wire_size_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(nec::ampacity_table[i - 1].c60, nec::ampacity_table[i].c60);
        EXPECT_LT(nec::ampacity_table[i - 1].c75, nec::ampacity_table[i].c75);
        EXPECT_LT(nec::circular_mils_table[i - 1], nec::circular_mils_table[i]);
        EXPECT_LT(nec::thhn_area_table[i - 1], nec::thhn_area_table[i]);
        // Ties are allowed here, unlike the strict checks above, since figures of two digits can
        // round to the same value. Reactance is left out because it does not fall steadily: in
        // steel, 10 AWG has 0.063 and 8 AWG 0.065.
        EXPECT_GE(nec::impedance_table[i - 1].r_steel, nec::impedance_table[i].r_steel);
        EXPECT_GE(nec::impedance_table[i - 1].r_pvc, nec::impedance_table[i].r_pvc);
    }
}

// One list of trade sizes serves the three conduit kinds, so a size is first turned into a
// position and that position then read in the kind's own column.
TEST(Nec2023Tables, RacewayFill) {
    struct row {
        nec::conduit_kind kind;
        std::string_view trade;
        std::uint32_t fill40;
    };
    // Chapter 9 Table 4, 40 % column (one copy prints RMC 3/4 as 0.579, and
    // one carries EMT figures in the RMC 3/4 and 1 rows).
    const row rows[] = {
        {nec::conduit_kind::rmc, "3/4", 2200},   {nec::conduit_kind::rmc, "1", 3550},
        {nec::conduit_kind::rmc, "4", 51530},    {nec::conduit_kind::rmc, "6", 116630},
        {nec::conduit_kind::emt, "1-1/4", 5980}, {nec::conduit_kind::emt, "4", 59010},
        {nec::conduit_kind::pvc, "2", 13160},    {nec::conduit_kind::pvc, "6", 114270},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.trade);
        // A trade size that is not in the list gives the position size(), one past the end.
        const auto index = static_cast<std::size_t>(
            std::distance(nec::trade_sizes.begin(),
                          std::find(nec::trade_sizes.begin(), nec::trade_sizes.end(), r.trade)));
        // ASSERT rather than EXPECT: it leaves the test before a bad position can index fill40
        // below.
        ASSERT_LT(index, nec::trade_sizes.size());
        const nec::raceway_table& table = nec::raceway_fill(r.kind);
        // Sizes are offered from the front of the list, so a kind can leave out only the last
        // ones. With 10 offered, positions 0 to 9 are usable.
        ASSERT_LT(index, table.offered);
        EXPECT_EQ(table.fill40[index], r.fill40);
    }
    // EMT 5 and 6 are not offered: their 2023 figures are not confirmed.
    EXPECT_EQ(nec::raceway_fill(nec::conduit_kind::emt).offered, 10U);
    EXPECT_EQ(nec::raceway_fill(nec::conduit_kind::rmc).offered, 12U);
    EXPECT_EQ(nec::raceway_fill(nec::conduit_kind::pvc).offered, 12U);
}

TEST(Nec2023Tables, RatingsGroundingAndStarters) {
    // 2023 moved 10 A into Table 240.6(A); 1, 3, 6 and 601 are for fuses only.
    const auto has = [](const auto& table, std::uint16_t rating) {
        // Tells only whether the rating is present; the order is checked separately below.
        return std::find(table.begin(), table.end(), rating) != table.end();
    };
    for (const std::uint16_t rating : {10, 35, 45, 110, 225, 450, 700, 1600, 6000}) {
        EXPECT_TRUE(has(nec::breaker_ratings, rating)) << rating;
        EXPECT_TRUE(has(nec::fuse_ratings, rating)) << rating;
    }
    for (const std::uint16_t rating : {1, 3, 6, 601}) {
        EXPECT_FALSE(has(nec::breaker_ratings, rating)) << rating;
        EXPECT_TRUE(has(nec::fuse_ratings, rating)) << rating;
    }
    // Values between standard ratings, which must not appear: a 55 A figure has to go on to 60.
    for (const std::uint16_t rating : {55, 65, 900, 1100}) {
        EXPECT_FALSE(has(nec::fuse_ratings, rating)) << rating;
    }
    // With the four fuse-only ratings found above, one more rating added to or lost from just one
    // table changes this difference.
    EXPECT_EQ(nec::fuse_ratings.size(), nec::breaker_ratings.size() + 4);
    // Ascending order makes the first rating not below a figure the next standard one: 192.5 A
    // gives 200.
    EXPECT_TRUE(std::is_sorted(nec::breaker_ratings.begin(), nec::breaker_ratings.end()));
    EXPECT_TRUE(std::is_sorted(nec::fuse_ratings.begin(), nec::fuse_ratings.end()));

    // Table 250.122, copper.
    struct egc_row {
        std::size_t index;
        // The highest device rating the row covers. A rating between two rows takes the larger: 35
        // A uses the 60 row, 10 AWG.
        std::uint16_t not_exceeding;
        wire_size copper;
    };
    const egc_row egc_rows[] = {
        {0, 15, wire_size::awg14},       {2, 60, wire_size::awg10},
        {3, 100, wire_size::awg8},       {5, 300, wire_size::awg4},
        {9, 800, wire_size::awg1_0},     {12, 1600, wire_size::awg4_0},
        {14, 2500, wire_size::kcmil350}, {16, 4000, wire_size::kcmil500},
    };
    for (const egc_row& r : egc_rows) {
        SCOPED_TRACE(r.not_exceeding);
        EXPECT_EQ(nec::grounding_table[r.index].not_exceeding_a, r.not_exceeding);
        EXPECT_EQ(nec::grounding_table[r.index].copper, r.copper);
    }

    // NEMA sizes at 460 V.
    EXPECT_EQ(nec::starter_table.front().upto_hp, 2.0);
    EXPECT_EQ(nec::starter_table.front().text, "Nema 00");
    // The fifth step ends at 50 hp, which is why the 60 hp motor in the sizing cases gets a Nema
    // 4.
    EXPECT_EQ(nec::starter_table[4].upto_hp, 50.0);
    EXPECT_EQ(nec::starter_table[4].text, "Nema 3");
    // The starters reach 600 hp but the motor currents stop at 500, so a 400 hp motor has a next
    // step, 600 hp, that cannot be sized.
    EXPECT_EQ(nec::starter_table.back().upto_hp, 600.0);
    EXPECT_EQ(nec::starter_table.back().text, "Nema 7");
}

} // namespace

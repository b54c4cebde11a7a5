// Properties of the NEC basis over every whole rating and several lengths,
// against a search written here independently of the engine's.
#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/circuit_plans.hpp"
#include "basis/nec2023/circular_mils.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/grounding.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/motor_current.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/standard_ratings.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

namespace nec = motor460::nec2023;
using nec::wire_size;

// Every candidate in the order the rules give: aluminum has no 14 AWG.
std::vector<nec::conductor> candidates(nec::conductor_metal metal) {
    std::vector<nec::conductor> order;
    const std::size_t first = metal == nec::conductor_metal::aluminum ? 1 : 0;
    for (std::size_t i = first; i <= nec::index_of(wire_size::kcmil500); ++i) {
        order.push_back({static_cast<wire_size>(i), 1});
    }
    for (std::uint8_t sets = 2; sets <= 8; ++sets) {
        for (std::size_t i = nec::index_of(wire_size::awg1_0);
             i <= nec::index_of(wire_size::kcmil500); ++i) {
            order.push_back({static_cast<wire_size>(i), sets});
        }
    }
    return order;
}

double drop_of(const nec::conductor& wire, double amperes, std::uint16_t feet,
               const nec::options& opts) {
    const auto rx = nec::impedance(wire.size, opts.conduit, opts.metal);
    const double ze = rx.r * opts.pf + rx.x * std::sqrt(1.0 - opts.pf * opts.pf);
    return std::sqrt(3.0) * amperes * ze * feet / 1000.0 / wire.sets;
}

// The smaller of the 90 °C ampacity x the factor and the terminals' column,
// x sets >= 1.25 x tenths / 10, in hundredths of an ampere.
bool covers(const nec::conductor& wire, std::uint16_t tenths, const nec::options& opts) {
    const std::uint64_t corrected =
        std::uint64_t{nec::ampacity_90(wire.size, opts.metal)} * nec::ambient_factor(opts.ambient);
    const std::uint64_t terminal =
        std::uint64_t{nec::ampacity(wire.size, opts.terminals, opts.metal)} * 100U;
    return 8U * std::min(corrected, terminal) * wire.sets >= std::uint64_t{tenths} * 100U;
}

// The smallest standard rating at or above tenths / 10 x percent / 100.
template <typename Ratings>
std::uint16_t rounded_up(std::uint16_t tenths, std::uint32_t percent, const Ratings& ratings) {
    for (const std::uint16_t rating : ratings) {
        if (std::uint64_t{rating} * 1000U >= std::uint64_t{tenths} * percent) {
            return rating;
        }
    }
    return 0;
}

// The first row of Table 250.122 not exceeded by the rating.
std::uint16_t grounding_row_for(std::uint16_t rating_a) {
    for (const auto& row : nec::grounding_table) {
        if (rating_a <= row.not_exceeding_a) {
            return row.not_exceeding_a;
        }
    }
    return 0;
}

constexpr auto instantaneous = nec::breaker_type::instantaneous;
constexpr auto nontime = nec::fuse_type::nontime;
constexpr auto premium = nec::motor_design::premium;
constexpr auto inverse = nec::breaker_type::inverse;
constexpr auto dual = nec::fuse_type::dual;
constexpr auto standard = nec::motor_design::standard;

const nec::options option_sets[] = {
    {},
    {nec::terminal_rating::c60, nec::conduit_kind::pvc, 0.85, 3.0},
    {nec::terminal_rating::c75, nec::conduit_kind::emt, 1.0, 5.0},
    {nec::terminal_rating::c60, nec::conduit_kind::rmc, 0.5, 1.0},
    {nec::terminal_rating::c75, nec::conduit_kind::rmc, 0.85, 3.0, instantaneous},
    {nec::terminal_rating::c75, nec::conduit_kind::pvc, 0.9, 3.0, instantaneous, nontime, premium},
    {nec::terminal_rating::c60, nec::conduit_kind::emt, 0.85, 2.0, nec::breaker_type::inverse,
     nontime, premium},
    // The installation conditions: hot and cold ambients of either scale,
    // aluminum, XHHW.
    {nec::terminal_rating::c75,
     nec::conduit_kind::rmc,
     0.85,
     3.0,
     inverse,
     dual,
     standard,
     {43, nec::temperature_scale::celsius},
     nec::conductor_metal::aluminum,
     nec::insulation::xhhw},
    {nec::terminal_rating::c60,
     nec::conduit_kind::pvc,
     0.9,
     5.0,
     nec::breaker_type::inverse,
     nontime,
     premium,
     {104, nec::temperature_scale::fahrenheit},
     nec::conductor_metal::copper,
     nec::insulation::xhhw},
    {nec::terminal_rating::c75,
     nec::conduit_kind::emt,
     0.85,
     3.0,
     inverse,
     dual,
     standard,
     {-40, nec::temperature_scale::celsius},
     nec::conductor_metal::aluminum,
     nec::insulation::thhn},
    {nec::terminal_rating::c75,
     nec::conduit_kind::pvc,
     0.85,
     2.0,
     instantaneous,
     dual,
     standard,
     {85, nec::temperature_scale::celsius},
     nec::conductor_metal::copper,
     nec::insulation::thhn},
    {nec::terminal_rating::c60,
     nec::conduit_kind::rmc,
     0.7,
     3.0,
     inverse,
     dual,
     standard,
     {185, nec::temperature_scale::fahrenheit},
     nec::conductor_metal::aluminum,
     nec::insulation::xhhw},
};

// Table 430.52(C)(1): the percents of the breaker and fuses of the options.
std::uint32_t breaker_percent(const nec::options& opts) {
    if (opts.breaker == instantaneous) {
        return opts.design == premium ? 1100 : 800;
    }
    return 250;
}

constexpr std::uint16_t lengths[] = {10, 100, 250, 500, 1000, 2500, 5000};

// The working, where it was asked for: every candidate from the minimum on,
// in order, each with its own verdict and drop, up to the last one tried.
void check_tried(const nec::search_working& w, const std::vector<nec::conductor>& order,
                 std::size_t first_covering, std::size_t last, std::uint16_t tenths,
                 std::uint16_t feet, const nec::options& opts) {
    ASSERT_EQ(w.tried_count, last - first_covering + 1);
    for (std::size_t i = 0; i < w.tried_count; ++i) {
        const nec::candidate& t = w.tried.at(i);
        EXPECT_EQ(t.wire.size, order[first_covering + i].size);
        EXPECT_EQ(t.wire.sets, order[first_covering + i].sets);
        EXPECT_EQ(t.covers_ampacity, covers(t.wire, tenths, opts));
        EXPECT_EQ(t.drop_volts, drop_of(t.wire, tenths / 10.0, feet, opts));
    }
}

void check_circuit(const nec::circuit_result& m, const nec::search_working* w, std::uint16_t feet,
                   const nec::options& opts) {
    const std::vector<nec::conductor> order = candidates(opts.metal);
    const std::uint16_t tenths = m.row.tenths_a;
    const double amperes = tenths / 10.0;
    const double limit = 460.0 * opts.max_drop_pct / 100.0;

    std::size_t first_covering = order.size();
    std::size_t first_passing = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool c = covers(order[i], tenths, opts);
        if (c && first_covering == order.size()) {
            first_covering = i;
        }
        if (c && drop_of(order[i], amperes, feet, opts) < limit) {
            first_passing = i;
            break;
        }
    }
    ASSERT_LT(first_covering, order.size()); // every row has a minimum
    EXPECT_EQ(m.minimum.wire.size, order[first_covering].size);
    EXPECT_EQ(m.minimum.wire.sets, order[first_covering].sets);
    // An instantaneous-trip breaker's setting is its percent exactly, in
    // thousandths of an ampere; its grounding conductor is read for dual
    // element fuses (250.122(D)(2)), and for the fuses offered where larger.
    const std::uint32_t breaker_pct = breaker_percent(opts);
    const std::uint32_t fuse_pct = opts.fuse == nontime ? 300 : 175;
    EXPECT_EQ(m.breaker.percent, breaker_pct);
    EXPECT_EQ(m.fuse.percent, fuse_pct);
    const std::uint16_t fuse_a = rounded_up(tenths, fuse_pct, nec::fuse_ratings);
    EXPECT_EQ(m.fuse.rating_a, fuse_a);
    std::uint16_t egc_device_a = 0;
    if (opts.breaker == instantaneous) {
        EXPECT_TRUE(m.breaker.setting);
        EXPECT_EQ(m.breaker.rating_a, 0);
        EXPECT_EQ(nec::decimal_text(m.breaker.exact).view(),
                  nec::decimal_text({std::uint64_t{tenths} * breaker_pct, 3}).view());
        egc_device_a = rounded_up(tenths, 175, nec::fuse_ratings);
    } else {
        EXPECT_FALSE(m.breaker.setting);
        egc_device_a = rounded_up(tenths, breaker_pct, nec::breaker_ratings);
        EXPECT_EQ(m.breaker.rating_a, egc_device_a);
    }
    egc_device_a = std::max(egc_device_a, fuse_a);
    if (first_passing == order.size()) {
        EXPECT_EQ(m.result, nec::outcome::conductor_too_large);
        if (w != nullptr) {
            check_tried(*w, order, first_covering, order.size() - 1, tenths, feet, opts);
        }
        return;
    }
    ASSERT_EQ(m.result, nec::outcome::ok);
    const nec::conductor& chosen = m.chosen.wire;
    EXPECT_EQ(chosen.size, order[first_passing].size);
    EXPECT_EQ(chosen.sets, order[first_passing].sets);
    EXPECT_TRUE(covers(chosen, tenths, opts));
    EXPECT_LT(m.drop_volts, limit);
    EXPECT_EQ(m.drop_volts, drop_of(chosen, amperes, feet, opts));
    if (w != nullptr) {
        check_tried(*w, order, first_covering, first_passing, tenths, feet, opts);
    }
    // The EGC: of the metal's column, grown only past the minimum after the
    // factor, never above one phase conductor, never below the table size
    // unless that cap holds.
    for (const auto& row : nec::grounding_table) {
        if (egc_device_a <= row.not_exceeding_a) {
            EXPECT_EQ(m.egc.table_size, nec::metal_of(opts.metal).grounding(row));
            break;
        }
    }
    EXPECT_EQ(m.egc.minimum_cmil, std::uint64_t{nec::circular_mils(order[first_covering].size)} *
                                      order[first_covering].sets);
    EXPECT_LE(m.egc.size, chosen.size);
    EXPECT_TRUE(m.egc.size >= m.egc.table_size || m.egc.capped);
    EXPECT_EQ(m.egc.table_rating_a, grounding_row_for(egc_device_a));
    if (!m.egc.capped) {
        EXPECT_GE(nec::circular_mils(m.egc.size), m.egc.required_cmil);
    }
    // The conduit holds the set, the size below does not.
    EXPECT_EQ(m.conduit.sets, chosen.sets);
    EXPECT_FALSE(m.conduit.trade_size.empty());
    EXPECT_EQ(m.conduit.phase_area, nec::area(chosen.size, opts.wire));
    EXPECT_EQ(m.conduit.egc_area, nec::area(m.egc.size, opts.wire));
    EXPECT_LE(m.conduit.total_area, m.conduit.fill40_area);
    if (m.conduit.has_size_below) {
        EXPECT_GT(m.conduit.total_area, m.conduit.fill40_below);
    }
}

TEST(Nec2023Property, EveryWholeRatingAndLength) {
    for (const nec::options& opts : option_sets) {
        // The schedule's plans, kept over every motor of the options.
        nec::circuit_plans plans(opts);
        for (int hp = 0; hp <= 500; ++hp) {
            for (const std::uint16_t feet : lengths) {
                SCOPED_TRACE(testing::Message()
                             << hp << " hp, " << feet << " ft, pf " << opts.pf << ", devices "
                             << static_cast<int>(opts.breaker) << static_cast<int>(opts.fuse)
                             << static_cast<int>(opts.design) << ", ambient "
                             << opts.ambient.degrees << ", metal " << static_cast<int>(opts.metal));
                // Sized as the schedule sizes it, and again with the working.
                const nec::motor_result motor = nec::size_motor(static_cast<float>(hp), feet, opts);
                nec::motor_result again;
                nec::motor_working working;
                nec::size_motor(static_cast<float>(hp), feet, opts, again, &working);
                nec::motor_result planned;
                nec::size_motor(static_cast<float>(hp), feet, plans, planned);
                ASSERT_EQ(motor.result, nec::outcome::ok);
                ASSERT_EQ(planned.result, nec::outcome::ok);
                ASSERT_EQ(again.result, nec::outcome::ok);
                // The row is the first at or above the rating.
                EXPECT_GE(motor.minimum.row.hp, hp);
                EXPECT_EQ(motor.minimum.row.raised, motor.minimum.row.hp > hp);
                for (const auto& row : nec::motor_current_table) {
                    if (row.hp >= hp) {
                        EXPECT_EQ(row.hp, motor.minimum.row.hp);
                        break;
                    }
                }
                check_circuit(motor.minimum, nullptr, feet, opts);
                check_circuit(again.minimum, &working.minimum, feet, opts);
                check_circuit(planned.minimum, nullptr, feet, opts);
                // Stepped from the row: never the motor's own circuit again.
                EXPECT_GT(motor.future_hp, motor.minimum.row.hp);
                if (motor.future_hp > 500.0) {
                    EXPECT_EQ(motor.future.result, nec::outcome::future_not_in_table);
                    EXPECT_EQ(working.future.tried_count, 0);
                } else {
                    EXPECT_GT(motor.future.row.tenths_a, motor.minimum.row.tenths_a);
                    check_circuit(motor.future, nullptr, feet, opts);
                    check_circuit(again.future, &working.future, feet, opts);
                    check_circuit(planned.future, nullptr, feet, opts);
                    EXPECT_FALSE(planned.future.row.raised);
                }
                if (testing::Test::HasFailure()) {
                    return;
                }
            }
        }
    }
}

// The schedule's plans keep, for each row, the longest run each candidate
// passes over; the circuit they give must be the one the candidates tried
// one by one give, at every length about those runs' ends.
TEST(Nec2023Property, PlannedLengthsAgreeWithTheCandidatesTried) {
    for (const nec::options& opts : {option_sets[0], option_sets[3], option_sets[7]}) {
        nec::circuit_plans plans(opts);
        for (std::size_t r = 0; r < nec::motor_current_table.size(); ++r) {
            const auto& row = nec::motor_current_table[r];
            // Sized twice, the row keeps its runs; every length about each
            // run's end, and a sweep of the rest.
            plans.of(r);
            const nec::search_start& start = plans.of(r).start;
            ASSERT_TRUE(start.has_stairs);
            std::vector<std::uint16_t> feet{0, 1, 65535};
            for (std::uint32_t f = 2; f < 65535; f += 97) {
                feet.push_back(static_cast<std::uint16_t>(f));
            }
            for (std::size_t k = 0; k < start.stairs; ++k) {
                const std::uint16_t end = start.stair_feet.at(k);
                for (const int step : {-1, 0, 1}) {
                    if ((end > 0 || step >= 0) && (end < 65535 || step <= 0)) {
                        feet.push_back(static_cast<std::uint16_t>(end + step));
                    }
                }
            }
            for (const std::uint16_t f : feet) {
                nec::motor_result planned;
                nec::size_motor(static_cast<float>(row.hp), f, plans, planned);
                nec::motor_result tried;
                nec::motor_working working;
                nec::size_motor(static_cast<float>(row.hp), f, opts, tried, &working);
                for (const bool future : {false, true}) {
                    const nec::circuit_result& a = future ? planned.future : planned.minimum;
                    const nec::circuit_result& b = future ? tried.future : tried.minimum;
                    SCOPED_TRACE(testing::Message() << row.hp << " hp, " << f << " ft, future "
                                                    << future << ", pf " << opts.pf);
                    ASSERT_EQ(a.result, b.result);
                    EXPECT_EQ(a.minimum.wire.size, b.minimum.wire.size);
                    EXPECT_EQ(a.minimum.wire.sets, b.minimum.wire.sets);
                    EXPECT_EQ(a.minimum.drop_volts, b.minimum.drop_volts);
                    EXPECT_EQ(a.chosen.wire.size, b.chosen.wire.size);
                    EXPECT_EQ(a.chosen.wire.sets, b.chosen.wire.sets);
                    EXPECT_EQ(a.drop_volts, b.drop_volts);
                    EXPECT_EQ(a.drop_percent, b.drop_percent);
                    EXPECT_EQ(a.egc.size, b.egc.size);
                    EXPECT_EQ(a.conduit.trade_size, b.conduit.trade_size);
                }
                if (testing::Test::HasFailure()) {
                    return;
                }
            }
        }
    }
}

} // namespace

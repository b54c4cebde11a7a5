// Every row of the conduit kinds and the termination columns reaches the
// command line, the texts and the figures it stands for (a row added to a
// table without a case here fails); the trade sizes of IMC and PVC 80 worked
// by hand.
#include "basis/list/program_bases.hpp"
#include "basis/nec2023/conduit.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "cli/options.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace nec = motor460::nec2023;
using nec::wire_size;

// The NEC options a command line with one setting makes.
nec::options parsed(std::string_view option, std::string_view value) {
    const std::vector<std::string_view> args{"--code", "nec2023", option, value};
    const motor460::command cmd = motor460::parse_command(args, motor460::program_bases());
    EXPECT_EQ(cmd.problem, "");
    const std::unique_ptr<motor460::sizing_basis> basis = cmd.basis.make();
    const auto* made = dynamic_cast<const motor460::nec_basis*>(basis.get());
    return made != nullptr ? made->options() : nec::options{};
}

template <typename Cases> auto case_named(const Cases& cases, std::string_view name) {
    return std::find_if(std::begin(cases), std::end(cases),
                        [name](const auto& c) { return c.name == name; });
}

TEST(Nec2023Kinds, EveryConduitKindReachesItsUses) {
    struct kind_case {
        std::string_view name;
        nec::conduit_kind kind;
        std::string_view report_name;
        std::string_view label;
        // Three 1/0 and a 6 AWG EGC: 3 x 0.1855 + 0.0507 = 0.6072 in2, over
        // the 40 % of EMT 1-1/4 (0.5980), PVC 1-1/4 (0.5810) and PVC 80
        // 1-1/4 (0.4950), under RMC 1-1/4 (0.6100) and IMC 1-1/4 (0.6590).
        std::string_view trade_size;
        // Table 9, 2 AWG: the first row where the PVC and steel R differ.
        double r;
        double x;
    };
    const kind_case cases[] = {
        {"rmc", nec::conduit_kind::rmc, "rigid conduit", "Rigid metal conduit", "1-1/4", 0.20,
         0.057},
        {"emt", nec::conduit_kind::emt, "EMT", "EMT", "1-1/2", 0.20, 0.057},
        {"pvc", nec::conduit_kind::pvc, "PVC conduit", "PVC, schedule 40", "1-1/2", 0.19, 0.045},
        {"imc", nec::conduit_kind::imc, "IMC", "IMC", "1-1/4", 0.20, 0.057},
        {"pvc80", nec::conduit_kind::pvc80, "PVC 80 conduit", "PVC, schedule 80", "1-1/2", 0.19,
         0.045},
    };
    for (const nec::conduit_kind_row& row : nec::conduit_kinds) {
        SCOPED_TRACE(row.name);
        const auto* c = case_named(cases, row.name);
        ASSERT_NE(c, std::end(cases)) << "no case for the kind";
        EXPECT_EQ(parsed("--conduit", c->name).conduit, c->kind);
        EXPECT_EQ(row.kind, c->kind);
        EXPECT_EQ(nec::conduit_name(c->kind), c->report_name);
        EXPECT_EQ(row.label, c->label);
        const nec::options opts{nec::terminal_rating::c75, c->kind, 0.85, 3.0};
        EXPECT_TRUE(nec::options_valid(opts));
        // The raceway as one part of the conditions.
        std::string part(" ");
        part.append(c->report_name).append(",");
        EXPECT_NE(motor460::nec_menu_line(opts).view().find(part), std::string_view::npos);
        EXPECT_EQ(nec::fill_conduit({wire_size::awg1_0, 1}, wire_size::awg6, c->kind).trade_size,
                  c->trade_size);
        EXPECT_EQ(nec::impedance(wire_size::awg2, c->kind).r, c->r);
        EXPECT_EQ(nec::impedance(wire_size::awg2, c->kind).x, c->x);
    }
    // One past the last row is no kind.
    const nec::options beyond{nec::terminal_rating::c75,
                              static_cast<nec::conduit_kind>(nec::conduit_kinds.size()), 0.85, 3.0};
    EXPECT_FALSE(nec::options_valid(beyond));
}

// The smallest trade size of IMC and of PVC schedule 80 whose 40 % of
// Chapter 9 Table 4 holds three phase conductors and the EGC (Table 5).
TEST(Nec2023Kinds, ImcAndPvc80TradeSizesByHand) {
    struct size_found {
        std::string_view trade_size;
        std::uint32_t fill40 = 0;
        std::uint32_t below = 0; // the next smaller size's 40 %, 0 for none
    };
    struct fill_case {
        wire_size phase = wire_size::awg14;
        wire_size egc = wire_size::awg14;
        nec::insulation type = nec::insulation::thhn;
        std::uint32_t total = 0;
        size_found imc;
        size_found pvc80;
    };
    using enum nec::wire_size;
    using enum nec::insulation;
    const fill_case cases[] = {
        // 3 x 0.0366 + 0.0211 = 0.1309: over RMC 1/2 (0.125), within IMC 1/2.
        {awg8, awg10, thhn, 1309, {"1/2", 1370, 0}, {"3/4", 1640, 870}},
        // 3 x 0.0507 + 0.0366 = 0.1887: PVC 40 3/4 (0.203) holds it, PVC 80
        // 3/4 does not.
        {awg6, awg8, thhn, 1887, {"3/4", 2350, 1370}, {"1", 2750, 1640}},
        // 3 x 0.0590 + 0.0437 = 0.2207.
        {awg6, awg8, xhhw, 2207, {"3/4", 2350, 1370}, {"1", 2750, 1640}},
        // 3 x 0.1158 + 0.0366 = 0.3840, IMC 1's 40 % to the digit: it holds,
        // although 40 % of its total area, 0.4 x 0.959 = 0.3836, would not.
        {awg2, awg8, thhn, 3840, {"1", 3840, 2350}, {"1-1/4", 4950, 2750}},
        // 3 x 0.1855 + 0.0507 = 0.6072.
        {awg1_0, awg6, thhn, 6072, {"1-1/4", 6590, 3840}, {"1-1/2", 6840, 4950}},
        // 3 x 0.3237 + 0.1158 = 1.0869.
        {awg4_0, awg2, thhn, 10869, {"2", 14520, 8900}, {"2", 11500, 6840}},
        // The largest set: 4 x 0.7073 = 2.8292.
        {kcmil500, kcmil500, thhn, 28292, {"3", 31690, 20540}, {"3-1/2", 34750, 25770}},
    };
    for (const fill_case& c : cases) {
        SCOPED_TRACE(c.total);
        for (const auto& [kind, expected] : {std::pair{nec::conduit_kind::imc, c.imc},
                                             std::pair{nec::conduit_kind::pvc80, c.pvc80}}) {
            SCOPED_TRACE(nec::conduit_name(kind));
            const nec::conduit_fill f = nec::fill_conduit({c.phase, 1}, c.egc, kind, c.type);
            EXPECT_EQ(f.total_area, c.total);
            EXPECT_EQ(f.trade_size, expected.trade_size);
            EXPECT_EQ(f.fill40_area, expected.fill40);
            EXPECT_EQ(f.has_size_below, expected.below != 0);
            EXPECT_EQ(f.fill40_below, expected.below);
        }
    }
}

// 25 hp at 300 ft, 60 C terminals: 34 A, 42.5 A; 6 AWG (55 A), a 90 A
// breaker and the 100 A row's 8 AWG EGC. IMC takes the steel columns of
// Table 9 as RMC does, PVC 80 the PVC ones as PVC 40; each its own areas.
TEST(Nec2023Kinds, ImcAndPvc80SizeAMotorOnTheirTableNineColumns) {
    struct motor_case {
        nec::conduit_kind kind;
        std::string_view drop;
        std::string_view conduit;
    };
    // Ze steel 0.49 x 0.85 + 0.064 x 0.526783 = 0.450214: 1.732051 x 34 x
    // 0.450214 x 0.3 = 7.95 V; PVC 0.4165 + 0.051 x 0.526783 = 0.443366:
    // 7.83 V. 3 x 0.0507 + 0.0366 = 0.1887 in2: RMC 3/4 (0.220), IMC 3/4
    // (0.235), PVC 3/4 (0.203); PVC 80 3/4 (0.164) is short, 1 (0.275).
    const motor_case cases[] = {
        {nec::conduit_kind::rmc, "7.95", "3/4\""},
        {nec::conduit_kind::imc, "7.95", "3/4\""},
        {nec::conduit_kind::pvc, "7.83", "3/4\""},
        {nec::conduit_kind::pvc80, "7.83", "1\""},
    };
    const auto sized = [](nec::conduit_kind kind) {
        const nec::options opts{nec::terminal_rating::c60, kind, 0.85, 3.0};
        return nec::size_motor(25.0F, 300, opts).minimum;
    };
    for (const motor_case& c : cases) {
        SCOPED_TRACE(nec::conduit_name(c.kind));
        const nec::circuit_result m = sized(c.kind);
        ASSERT_EQ(m.result, nec::outcome::ok);
        EXPECT_EQ(m.chosen.wire.size, wire_size::awg6);
        EXPECT_EQ(m.egc.size, wire_size::awg8);
        EXPECT_EQ(nec::drop_text(m.drop_volts).view(), c.drop);
        EXPECT_EQ(nec::conduit_text(m.conduit).view(), c.conduit);
    }
    EXPECT_EQ(sized(nec::conduit_kind::imc).drop_volts, sized(nec::conduit_kind::rmc).drop_volts);
    EXPECT_EQ(sized(nec::conduit_kind::pvc80).drop_volts, sized(nec::conduit_kind::pvc).drop_volts);
}

TEST(Nec2023Kinds, EveryTerminationColumnReachesItsUses) {
    struct column_case {
        std::string_view name;
        nec::terminal_rating rating;
        std::string_view menu;
        std::string_view label;
        // 25 hp at 300 ft: 34 A, 125 % is 42.5 A; 8 AWG carries 40 A at
        // 60 C (short) and 50 A at 75 C, 6 AWG 55 A at 60 C.
        std::string_view working_lines;
    };
    const column_case cases[] = {
        {"60", nec::terminal_rating::c60, "60C", "60 \u00b0C",
         "60 C terminals, rigid conduit, pf 0.85, drop under 3 % [options]\n"
         "Minimum: 25 hp at 300 ft [motor]\n"
         "25 hp: the 25 hp row, 34 A [Table 430.250]\n"
         "125 % of 34 A = 42.5 A [430.22]\n"
         "8awg: 40 A at 60 C, under 42.5 A [Table 310.16]\n"
         "6awg: 55 A at 60 C, covers 42.5 A [Table 310.16]\n"},
        {"75", nec::terminal_rating::c75, "75C", "75 \u00b0C",
         "75 C terminals, rigid conduit, pf 0.85, drop under 3 % [options]\n"
         "Minimum: 25 hp at 300 ft [motor]\n"
         "25 hp: the 25 hp row, 34 A [Table 430.250]\n"
         "125 % of 34 A = 42.5 A [430.22]\n"
         "10awg: 35 A at 75 C, under 42.5 A [Table 310.16]\n"
         "8awg: 50 A at 75 C, covers 42.5 A [Table 310.16]\n"},
    };
    for (const nec::terminal_column& row : nec::terminal_columns) {
        SCOPED_TRACE(row.name);
        const auto* c = case_named(cases, row.name);
        ASSERT_NE(c, std::end(cases)) << "no case for the column";
        EXPECT_EQ(parsed("--terminals", c->name).terminals, c->rating);
        EXPECT_EQ(row.rating, c->rating);
        EXPECT_EQ(row.label, c->label);
        const nec::options opts{c->rating, nec::conduit_kind::rmc, 0.85, 3.0};
        std::string part(", ");
        part.append(c->menu).append(" terminals, rigid conduit,");
        EXPECT_NE(motor460::nec_menu_line(opts).view().find(part), std::string_view::npos);
        motor460::nec_basis basis(opts);
        const std::string working = basis.size({25.0F, 300}, {}).working()->text;
        EXPECT_NE(working.find(c->working_lines), std::string::npos) << working;
    }
    const nec::options beyond{static_cast<nec::terminal_rating>(nec::terminal_columns.size()),
                              nec::conduit_kind::rmc, 0.85, 3.0};
    EXPECT_FALSE(nec::options_valid(beyond));
}

} // namespace

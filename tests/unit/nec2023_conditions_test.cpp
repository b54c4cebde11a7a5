// The installation conditions of the NEC basis: the ambient factor on the
// 90 °C column against the terminals' column, aluminum, XHHW; each worked by
// hand from the tables, and each row of their tables reaching the command
// line, the texts and the figures it stands for.
#include "basis/list/program_bases.hpp"
#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/ampacity.hpp"
#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/grounding.hpp"
#include "basis/nec2023/impedance.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/raceway_fill.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "cli/options.hpp"
#include "common/bases.hpp"
#include "console/string_sink.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace nec = motor460::nec2023;
using nec::conductor_metal;
using nec::insulation;
using nec::temperature_scale;
using nec::wire_size;

constexpr auto celsius = temperature_scale::celsius;
constexpr auto fahrenheit = temperature_scale::fahrenheit;

nec::options at(std::int16_t degrees, temperature_scale scale = celsius) {
    nec::options opts;
    opts.ambient = {degrees, scale};
    return opts;
}

nec::options aluminum() {
    nec::options opts;
    opts.metal = conductor_metal::aluminum;
    return opts;
}

std::string wire(const nec::conductor& w) {
    return std::string(nec::conductor_text(w).view());
}

std::string dec(const nec::decimal& d) {
    return std::string(nec::decimal_text(d).view());
}

// A command line of NEC settings: its options, or its problem.
struct parsed_line {
    nec::options opts;
    std::string problem;
};

parsed_line parse(std::vector<std::string_view> settings) {
    std::vector<std::string_view> args{"--code", "nec2023"};
    args.insert(args.end(), settings.begin(), settings.end());
    const motor460::command cmd = motor460::parse_command(args, motor460::program_bases());
    parsed_line line{{}, cmd.problem};
    if (cmd.problem.empty()) {
        const std::unique_ptr<motor460::sizing_basis> basis = cmd.basis.make();
        const auto* made = dynamic_cast<const motor460::nec_basis*>(basis.get());
        EXPECT_NE(made, nullptr);
        if (made != nullptr) {
            line.opts = made->options();
        }
    }
    return line;
}

TEST(Nec2023Ambient, FactorAgainstTheTerminalsColumn) {
    struct step {
        std::string_view wire;
        std::string_view corrected; // 90 °C x the factor
        std::string_view allowable;
        bool terminals_limit;
        bool covers;
    };
    struct ambient_case {
        float hp;
        std::int16_t degrees;
        std::vector<step> steps; // from the candidate before the minimum
    };
    const std::vector<ambient_case> cases{
        // 20 hp, 27 A, 33.75 A at 40 C (0.91): 12 AWG 30 x 0.91 = 27.3 A over
        // 25 A at 75 C, under; 10 AWG 40 x 0.91 = 36.4 A over 35 A: 35 A covers.
        {20.0F, 40, {{"12awg", "27.3", "25", true, false}, {"10awg", "36.4", "35", true, true}}},
        // 25 hp, 34 A, 42.5 A. At 35 C (0.96) the terminals still limit:
        // 8 AWG 55 x 0.96 = 52.8 A over 50 A.
        {25.0F, 35, {{"10awg", "38.4", "35", true, false}, {"8awg", "52.8", "50", true, true}}},
        // At 50 C (0.82) the factor does: 55 x 0.82 = 45.1 A under 50 A,
        // still covering 42.5 A.
        {25.0F,
         50,
         {{"10awg", "32.8", "32.8", false, false}, {"8awg", "45.1", "45.1", false, true}}},
        // At 55 C (0.76) 8 AWG drops to 41.8 A, under; 6 AWG 75 x 0.76 = 57 A.
        {25.0F, 55, {{"8awg", "41.8", "41.8", false, false}, {"6awg", "57", "57", false, true}}},
    };
    for (const ambient_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " hp at " << c.degrees << " C");
        const nec::options opts = at(c.degrees);
        const nec::circuit_result m = nec::size_motor(c.hp, 10, opts).minimum;
        ASSERT_EQ(m.result, nec::outcome::ok);
        const nec::candidate before =
            nec::evaluate({static_cast<wire_size>(nec::index_of(m.minimum.wire.size) - 1), 1},
                          m.row.tenths_a, 10, m.limit_volts, opts);
        for (const auto& [got, expected] :
             {std::pair{before, c.steps.at(0)}, std::pair{m.minimum, c.steps.at(1)}}) {
            EXPECT_EQ(wire(got.wire), expected.wire);
            EXPECT_EQ(dec(got.corrected), expected.corrected);
            EXPECT_EQ(dec(got.allowable), expected.allowable);
            EXPECT_EQ(got.terminals_limit, expected.terminals_limit);
            EXPECT_EQ(got.covers_ampacity, expected.covers);
        }
    }
    // With 60 C terminals at 40 C: 6 AWG 75 x 0.91 = 68.25 A over 55 A at 60 C.
    nec::options sixty = at(40);
    sixty.terminals = nec::terminal_rating::c60;
    const nec::candidate six = nec::evaluate({wire_size::awg6, 1}, 400, 10, 13.8, sixty);
    EXPECT_EQ(dec(six.corrected), "68.25");
    EXPECT_EQ(dec(six.allowable), "55");
    EXPECT_TRUE(six.terminals_limit);
}

TEST(Nec2023Ambient, FactorDecidesBetweenOneConductorAndParallelSets) {
    // 250 hp, 302 A, 377.5 A, 10 ft. Up to 40 C (0.91) one 500 kcmil holds:
    // 430 x 0.91 = 391.3 A over 380 A, and 380 A covers. From 41 C (0.87)
    // it carries 374.1 A, under; 2 x 1/0 carry 2 x 147.9 = 295.8 A, 2 x 2/0
    // 2 x 169.65 = 339.3 A, 2 x 3/0 2 x 195.75 = 391.5 A, the first. At 46 C
    // (0.82) 2 x 3/0 carry 2 x 184.5 = 369 A, under; 2 x 4/0 2 x 213.2 =
    // 426.4 A.
    struct row {
        std::int16_t degrees;
        std::string_view minimum;
        std::string_view allowable_total;
    };
    const row rows[] = {
        {30, "500MCM", "380"},     {40, "500MCM", "380"},     {41, "2x3/0awg", "391.5"},
        {43, "2x3/0awg", "391.5"}, {45, "2x3/0awg", "391.5"}, {46, "2x4/0awg", "426.4"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.degrees);
        const nec::circuit_result m = nec::size_motor(250.0F, 10, at(r.degrees)).minimum;
        ASSERT_EQ(m.result, nec::outcome::ok);
        EXPECT_EQ(wire(m.minimum.wire), r.minimum);
        EXPECT_EQ(dec(m.minimum.allowable_total), r.allowable_total);
        EXPECT_EQ(wire(m.chosen.wire), r.minimum);
        // Without the factor one 500 kcmil would do.
        EXPECT_EQ(wire(m.uncorrected_minimum), "500MCM");
    }
    // 250.122(B): the sets the ambient forced are the minimum, so the EGC is
    // not grown: the 800 A breaker's row, 1/0, in each conduit. 3 x 0.2679 +
    // 0.1855 = 0.9892 in2: RMC 1-1/2 holds 0.829, 2 holds 1.363.
    const nec::circuit_result hot = nec::size_motor(250.0F, 10, at(43)).minimum;
    EXPECT_EQ(hot.egc.table_rating_a, 800);
    EXPECT_FALSE(hot.egc.enlarged);
    EXPECT_EQ(hot.egc.size, wire_size::awg1_0);
    EXPECT_EQ(hot.conduit.total_area, 9892U);
    EXPECT_EQ(nec::conduit_text(hot.conduit).view(), "2x2\"");
}

TEST(Nec2023Ambient, OutOfRangeAndBothScales) {
    // Table 310.15(B)(1)(1) has a 90 C factor from "10 or less" (taken down
    // to -40) to 85 C, 185 F.
    struct range_case {
        nec::ambient_temperature ambient;
        bool valid = false;
    };
    const range_case ranges[] = {
        {{-40, celsius}, true},    {{-41, celsius}, false},
        {{85, celsius}, true},     {{86, celsius}, false},
        {{-40, fahrenheit}, true}, {{-41, fahrenheit}, false},
        {{185, fahrenheit}, true}, {{186, fahrenheit}, false},
        {{120, celsius}, false},   {{30, static_cast<temperature_scale>(2)}, false},
    };
    for (const range_case& r : ranges) {
        SCOPED_TRACE(testing::Message()
                     << r.ambient.degrees << " " << static_cast<int>(r.ambient.scale));
        nec::options opts;
        opts.ambient = r.ambient;
        EXPECT_EQ(nec::options_valid(opts), r.valid);
        EXPECT_EQ(nec::size_motor(10.0F, 10, opts).result == nec::outcome::ok, r.valid);
    }
    // 104 F and 40 C are the same row (36-40 C, 96-104 F: 0.91), as are the
    // ends of a row; the sized motors are the same.
    EXPECT_EQ(nec::ambient_index({104, fahrenheit}), nec::ambient_index({40, celsius}));
    EXPECT_EQ(nec::ambient_index({96, fahrenheit}), nec::ambient_index({36, celsius}));
    EXPECT_NE(nec::ambient_index({95, fahrenheit}), nec::ambient_index({40, celsius}));
    EXPECT_EQ(nec::ambient_factor({104, fahrenheit}), 91);
    EXPECT_EQ(nec::ambient_factor({185, fahrenheit}), 29);
    EXPECT_EQ(nec::ambient_factor({-40, celsius}), 115);
    for (const float hp : {20.0F, 100.0F, 250.0F, 500.0F}) {
        const nec::motor_result f = nec::size_motor(hp, 300, at(104, fahrenheit));
        const nec::motor_result c = nec::size_motor(hp, 300, at(40));
        EXPECT_EQ(wire(f.minimum.minimum.wire), wire(c.minimum.minimum.wire)) << hp;
        EXPECT_EQ(wire(f.minimum.chosen.wire), wire(c.minimum.chosen.wire)) << hp;
        EXPECT_EQ(f.minimum.egc.size, c.minimum.egc.size) << hp;
    }
}

TEST(Nec2023Ambient, CommandLineWords) {
    struct word_case {
        std::string_view value;
        nec::ambient_temperature ambient;
    };
    const word_case taken[] = {
        {"40", {40, celsius}},       {"40C", {40, celsius}},      {"40c", {40, celsius}},
        {"104F", {104, fahrenheit}}, {"104f", {104, fahrenheit}}, {"-40", {-40, celsius}},
        {"-40F", {-40, fahrenheit}}, {"85", {85, celsius}},       {"185F", {185, fahrenheit}},
        {"007", {7, celsius}},
    };
    for (const word_case& c : taken) {
        const parsed_line line = parse({"--ambient", c.value});
        EXPECT_EQ(line.problem, "") << c.value;
        EXPECT_EQ(line.opts.ambient.degrees, c.ambient.degrees) << c.value;
        EXPECT_EQ(line.opts.ambient.scale, c.ambient.scale) << c.value;
    }
    const std::string takes =
        "whole degrees from -40 to 85, C by default or with C or F (-40F to 185F)";
    for (const std::string_view value : {"86", "-41", "186F", "-41F", "40K", "+40", "40.5", "", "C",
                                         "-", "40 \u00b0", "99999", "4O"}) {
        EXPECT_EQ(parse({"--ambient", value}).problem,
                  "option '--ambient' takes " + takes + ", not '" + std::string(value) + "'");
    }
    const std::vector<std::string_view> builtin{"--ambient", "40"};
    EXPECT_EQ(motor460::parse_command(builtin, motor460::program_bases()).problem,
              "option '--ambient' needs --code nec2023");
}

// Each metal and insulation row reaches the command line (case-blind) and
// its texts; a row added without a case fails.
TEST(Nec2023Conditions, EveryMetalAndInsulationReachesItsUses) {
    struct metal_case {
        std::string_view word;
        conductor_metal metal;
        std::string_view report_name;
        std::string_view label;
    };
    const metal_case metal_cases[] = {
        {"CU", conductor_metal::copper, "copper", "Copper"},
        {"Al", conductor_metal::aluminum, "aluminum", "Aluminum"},
    };
    ASSERT_EQ(std::size(metal_cases), nec::metals.size());
    for (const metal_case& c : metal_cases) {
        EXPECT_EQ(parse({"--metal", c.word}).opts.metal, c.metal);
        EXPECT_EQ(nec::metal_name(c.metal), c.report_name);
        EXPECT_EQ(nec::metal_of(c.metal).label, c.label);
    }
    struct insulation_case {
        std::string_view word;
        insulation type;
        std::string_view label;
    };
    const insulation_case insulation_cases[] = {
        {"THHN", insulation::thhn, "THHN/THWN-2"},
        {"xhhw", insulation::xhhw, "XHHW-2"},
    };
    ASSERT_EQ(std::size(insulation_cases), nec::insulations.size());
    for (const insulation_case& c : insulation_cases) {
        EXPECT_EQ(parse({"--wire", c.word}).opts.wire, c.type);
        EXPECT_EQ(nec::insulation_of(c.type).label, c.label);
    }
    EXPECT_EQ(parse({"--metal", "steel"}).problem, "option '--metal' takes cu or al, not 'steel'");
    EXPECT_EQ(parse({"--wire", "thw"}).problem, "option '--wire' takes thhn or xhhw, not 'thw'");
    const std::vector<std::string_view> builtin{"--wire", "xhhw", "--code", "builtin"};
    EXPECT_EQ(motor460::parse_command(builtin, motor460::program_bases()).problem,
              "option '--wire' needs --code nec2023");
    // One past the last row is none.
    nec::options beyond;
    beyond.metal = static_cast<conductor_metal>(nec::metals.size());
    EXPECT_FALSE(nec::options_valid(beyond));
    beyond = {};
    beyond.wire = static_cast<insulation>(nec::insulations.size());
    EXPECT_FALSE(nec::options_valid(beyond));
}

TEST(Nec2023Conditions, TablesAgainstTheirMisprints) {
    // Table 310.16 Cu 90 C: old charts print 3 AWG as 110 and 1 AWG as 150.
    EXPECT_EQ(nec::ampacity_90(wire_size::awg3, conductor_metal::copper), 115);
    EXPECT_EQ(nec::ampacity_90(wire_size::awg1, conductor_metal::copper), 145);
    EXPECT_EQ(nec::ampacity_90(wire_size::kcmil500, conductor_metal::copper), 430);
    // Al: old charts print 8 AWG 60 C as 30 and 6 AWG 90 C as 60.
    const auto al = conductor_metal::aluminum;
    EXPECT_EQ(nec::ampacity(wire_size::awg8, nec::terminal_rating::c60, al), 35);
    EXPECT_EQ(nec::ampacity_90(wire_size::awg6, al), 55);
    EXPECT_EQ(nec::ampacity(wire_size::awg12, nec::terminal_rating::c75, al), 20);
    EXPECT_EQ(nec::ampacity(wire_size::kcmil500, nec::terminal_rating::c75, al), 310);
    EXPECT_EQ(nec::metal_of(al).smallest, wire_size::awg12); // no 14 AWG aluminum
    // Table 9 aluminum R, PVC and steel; X as copper's.
    EXPECT_EQ(nec::impedance(wire_size::awg12, nec::pvc_columns, al).r, 3.2);
    EXPECT_EQ(nec::impedance(wire_size::awg1_0, nec::steel_columns, al).r, 0.20);
    EXPECT_EQ(nec::impedance(wire_size::kcmil250, nec::pvc_columns, al).r, 0.085);
    EXPECT_EQ(nec::impedance(wire_size::kcmil250, nec::steel_columns, al).r, 0.086);
    EXPECT_EQ(nec::impedance(wire_size::kcmil500, nec::steel_columns, al).r, 0.045);
    EXPECT_EQ(nec::impedance(wire_size::kcmil500, nec::steel_columns, al).x, 0.048);
    // Table 5 XHHW: one copy carries THHN's 8 AWG 0.0366, one THHN's 300
    // kcmil as XHHW's 0.4536 the other way round.
    EXPECT_EQ(nec::area(wire_size::awg14, insulation::xhhw), 139U);
    EXPECT_EQ(nec::area(wire_size::awg8, insulation::xhhw), 437U);
    EXPECT_EQ(nec::area(wire_size::awg4, insulation::xhhw), 814U);
    EXPECT_EQ(nec::area(wire_size::kcmil300, insulation::xhhw), 4536U);
    EXPECT_EQ(nec::area(wire_size::kcmil300, insulation::thhn), 4608U);
    EXPECT_EQ(nec::area(wire_size::kcmil500, insulation::xhhw), 6984U);
    // Table 250.122, aluminum column; 600 kcmil from 2500 A is not offered.
    struct egc_row {
        std::size_t index = 0;
        std::optional<wire_size> aluminum;
    };
    const egc_row rows[] = {
        {0, wire_size::awg12},  {3, wire_size::awg6},      {5, wire_size::awg2},
        {9, wire_size::awg3_0}, {12, wire_size::kcmil350}, {13, wire_size::kcmil400},
        {14, std::nullopt},     {16, std::nullopt},
    };
    for (const egc_row& r : rows) {
        EXPECT_EQ(nec::grounding_table.at(r.index).aluminum, r.aluminum) << r.index;
    }
    // Table 310.15(B)(1)(1), 90 C column.
    EXPECT_EQ(nec::ambient_factor({10, celsius}), 115);
    EXPECT_EQ(nec::ambient_factor({11, celsius}), 112);
    EXPECT_EQ(nec::ambient_factor({45, celsius}), 87);
    EXPECT_EQ(nec::ambient_factor({60, celsius}), 71);
    EXPECT_EQ(nec::ambient_factor({122, fahrenheit}), 82);
    EXPECT_EQ(nec::ambient_factor({123, fahrenheit}), 76);
}

// The long and short reports of a motor, as the menu writes them.
std::string report(const nec::options& opts, float hp, std::uint16_t feet,
                   motor460::report_form form) {
    motor460::nec_basis basis(opts);
    motor460::string_sink out;
    motor460::line_writer lines(out, "\r\n");
    static_cast<void>(basis.size({hp, feet}, {}).report(lines, form, false));
    return out.text();
}

TEST(Nec2023Aluminum, TwentyFiveHp) {
    // 34 A, 42.5 A: aluminum 8 AWG carries 40 A at 75 C, 6 AWG 50 A. Ze =
    // 0.81 x 0.85 + 0.064 x 0.526783 = 0.722214 (aluminum in steel), drop
    // 1.732051 x 34 x 0.722214 x 0.3 = 12.76 V under 13.8 V. The 90 A
    // breaker's row (100 A) gives 6 AWG aluminum (8 AWG copper), not over the
    // phase. 4 x 0.0507 = 0.2028 in2: RMC 3/4 (0.2200).
    const nec::circuit_result m = nec::size_motor(25.0F, 300, aluminum()).minimum;
    ASSERT_EQ(m.result, nec::outcome::ok);
    EXPECT_EQ(wire(m.minimum.wire), "6awg");
    EXPECT_EQ(wire(m.chosen.wire), "6awg");
    EXPECT_EQ(m.chosen.r_ohm_per_kft, 0.81);
    EXPECT_EQ(nec::drop_text(m.drop_volts).view(), "12.8");
    EXPECT_EQ(m.egc.table_size, wire_size::awg6);
    EXPECT_FALSE(m.egc.capped);
    EXPECT_EQ(m.egc.size, wire_size::awg6);
    EXPECT_EQ(nec::conduit_text(m.conduit).view(), "3/4\"");

    const std::string long_form = report(aluminum(), 25.0F, 300, motor460::report_form::long_form);
    EXPECT_NE(long_form.find("at least 6awg aluminum conductors for this"), std::string::npos)
        << long_form;
    EXPECT_NE(long_form.find("a 6awg aluminum equipment grounding conductor in each conduit"),
              std::string::npos)
        << long_form;
    EXPECT_EQ(long_form.find("copper"), std::string::npos) << long_form;
    EXPECT_EQ(report(aluminum(), 25.0F, 300, motor460::report_form::short_form),
              "Use 6awg aluminum conductors, a 6awg aluminum ground, 3/4\" rigid conduit(s), "
              "a 90A breaker, and a Nema 2 starter.\r\n");

    // The schedule marks aluminum. Future 50 hp, 65 A, 81.25 A: aluminum 3
    // AWG 75 A, 2 AWG 90 A; Ze 0.32 x 0.85 + 0.057 x 0.526783 = 0.302027,
    // 1.732051 x 65 x 0.302027 x 0.3 = 10.2 V. 162.5 A -> 175 A, the 200 A
    // row: 4 AWG aluminum.
    const auto basis = motor460_test::nec_basis(aluminum());
    const motor460_test::sized_row row = motor460_test::size_row(*basis, "25", "300");
    EXPECT_EQ(row.column("conductor"), "6awg Al");
    EXPECT_EQ(row.column("egc"), "6awg Al");
    EXPECT_EQ(row.column("future_conductor"), "2awg Al");
    EXPECT_EQ(row.column("future_vd_v"), "10.2");
    EXPECT_EQ(row.column("future_egc"), "4awg Al");
    EXPECT_EQ(row.column("result"), "ok");
    // Copper rows stay unmarked.
    const motor460_test::sized_row copper =
        motor460_test::size_row(*motor460_test::nec_basis(), "25", "300");
    EXPECT_EQ(copper.column("conductor"), "8awg");
    EXPECT_EQ(copper.column("egc"), "8awg");
}

TEST(Nec2023Aluminum, TwoHundredFiftyHpInParallel) {
    // 302 A, 377.5 A: one aluminum 500 kcmil carries 310 A; 2 x 4/0 2 x 180
    // = 360 A, under; 2 x 250 kcmil 2 x 205 = 410 A. The 800 A breaker's row
    // gives 3/0 aluminum, under 250 kcmil: in each conduit. 3 x 0.3970 +
    // 0.2679 = 1.4589 in2: RMC 2 holds 1.363, 2-1/2 1.946.
    const nec::circuit_result m = nec::size_motor(250.0F, 10, aluminum()).minimum;
    ASSERT_EQ(m.result, nec::outcome::ok);
    EXPECT_EQ(wire(m.minimum.wire), "2x250MCM");
    EXPECT_EQ(wire(m.chosen.wire), "2x250MCM");
    EXPECT_EQ(m.egc.table_rating_a, 800);
    EXPECT_EQ(m.egc.table_size, wire_size::awg3_0);
    EXPECT_FALSE(m.egc.enlarged);
    EXPECT_FALSE(m.egc.capped);
    EXPECT_EQ(m.egc.size, wire_size::awg3_0);
    EXPECT_EQ(nec::conduit_text(m.conduit).view(), "2x2-1/2\"");
    const motor460_test::sized_row row =
        motor460_test::size_row(*motor460_test::nec_basis(aluminum()), "250", "10");
    EXPECT_EQ(row.column("conductor"), "2x250MCM Al");
    EXPECT_EQ(row.column("egc"), "3/0awg Al");
}

TEST(Nec2023Aluminum, GroundingGrownWithTheDrop) {
    // 25 hp at 500 ft: aluminum 6 AWG drops 1.732051 x 34 x 0.722214 x 0.5 =
    // 21.27 V; 4 AWG (Ze 0.51 x 0.85 + 0.060 x 0.526783 = 0.465107) 13.70 V,
    // under 13.8 V. 250.122(B): 26240 x 41740 / 26240 = 41740 cmil, 4 AWG
    // aluminum for the table's 6 AWG.
    const nec::circuit_result m = nec::size_motor(25.0F, 500, aluminum()).minimum;
    ASSERT_EQ(m.result, nec::outcome::ok);
    EXPECT_EQ(wire(m.minimum.wire), "6awg");
    EXPECT_EQ(wire(m.chosen.wire), "4awg");
    EXPECT_EQ(nec::drop_text(m.drop_volts).view(), "13.7");
    EXPECT_EQ(m.egc.table_size, wire_size::awg6);
    EXPECT_TRUE(m.egc.enlarged);
    EXPECT_EQ(m.egc.required_cmil, 41740U);
    EXPECT_EQ(m.egc.size, wire_size::awg4);
    EXPECT_FALSE(m.egc.capped);
    // The smallest aluminum is 12 AWG: 1 hp, 2.1 A, starts there.
    const nec::circuit_result small = nec::size_motor(1.0F, 10, aluminum()).minimum;
    EXPECT_EQ(wire(small.minimum.wire), "12awg");
    EXPECT_EQ(small.egc.size, wire_size::awg12); // the 15 A row
}

TEST(Nec2023Insulation, XhhwFillTakesALargerConduit) {
    // 30 hp, 40 A, 50 A at 60 C: 8 AWG 40 A, 6 AWG 55 A. The 100 A breaker's
    // row: 8 AWG. THHN 3 x 0.0507 + 0.0366 = 0.1887 in2 fits RMC 3/4
    // (0.2200); XHHW 3 x 0.0590 + 0.0437 = 0.2207 in2 does not: RMC 1 (0.3550).
    nec::options opts;
    opts.terminals = nec::terminal_rating::c60;
    const nec::circuit_result thhn = nec::size_motor(30.0F, 10, opts).minimum;
    opts.wire = insulation::xhhw;
    const nec::circuit_result xhhw = nec::size_motor(30.0F, 10, opts).minimum;
    for (const nec::circuit_result* m : {&thhn, &xhhw}) {
        EXPECT_EQ(wire(m->chosen.wire), "6awg");
        EXPECT_EQ(m->egc.size, wire_size::awg8);
    }
    EXPECT_EQ(thhn.conduit.total_area, 1887U);
    EXPECT_EQ(nec::conduit_text(thhn.conduit).view(), "3/4\"");
    EXPECT_EQ(xhhw.conduit.total_area, 2207U);
    EXPECT_EQ(xhhw.conduit.fill40_below, 2200U);
    EXPECT_EQ(nec::conduit_text(xhhw.conduit).view(), "1\"");
}

// A working's lines for one motor.
std::string working(const nec::options& opts, float hp, std::uint16_t feet) {
    motor460::nec_basis basis(opts);
    return basis.size({hp, feet}, {}).working()->text;
}

TEST(Nec2023Working, ConditionsStepByStep) {
    // 250 hp at 43 C, 10 ft (see above): 2 x 2/0 under, 2 x 3/0 the first.
    const std::string hot = working(at(43), 250.0F, 10);
    for (const std::string_view line : {
             "copper THHN, rated 90 C, ambient 43 C [options]\n",
             "Ambient 43 C: the 41-45 C row, 90 C column: 0.87 [Table 310.15(B)(1)(1)]\n",
             "2/0awg: 195 A x 0.87 = 169.65 A at 90 C, 175 A at 75 C: 90 C limits [310.15(B)]\n",
             // 195 x 0.87 = 169.65, x 2 = 339.3; 225 x 0.87 = 195.75, x 2 = 391.5.
             "2x2/0awg: 195 A x 0.87 x 2 = 339.3 A at 90 C, under 377.5 A [Table 310.16]\n",
             "3/0awg: 225 A x 0.87 = 195.75 A at 90 C, 200 A at 75 C: 90 C limits [310.15(B)]\n",
             "2x3/0awg: 225 A x 0.87 x 2 = 391.5 A at 90 C, covers 377.5 A [Table 310.16]\n",
             "R: copper in steel conduit; X: steel conduit [Table 9]\n",
             "2x3/0awg over 500MCM is for the ambient (310.15(B)): not grown [250.122(B)]\n",
             "One in each of the 2 conduits, each for the 800 A breaker [250.122(F)(1)(b)]\n",
             "One conduit's fill, THHN: 3 x 0.2679 + 0.1855 = 0.9892 in2 [Chapter 9 Table 5]\n",
             "2x2\" rigid conduit: 40 % of one is 1.363 in2, holds it [Chapter 9 Table 4]\n",
         }) {
        EXPECT_NE(hot.find(line), std::string::npos) << line << hot;
    }
    // 1 hp, aluminum XHHW in PVC at 104 F: 2.1 A takes 12 AWG, the first;
    // 5.25 A takes the 10 A breaker, the 15 A row 12 AWG aluminum.
    nec::options warm = at(104, fahrenheit);
    warm.metal = conductor_metal::aluminum;
    warm.conduit = nec::conduit_kind::pvc;
    warm.wire = insulation::xhhw;
    const std::string al = working(warm, 1.0F, 10);
    for (const std::string_view line : {
             "aluminum XHHW-2, rated 90 C, ambient 104 F [options]\n",
             "Ambient 104 F: the 96-104 F row, 90 C column: 0.91 [Table 310.15(B)(1)(1)]\n",
             "R: aluminum in PVC conduit; X: PVC conduit [Table 9]\n",
             "EGC: the 15 A row, aluminum: 12awg [Table 250.122]\n",
         }) {
        EXPECT_NE(al.find(line), std::string::npos) << line << al;
    }
    // Aluminum starts at 12 AWG: no 14 AWG line before it.
    EXPECT_EQ(al.find("14awg"), std::string::npos) << al;

    // A candidate under the ampacity gets its ampacity line and no drop:
    // 450 hp, 643.75 A: 3 x 1/0 carry 450 A.
    const std::string large = working({}, 450.0F, 900);
    EXPECT_NE(large.find("\n3x1/0awg: 150 A x 3 = 450 A at 75 C, under 643.75 A [Table 310.16]\n"),
              std::string::npos)
        << large;
    EXPECT_EQ(large.find("\n3x1/0awg: R "), std::string::npos) << large;
    EXPECT_EQ(large.find("\n3x1/0awg: 1.73205"), std::string::npos) << large;

    // 250 hp at 2500 ft: one 500 kcmil is the minimum, five sets the chosen;
    // 105600 x 2500000 / 500000 = 528000 cmil is beyond 500 kcmil: capped at
    // the phase conductor in each conduit, on the per-raceway reading.
    const std::string capped = working({}, 250.0F, 2500);
    for (const std::string_view line : {
             "One in each of the 5 conduits, each for the 800 A breaker [250.122(F)(1)(b)]\n",
             "Capped at the phase conductor: 500MCM [250.122(A)]\n",
             "Read per raceway; all 5 sets together would allow a larger one [250.122(A)]\n",
         }) {
        EXPECT_NE(capped.find(line), std::string::npos) << line << capped;
    }
}

// Over ratings, lengths and the conditions, every raceway's name among
// them: every working line within 80 columns and tagged.
TEST(Nec2023Working, ConditionLinesFitEighty) {
    std::vector<nec::options> sets;
    for (const conductor_metal metal : {conductor_metal::copper, conductor_metal::aluminum}) {
        for (const std::int16_t degrees : std::array<std::int16_t, 3>{-40, 43, 85}) {
            for (const nec::conduit_kind_row& raceway : nec::conduit_kinds) {
                nec::options opts = at(degrees, degrees == 85 ? celsius : fahrenheit);
                opts.metal = metal;
                opts.wire = insulation::xhhw;
                opts.conduit = raceway.kind;
                opts.terminals = nec::terminal_rating::c60;
                sets.push_back(opts);
            }
        }
    }
    for (const nec::options& opts : sets) {
        for (int hp = 0; hp <= 500; hp += 25) {
            for (const std::uint16_t feet : {10, 300, 2000, 5000}) {
                const std::string text = working(opts, static_cast<float>(hp), feet);
                std::size_t start = 0;
                while (start < text.size()) {
                    const std::size_t end = text.find('\n', start);
                    const std::string_view line(text.data() + start,
                                                (end == std::string::npos ? text.size() : end) -
                                                    start);
                    if (line == "Results [NEC report]") {
                        break;
                    }
                    EXPECT_LE(line.size(), 80U) << hp << " " << feet << ": " << line;
                    EXPECT_TRUE(line.ends_with("]")) << line;
                    start = end == std::string::npos ? text.size() : end + 1;
                }
            }
        }
    }
}

} // namespace

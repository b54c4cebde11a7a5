// The breaker, fuses and motor design of Table 430.52(C)(1) on the NEC
// basis: the percents, a setting against a standard rating, the grounding
// conductor by 250.122(D)(1) or (D)(2), and how the reports, the schedule
// and the working name them. Every figure worked from the tables.
#include "basis/list/program_bases.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "cli/options.hpp"
#include "common/bases.hpp"
#include "common/working_lines.hpp"
#include "console/string_sink.hpp"
#include "explain/mode.hpp"
#include "schedule/memory_streams.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace nec = motor460::nec2023;
using nec::breaker_type;
using nec::fuse_type;
using nec::motor_design;
using nec::wire_size;

// Starts from default-constructed options and overwrites three fields, so whatever else the
// options hold keeps its default. The default arguments let each constant below name just what
// differs from dual element fuses and a standard design.
nec::options devices(breaker_type breaker, fuse_type fuse = fuse_type::dual,
                     motor_design design = motor_design::standard) {
    nec::options opts;
    opts.breaker = breaker;
    opts.fuse = fuse;
    opts.design = design;
    return opts;
}

// The baseline the other constants vary from: an inverse time breaker, dual element fuses and a
// standard design, as the command-line test confirms when it spells out all three words and
// expects these options.
const nec::options defaults{};
// With the standard design the trip is taken at 800 % of the motor current: 34 A gives 272 A.
const nec::options instantaneous = devices(breaker_type::instantaneous);
// The design matters beside an instantaneous trip: the same 34 A gives 1100 %, 374 A, instead of
// 272 A.
const nec::options instantaneous_premium =
    devices(breaker_type::instantaneous, fuse_type::dual, motor_design::premium);
const nec::options nontime = devices(breaker_type::inverse, fuse_type::nontime);
// Pairs a breaker that has no rating with fuses larger than the dual element ones of (D)(2), so
// the grounding conductor has two fuse ratings to choose between.
const nec::options instantaneous_nontime = devices(breaker_type::instantaneous, fuse_type::nontime);

// Sizes each row's motor through the engine alone, with no report or schedule between, and
// compares the figures of the minimum circuit: percent, exact product, rounded rating, then the
// Table 250.122 row and the conductor it leads to.
TEST(Nec2023Devices, PercentsSettingsAndTheGroundingConductor) {
    struct row {
        std::string_view name;
        float hp;
        std::uint16_t feet;
        nec::options opts;
        std::uint16_t breaker_percent;
        // The product before any rounding, kept as text so that tenths and hundredths compare
        // exactly: 250 % of 1.1 A is "2.75", with no floating-point tolerance needed.
        std::string_view breaker_exact;
        // True for an instantaneous trip, whose exact product is itself the limit. The rating
        // beside it is then expected to be 0, so code that reads the rating must look at this flag
        // first.
        bool setting;
        std::uint16_t breaker_a; // 0 for a setting
        std::uint16_t fuse_percent;
        std::string_view fuse_exact;
        // The rating of the fuses the options ask for, after the round-up. It can differ from the
        // (D)(2) fuses' rating below: nontime delay fuses for 34 A are 110 A, while the dual
        // element ones of (D)(2) are 60 A.
        std::uint16_t fuse_a;
        bool by_dual_fuse;           // 250.122(D)(2)
        std::uint16_t egc_breaker_a; // the breaker's rating, or the (D)(2) fuses'
        std::uint16_t egc_row_a;     // Table 250.122
        // The size after the cap at the phase conductor, so it may be smaller than the table row
        // alone gives: the 200 A row's 6 AWG becomes 8 AWG beside 8 AWG phase conductors.
        wire_size egc;
    };
    const row rows[] = {
        // 34 A: 250 % = 85 -> 90 A, 175 % = 59.5 -> 60 A; the 100 A row, 8 AWG,
        // as large as the 8 AWG phase conductor.
        {"defaults", 25.0F, 300, defaults, 250, "85", false, 90, 175, "59.5", 60, false, 90, 100,
         wire_size::awg8},
        // 800 % of 34 A = 272 A, a setting as it stands. (D)(2): dual element
        // fuses at 175 %, 59.5 -> 60 A, the 60 A row: 10 AWG, below the
        // inverse time breaker's 8 AWG.
        {"800 %", 25.0F, 300, instantaneous, 800, "272", true, 0, 175, "59.5", 60, true, 60, 60,
         wire_size::awg10},
        // 1100 % of 34 A = 374 A; the grounding conductor as at 800 %.
        {"1100 %", 25.0F, 300, instantaneous_premium, 1100, "374", true, 0, 175, "59.5", 60, true,
         60, 60, wire_size::awg10},
        // 1100 % of 3.4 A = 37.4 A, not rounded to 40. Fuses 5.95 -> 6 A, a
        // fuse-only rating; (D)(2) 6 A, the 15 A row: 14 AWG.
        {"a setting in tenths", 2.0F, 10, instantaneous_premium, 1100, "37.4", true, 0, 175, "5.95",
         6, true, 6, 15, wire_size::awg14},
        // The premium design changes nothing for an inverse time breaker.
        {"inverse, premium", 25.0F, 300,
         devices(breaker_type::inverse, fuse_type::dual, motor_design::premium), 250, "85", false,
         90, 175, "59.5", 60, false, 90, 100, wire_size::awg8},
        // 1.1 A: nontime delay fuses 300 % = 3.3 -> 6 A, the fuse-only 6 (3
        // is below); the breaker's 2.75 -> 10 A decides the 15 A row.
        {"nontime, fuse-only 6 A", 0.5F, 10, nontime, 250, "2.75", false, 10, 300, "3.3", 6, false,
         10, 15, wire_size::awg14},
        // 77 A: breaker 192.5 -> 200 A, fuses 231 -> 250 A. The fuses take the
        // 300 A row, 4 AWG, beside 3 AWG phase conductors (96.25 A needs 100 A
        // at 75 C): the grounding conductor serves either device.
        {"nontime fuses decide", 60.0F, 10, nontime, 250, "192.5", false, 200, 300, "231", 250,
         false, 200, 300, wire_size::awg4},
        // 34 A: fuses 102 -> 110 A, above the (D)(2) 60 A: the 200 A row's 6 AWG,
        // capped at the 8 AWG phase conductor.
        {"instantaneous, nontime", 25.0F, 300, instantaneous_nontime, 800, "272", true, 0, 300,
         "102", 110, true, 60, 200, wire_size::awg8},
    };
    for (const row& r : rows) {
        // The checks below print no row name of their own; the trace adds it to every failure
        // until this pass of the loop ends.
        SCOPED_TRACE(r.name);
        const nec::motor_result motor = nec::size_motor(r.hp, r.feet, r.opts);
        // An ASSERT leaves the whole test, so a motor that could not be sized stops the remaining
        // rows too, instead of having its unfinished figures compared.
        ASSERT_EQ(motor.minimum.result, nec::outcome::ok);
        const nec::circuit_result& m = motor.minimum;
        EXPECT_EQ(m.breaker_kind, r.opts.breaker);
        EXPECT_EQ(m.breaker.percent, r.breaker_percent);
        // The decimal_text temporary lives until the end of the full expression, which keeps its
        // view valid for the comparison. Storing the view in a variable first would leave it
        // dangling if the text is held in the temporary.
        EXPECT_EQ(nec::decimal_text(m.breaker.exact).view(), r.breaker_exact);
        EXPECT_EQ(m.breaker.setting, r.setting);
        EXPECT_EQ(m.breaker.rating_a, r.breaker_a);
        EXPECT_EQ(m.fuse_kind, r.opts.fuse);
        EXPECT_EQ(m.fuse.percent, r.fuse_percent);
        EXPECT_EQ(nec::decimal_text(m.fuse.exact).view(), r.fuse_exact);
        EXPECT_EQ(m.fuse.rating_a, r.fuse_a);
        EXPECT_EQ(m.egc_for.by_dual_fuse, r.by_dual_fuse);
        // Despite the field's name, with by_dual_fuse set this holds the rating of the (D)(2) dual
        // element fuses: 60 for the 34 A motor on an instantaneous trip, where the breaker itself
        // has no rating.
        EXPECT_EQ(m.egc_for.breaker_a, r.egc_breaker_a);
        // The chosen fuses are carried beside the breaker's figure because the larger of the two
        // picks the table row. For 77 A with nontime delay fuses, 250 A beats the breaker's 200 A
        // and leads to the 300 A row.
        EXPECT_EQ(m.egc_for.fuse_a, r.fuse_a);
        // The rating that heads the table row, which is the first one not below the device: 90 A
        // reads the 100 A row, and 6 A reads the 15 A row.
        EXPECT_EQ(m.egc.table_rating_a, r.egc_row_a);
        EXPECT_EQ(m.egc.size, r.egc);
    }
}

// Each enumeration is given the value 2, outside its two named choices. The options must be
// refused before they pick a percent, since no table row belongs to such a value.
TEST(Nec2023Devices, OptionsWithoutARowAreRefused) {
    nec::options opts;
    opts.breaker = static_cast<breaker_type>(2);
    EXPECT_FALSE(nec::options_valid(opts));
    // Resetting between cases leaves one bad field at a time, so each refusal is down to the field
    // just set and not to one left over from the case before.
    opts = {};
    opts.fuse = static_cast<fuse_type>(2);
    EXPECT_FALSE(nec::options_valid(opts));
    opts = {};
    opts.design = static_cast<motor_design>(2);
    EXPECT_FALSE(nec::options_valid(opts));
    // The options still carry the bad design here. The refusal comes back as a value in the
    // motor's own result, not in the minimum circuit's, which is where the other tests look for a
    // sized circuit.
    EXPECT_EQ(nec::size_motor(25.0F, 300, opts).result, nec::outcome::options_out_of_range);
}

// Sizes one motor directly on a basis and collects its report in memory. Lines end in CR LF here,
// so the expected sentences must carry "\r\n" wherever they cross a line end. The flag future
// picks the wording and figures for the future motor instead of the present one.
std::string report(const nec::options& opts, float hp, std::uint16_t feet,
                   motor460::report_form form, bool future) {
    motor460::nec_basis basis(opts);
    motor460::string_sink out;
    motor460::line_writer lines(out, "\r\n");
    // What report returns is dropped on purpose: the tests judge the text in the sink, so a failed
    // report shows up as a missing sentence.
    static_cast<void>(basis.size({hp, feet}, {}).report(lines, form, future));
    return out.text();
}

// A plain substring search, line ends included. A piece that spans several lines therefore also
// proves that they are adjacent and in order; an empty piece would match any text.
bool has(const std::string& text, std::string_view piece) {
    return text.find(piece) != std::string::npos;
}

// Looks for the device wording in the long and short reports. A trip is "set at" or has "a setting
// of up to" its exact amperes, while a rated breaker is named by its standard rating. Fuse wording
// also depends on size: dual element fuses become time-delay above 600 A, as 600 A and 700 A show.
TEST(Nec2023Devices, ReportsNameTheDeviceAndASetting) {
    using motor460::report_form;
    struct row {
        std::string_view name;
        nec::options opts;
        float hp;
        std::uint16_t feet;
        report_form form;
        bool future;
        std::string_view sentence;
    };
    // The first row's figures: 800 % of 34 A is 272 A, and 175 % is 59.5 A, up to 60 A. The 10awg
    // grounding conductor follows from those 60 A fuses, as the trip has no rating to enter Table
    // 250.122 with.
    const row rows[] = {
        {"setting", instantaneous, 25.0F, 300, report_form::long_form, false,
         "You will need at least a 10awg copper equipment grounding conductor in each conduit.\r\n"
         "You can use an instantaneous-trip breaker with a setting of up to 272A.\r\n"
         "You can use dual element fuses of up to 60A.\r\n"},
        // Future 50 hp, 65 A: 520 A; (D)(2) 113.75 -> 125 A, the 200 A row.
        {"future setting", instantaneous, 25.0F, 300, report_form::long_form, true,
         "You would need at least a 6awg copper equipment grounding conductor in each conduit.\r\n"
         "You could use an instantaneous-trip breaker with a setting of up to 520A.\r\n"},
        {"short setting", instantaneous_premium, 2.0F, 10, report_form::short_form, false,
         ", a breaker set at 37.4A, and a Nema 00 starter.\r\n"},
        {"short future setting", instantaneous, 25.0F, 300, report_form::short_form, true,
         "a 6awg ground, a breaker set at 520A,\r\n"},
        {"short rating", defaults, 25.0F, 300, report_form::short_form, false,
         ", a 90A breaker, and a Nema 2 starter.\r\n"},
        {"nontime", nontime, 25.0F, 300, report_form::long_form, false,
         "You can use an inverse time breaker of up to 90A.\r\n"
         "You can use nontime delay fuses of up to 110A.\r\n"},
        // 302 A: 528.5 -> 600 A, dual element still; 361 A: 631.75 -> 700 A.
        {"600 A", defaults, 250.0F, 10, report_form::long_form, false,
         "You can use dual element fuses of up to 600A.\r\n"},
        {"700 A", defaults, 300.0F, 10, report_form::long_form, false,
         "You can use time-delay fuses of up to 700A.\r\n"},
        // 240 A: 720 -> 800 A; nontime delay fuses keep their name.
        {"nontime 800 A", nontime, 200.0F, 10, report_form::long_form, false,
         "You can use nontime delay fuses of up to 800A.\r\n"},
    };
    // The whole report is printed on a failure, since a missing sentence alone would not show what
    // was written in its place.
    for (const row& r : rows) {
        const std::string text = report(r.opts, r.hp, r.feet, r.form, r.future);
        EXPECT_TRUE(has(text, r.sentence)) << r.name << ":\n" << text;
    }
}

// An instantaneous-trip breaker's setting is no rating: it has a column of
// its own, breaker_a left empty; a rated breaker leaves the setting's empty.
TEST(Nec2023Devices, ScheduleWritesASettingApartFromARating) {
    // 2 hp, 3.4 A: 1100 % = 37.4 A; fuses 5.95 -> 6 A; (D)(2) 6 A, 14 AWG.
    const std::unique_ptr<motor460::sizing_basis> basis =
        motor460_test::nec_basis(instantaneous_premium);
    // The horsepower and feet go in as text, the way a schedule's cells hold them, and the results
    // are read back by column name, so a renamed column breaks these checks too.
    const motor460_test::sized_row row = motor460_test::size_row(*basis, "2", "10");
    // Empty, not "0": the engine's rating of 0 for a setting must not reach the schedule as if it
    // were a rating.
    EXPECT_EQ(row.column("breaker_a"), "");
    EXPECT_EQ(row.column("breaker_setting_a"), "37.4");
    EXPECT_EQ(row.column("fuse_a"), "6");
    EXPECT_EQ(row.column("egc"), "14awg");
    // Future 5 hp, 7.6 A: 1100 % = 83.6 A; (D)(2) 13.3 -> 15 A.
    EXPECT_EQ(row.column("future_breaker_a"), "");
    EXPECT_EQ(row.column("future_breaker_setting_a"), "83.6");
    EXPECT_EQ(row.column("future_fuse_a"), "15");
    // The empty breaker columns are a normal outcome for this breaker type, so the row still
    // counts as sized.
    EXPECT_EQ(row.column("result"), "ok");

    // 60 hp, 77 A: 192.5 -> 200 A; nontime fuses 231 -> 250 A, EGC for 250 A.
    const std::unique_ptr<motor460::sizing_basis> fuses = motor460_test::nec_basis(nontime);
    // A second basis is needed because each one is made with its options, and this motor is on an
    // inverse time breaker with nontime delay fuses.
    const motor460_test::sized_row nontime_row = motor460_test::size_row(*fuses, "60", "10");
    EXPECT_EQ(nontime_row.column("breaker_a"), "200");
    EXPECT_EQ(nontime_row.column("breaker_setting_a"), "");
    EXPECT_EQ(nontime_row.column("fuse_a"), "250");
    // 250 A reads the 300 A row, 4awg. The breaker's 200 A alone would read the 200 A row, 6awg,
    // so this column shows that the fuses were taken into account.
    EXPECT_EQ(nontime_row.column("egc"), "4awg");
}

// Returns the explanation's standard output and drops the rest of the run's result. A motor that
// is refused thus fails the callers' text checks, not a status check.
std::string working(const nec::options& opts, std::string_view hp, std::string_view feet) {
    const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::nec_basis(opts);
    return motor460_test::explain(hp, feet, *basis).out;
}

// Checks the working line by line with the rule each line cites. The "Motor: " line on the design
// is expected for both instantaneous designs and must be absent for the default inverse time
// breaker, whose percent does not depend on it.
TEST(Nec2023Devices, WorkingShowsTypePercentAndRule) {
    struct row {
        std::string_view name;
        nec::options opts;
        std::string_view hp;
        std::string_view feet;
        // Lines joined in one string must follow each other directly. Each string is searched for
        // on its own from the start of the text, so a gap between two strings is allowed.
        std::vector<std::string_view> lines; // in this order, one after another
        // Pieces that must not occur in the working; the report that follows it is left out of
        // this search.
        std::vector<std::string_view> absent;
    };
    const std::vector<row> rows{
        {"round-up",
         defaults,
         "25",
         "300",
         {"Inverse time breaker: 250 % of 34 A = 85 A [Table 430.52(C)(1)]\n"
          "Inverse time breaker: next higher standard rating [430.52(C)(1)(a)]\n"
          "Inverse time breaker: 85 A up to the standard 90 A [240.6(A)]\n"
          "Dual element fuses: 175 % of 34 A = 59.5 A [Table 430.52(C)(1)]\n"
          "Dual element fuses: next higher standard rating [430.52(C)(1)(a)]\n"
          "Dual element fuses: 59.5 A up to the standard 60 A [240.6(A)]\n",
          "Disconnect: at least the motor's 25 hp [430.109(A)(1)]\n"
          "Disconnect: 115 % of 34 A = 39.1 A [430.110(A)]\n"
          "EGC: for the breaker's 90 A [250.122(D)(1)]\n"
          "EGC: the 100 A row, copper: 8awg [Table 250.122]\n"
          "EGC: 8awg in each conduit [Table 250.122]\n"},
         {"Motor: ", "[250.122(D)(2)]"}},
        // 48 hp is sized as the 50 hp row (65 A), its disconnect rated at
        // least the motor's own 48 hp; the future's at least its 100 hp.
        {"disconnect between rows",
         defaults,
         "48",
         "100",
         {"Disconnect: at least the motor's 48 hp [430.109(A)(1)]\n"
          "Disconnect: 115 % of 65 A = 74.75 A [430.110(A)]\n",
          "Disconnect: at least the motor's 100 hp [430.109(A)(1)]\n"
          "Disconnect: 115 % of 124 A = 142.6 A [430.110(A)]\n"},
         {}},
        // 14 A: 35 A is a standard rating, so no round-up; 24.5 A goes to 25.
        {"on a standard rating",
         defaults,
         "10",
         "10",
         {"Inverse time breaker: 250 % of 14 A = 35 A [Table 430.52(C)(1)]\n"
          "Inverse time breaker: 35 A is itself a standard rating [240.6(A)]\n"
          "Dual element fuses: 175 % of 14 A = 24.5 A [Table 430.52(C)(1)]\n"
          "Dual element fuses: next higher standard rating [430.52(C)(1)(a)]\n"},
         {}},
        {"instantaneous premium",
         instantaneous_premium,
         "25",
         "300",
         {"Motor: Design B energy-efficient or premium efficiency [Table 430.52(C)(1)]\n"
          "Instantaneous-trip breaker: 1100 % of 34 A = 374 A [Table 430.52(C)(1)]\n"
          "Instantaneous-trip breaker: set at most 374 A, not rounded up [430.52(C)(3)]\n"
          "Dual element fuses: 175 % of 34 A = 59.5 A [Table 430.52(C)(1)]\n",
          "EGC: for dual element fuses of 175 %, 60 A [250.122(D)(2)]\n"
          "EGC: the 60 A row, copper: 10awg [Table 250.122]\n"
          "EGC: 10awg in each conduit [Table 250.122]\n"},
         {"[250.122(D)(1)]"}},
        {"instantaneous standard",
         instantaneous,
         "25",
         "300",
         {"Motor: Other than Design B energy-efficient or premium [Table 430.52(C)(1)]\n"
          "Instantaneous-trip breaker: 800 % of 34 A = 272 A [Table 430.52(C)(1)]\n"},
         {}},
        {"nontime fuses decide",
         nontime,
         "60",
         "10",
         {"Nontime delay fuses: 300 % of 77 A = 231 A [Table 430.52(C)(1)]\n"
          "Nontime delay fuses: next higher standard rating [430.52(C)(1)(a)]\n"
          "Nontime delay fuses: 231 A up to the standard 250 A [240.6(A)]\n",
          "EGC: for the breaker's 200 A [250.122(D)(1)]\n"
          "EGC: for the nontime delay fuses' 250 A, larger [250.122(D)(1)]\n"
          "EGC: the 300 A row, copper: 4awg [Table 250.122]\n"},
         {}},
        // 515 A: 901.25 -> 1000 A, named time-delay; future 600 hp not sized.
        {"time-delay",
         defaults,
         "450",
         "10",
         {"Time-delay fuses: 175 % of 515 A = 901.25 A [Table 430.52(C)(1)]\n"},
         {"Dual element"}},
    };
    for (const row& r : rows) {
        const std::string text = working(r.opts, r.hp, r.feet);
        for (const std::string_view lines : r.lines) {
            EXPECT_TRUE(has(text, lines)) << r.name << ": " << lines << "\n" << text;
        }
        // Cuts the text at the report's heading, so that the report's own wording cannot trip the
        // checks for absent pieces. Without that heading, find gives npos and substr keeps the
        // whole text.
        const std::string before_results = text.substr(0, text.find("[NEC report]"));
        for (const std::string_view piece : r.absent) {
            EXPECT_FALSE(has(before_results, piece)) << r.name << ": " << piece;
        }
    }
}

// Holds its own copies of both texts, because the memory outputs they come from are local to
// explain_with and end with it.
struct explained {
    int status;
    std::string out;
    std::string err;
};

// Keeps the motor at 25 hp, 300 ft and the options at their defaults, so that the inputs are the
// one thing that varies between calls. They carry schedule column names, not command-line option
// names.
explained explain_with(const std::vector<motor460::explain_input>& inputs) {
    const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::nec_basis();
    motor460::memory_output out;
    motor460::memory_output err;
    const int status = motor460::run_explain("25", "300", inputs, *basis, out, err);
    return {status, out.text(), err.text()};
}

TEST(Nec2023Devices, ExplainAddsTheOverloadStep) {
    // 32.5 A with a service factor of 1.15: 125 %, 40.625 A; after the
    // minimum's circuit, before the future's.
    const explained sf = explain_with({{"nameplate_a", "32.5"}, {"service_factor", "1.15"}});
    EXPECT_EQ(sf.status, 0);
    EXPECT_EQ(sf.err, "");
    // The expected text runs on into the "Future:" line, which pins the overload step directly
    // before the future motor. It starts from the nameplate's 32.5 A, not the 34 A table current
    // that the breaker and fuses use.
    const std::string lines = "Overload: the nameplate current, 32.5 A [430.6(A)(2)]\n"
                              "Overload: service factor 1.15 or more: 125 % [430.32(A)(1)]\n"
                              "Overload: 125 % of 32.5 A = 40.625 A [430.32(A)(1)]\n"
                              "Future: the next NEMA step above the 25 hp row: 50 hp "
                              "[step-up rule]\n";
    EXPECT_TRUE(has(sf.out, lines)) << sf.out;

    // No service factor: 115 % of 10.4 A = 11.96 A.
    const explained plain = explain_with({{"nameplate_a", "10.4"}});
    // Leaving the service factor out is not an error: the lower 115 % applies.
    EXPECT_TRUE(has(plain.out, "Overload: no service factor of 1.15 or more: 115 % [430.32(A)(1)]\n"
                               "Overload: 115 % of 10.4 A = 11.96 A [430.32(A)(1)]\n"))
        << plain.out;

    // Without a nameplate the working has no overload step.
    EXPECT_FALSE(has(explain_with({}).out, "Overload"));

    // A nameplate that is not a positive number: the schedule's message.
    const explained zero = explain_with({{"nameplate_a", "0"}, {"service_factor", "1.15"}});
    EXPECT_EQ(zero.status, 1);
    // Nothing may be written before the inputs are accepted, so a refused nameplate leaves no
    // partial working on the output.
    EXPECT_EQ(zero.out, "");
    EXPECT_EQ(zero.err, "error: nameplate current not a positive number\n");
    const explained factor = explain_with({{"nameplate_a", "10"}, {"service_factor", "x"}});
    EXPECT_EQ(factor.status, 1);
    // The nameplate is valid in this case, so the message has to come from the service factor.
    EXPECT_EQ(factor.err, "error: service factor not a positive number\n");
}

// Parses whole argument lists and then, for the accepted ones, builds the basis and reads its
// options back. That covers the path from option word to sizing options, not just the parser's own
// result.
TEST(Nec2023Devices, CommandLine) {
    struct row {
        std::vector<std::string_view> args;
        // Empty for a command that is accepted; otherwise the exact message, and the options and
        // inputs of the row are not looked at.
        std::string_view problem;
        nec::options opts; // when there is no problem
        std::vector<motor460::explain_input> inputs;
    };
    // Options may come in any order. "--nameplate=10" ahead of "--code nec2023" is accepted, while
    // "--design premium" followed by "--code builtin" is refused, so whether an option fits the
    // code can be decided only once the whole command has been read.
    const std::vector<row> rows{
        {{"--code", "nec2023", "--breaker", "instantaneous", "--design=premium"},
         "",
         instantaneous_premium,
         {}},
        // Option words in any case.
        {{"--code", "nec2023", "--breaker=Instantaneous", "--fuse", "NONTIME"},
         "",
         instantaneous_nontime,
         {}},
        {{"--code", "nec2023", "--fuse", "dual", "--breaker", "inverse", "--design", "Standard"},
         "",
         defaults,
         {}},
        {{"--code", "nec2023", "--explain", "25", "300", "--nameplate", "32.5", "--sf=1.15"},
         "",
         defaults,
         {{"nameplate_a", "32.5"}, {"service_factor", "1.15"}}},
        {{"--nameplate=10", "--explain", "25", "300", "--code", "nec2023"},
         "",
         defaults,
         {{"nameplate_a", "10"}}},
        {{"--code", "nec2023", "--breaker", "thermal"},
         "option '--breaker' takes inverse or instantaneous, not 'thermal'",
         {},
         {}},
        {{"--code", "nec2023", "--fuse", "delay"},
         "option '--fuse' takes dual or nontime, not 'delay'",
         {},
         {}},
        {{"--code", "nec2023", "--design", "b"},
         "option '--design' takes standard or premium, not 'b'",
         {},
         {}},
        {{"--breaker", "instantaneous"}, "option '--breaker' needs --code nec2023", {}, {}},
        {{"--schedule", "m.csv", "--fuse=nontime"}, "option '--fuse' needs --code nec2023", {}, {}},
        {{"--design", "premium", "--code", "builtin"},
         "option '--design' needs --code nec2023",
         {},
         {}},
        {{"--explain", "25", "300", "--nameplate", "10"},
         "option '--nameplate' needs --code nec2023",
         {},
         {}},
        {{"--code", "nec2023", "--explain", "25", "300", "--sf", "1.15"},
         "option '--sf' needs --nameplate",
         {},
         {}},
        {{"--code", "nec2023", "--nameplate", "10"},
         "option '--nameplate' goes with --explain only",
         {},
         {}},
        {{"--code", "nec2023", "--explain", "25", "300", "--nameplate", "1", "--nameplate=2"},
         "option '--nameplate' given twice",
         {},
         {}},
        {{"--code", "nec2023", "--explain", "25", "300", "--nameplate="},
         "option '--nameplate' needs a value",
         {},
         {}},
    };
    for (const row& r : rows) {
        const motor460::command cmd = motor460::parse_command(r.args, motor460::program_bases());
        // Picks a word to tell failures apart: the fourth argument if there is one, such as
        // "delay" in the bad --fuse row, otherwise the first. The size test keeps at(3) from
        // throwing on the two- and three-word commands.
        const std::string_view label = r.args.at(r.args.size() > 3 ? 3 : 0);
        EXPECT_EQ(cmd.problem, r.problem) << label;
        if (!r.problem.empty()) {
            EXPECT_EQ(cmd.what, motor460::mode::usage_error) << label;
            // A refused command has no basis worth building, so the checks below are for accepted
            // ones.
            continue;
        }
        const std::unique_ptr<motor460::sizing_basis> basis = cmd.basis.make();
        // The options can be read only from the concrete NEC type. The cast gives null for any
        // other basis, which also catches a --code that selected the wrong one. The pointer does
        // not own the object; basis does, and must outlive it.
        const auto* made = dynamic_cast<const motor460::nec_basis*>(basis.get());
        ASSERT_NE(made, nullptr) << label;
        EXPECT_EQ(made->options().breaker, r.opts.breaker) << label;
        EXPECT_EQ(made->options().fuse, r.opts.fuse) << label;
        EXPECT_EQ(made->options().design, r.opts.design) << label;
        // Must stop the test on a mismatch: the loop below indexes both lists by the expected size
        // and would read past the end of a shorter one.
        ASSERT_EQ(cmd.inputs.size(), r.inputs.size()) << label;
        for (std::size_t i = 0; i < r.inputs.size(); ++i) {
            // Compared position by position, so the order of the inputs counts: nameplate_a first,
            // then service_factor.
            EXPECT_EQ(cmd.inputs[i].column, r.inputs[i].column) << label;
            EXPECT_EQ(cmd.inputs[i].value, r.inputs[i].value) << label;
        }
    }
}

} // namespace

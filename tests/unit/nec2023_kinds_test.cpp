// Every row of the conduit kinds and the termination columns reaches the
// command line, the texts and the figures it stands for. A row added to a
// table without a case here fails.
#include "basis/list/program_bases.hpp"
#include "basis/nec2023/conduit.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "cli/options.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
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
        // the 40 % of EMT 1-1/4 (0.5980) and PVC 1-1/4 (0.5810), under RMC
        // 1-1/4 (0.6100).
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

// The NEC basis line under the menu's first: every condition in force, in
// lines that stay under 80 columns.

#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

namespace nec = motor460::nec2023;

TEST(NecBasisLine, EveryConditionNamed) {
    // Every condition away from its default: the heading and the first three
    // parts make 72 columns, and "pf 0.875," would reach 82; the second line
    // ends at 75 columns before the design's 35.
    nec::options opts;
    opts.terminals = nec::terminal_rating::c60;
    opts.conduit = nec::conduit_kind::pvc;
    opts.pf = 0.875;
    opts.max_drop_pct = 2.5;
    opts.ambient = {104, nec::temperature_scale::fahrenheit};
    opts.metal = nec::conductor_metal::aluminum;
    opts.wire = nec::insulation::xhhw;
    opts.breaker = nec::breaker_type::instantaneous;
    opts.fuse = nec::fuse_type::nontime;
    opts.design = nec::motor_design::premium;
    EXPECT_EQ(motor460::nec_menu_line(opts).view(),
              "Sizing by NEC 2023: aluminum XHHW-2 at 104F, 60C terminals, PVC conduit,\r\n"
              "pf 0.875, drop under 2.5%, instantaneous trip breaker, nontime delay fuses,\r\n"
              "Design B premium efficiency motor.\r\n");
}

// Each row of every condition's table in turn, the widest numbers the
// settings take.
nec::options options_number(std::size_t k) {
    const auto pick = [&k](const auto& rows) -> const auto& {
        const auto& row = rows.at(k % rows.size());
        k /= rows.size();
        return row;
    };
    nec::options opts;
    opts.metal = pick(nec::metals).metal;
    opts.wire = pick(nec::insulations).type;
    opts.terminals = pick(nec::terminal_columns).rating;
    opts.conduit = pick(nec::conduit_kinds).kind;
    opts.breaker = pick(nec::breaker_types).type;
    opts.fuse = pick(nec::fuse_types).type;
    opts.design = pick(nec::motor_designs).design;
    opts.pf = 0.876543;
    opts.max_drop_pct = 9.87654;
    opts.ambient = {-40, nec::temperature_scale::fahrenheit};
    return opts;
}

TEST(NecBasisLine, EveryLineUnder80Columns) {
    const std::size_t every = nec::metals.size() * nec::insulations.size() *
                              nec::terminal_columns.size() * nec::conduit_kinds.size() *
                              nec::breaker_types.size() * nec::fuse_types.size() *
                              nec::motor_designs.size();
    for (std::size_t k = 0; k < every; ++k) {
        const auto line = motor460::nec_menu_line(options_number(k));
        std::string_view rest = line.view();
        ASSERT_TRUE(rest.ends_with(".\r\n")) << rest;
        while (!rest.empty()) {
            const std::size_t end = rest.find("\r\n");
            ASSERT_NE(end, std::string_view::npos);
            EXPECT_LT(end, 80U) << line.view();
            rest.remove_prefix(end + 2);
        }
    }
}

} // namespace

#pragma once

#include "basis/nec2023/nec.hpp"
#include "console/console.hpp"
#include "dialogue/session.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace motor460 {

// The calculations behind the menu's option keys on the NEC basis: the
// built-in reports' sentences with the NEC figures, and the protection and
// grounding beside them.
void nec_min_report(session& s);
void nec_short_report(session& s);
void nec_future_report(session& s);
void nec_short_future_report(session& s);

inline constexpr option_slots nec_report_slots{{
    {nec_min_report, nullptr},
    {nec_min_report, nec_future_report},
    {nec_short_report, nullptr},
    {nec_short_report, nec_short_future_report},
}};

// The line under the menu's first one: the basis and its options, held by
// value so that a session allocates nothing.
struct menu_line {
    std::array<char, 128> chars{};
    std::size_t length = 0;
    [[nodiscard]] std::string_view view() const { return {chars.data(), length}; }
};
menu_line nec_menu_line(const nec2023::options& opts);

// The interactive program on the NEC basis. Returns the exit status.
int run_nec_program(console& con, const nec2023::options& opts);

} // namespace motor460

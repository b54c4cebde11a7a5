#pragma once

#include "basis/nec2023/nec_basis.hpp"
#include "basis/working_lines.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace motor460 {

// The working on the NEC 2023 basis, in the same form as the built-in one:
// the engine's result, which keeps every step, for the motor and options it
// was sized with; the last lines are the NEC report of option 2.
std::string nec_working_text(const nec_sized& sized);

// The pieces of a circuit's working that a feeder's shares.

// A conductor search's steps, a branch's or a feeder's.
struct conductor_search_view {
    nec2023::decimal required;     // the ampacity to cover
    std::string_view current_text; // the current of the drop, as written: "34"
    const nec2023::candidate& minimum;
    std::span<const nec2023::candidate> tried;
    double limit_volts = 0.0;
    double max_drop_pct = 0.0;
    std::string_view limit_source; // the limit line's source
};

void ampacity_line(explain::lines& out, const nec2023::conductor& w, const nec2023::options& opts,
                   std::string_view verdict, const nec2023::decimal& required);
void conductor_lines(explain::lines& out, const conductor_search_view& s, std::uint16_t feet,
                     const nec2023::options& opts);
void egc_lines(explain::lines& out, const nec2023::egc_sizing& g, std::uint16_t breaker_a);
void conduit_lines(explain::lines& out, const nec2023::conduit_fill& f,
                   const nec2023::options& opts);

} // namespace motor460

#pragma once

// The NEC basis' working for --explain, and the pieces of it that a feeder's
// working shares.

#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/working_lines.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace motor460 {

// The overloads from the motor's nameplate current, when it was given.
struct overload_step {
    bool given = false;
    std::string_view nameplate;
    nec2023::overload_result result; // when given
};

// The working on the NEC 2023 basis, in the same form as the built-in one:
// the engine's result, which keeps every step, and the candidates its
// searches tried, for the motor and options it was sized with, and the
// overload step; the last lines are the NEC report of option 2.
std::string nec_working_text(const nec_sized& sized, const nec2023::motor_working& tried,
                             const overload_step& overload);

// The pieces of a circuit's working that a feeder's shares.

// The metal, insulation and ambient, and the ambient's row.
void conductor_condition_lines(explain::lines& out, const nec2023::options& opts);

// A conductor search's steps, a branch's or a feeder's.
struct conductor_search_view {
    nec2023::conductor_need need;
    std::string_view current_text; // the current of the drop, as written: "34"
    const nec2023::candidate& minimum;
    std::span<const nec2023::candidate> tried;
    double limit_volts = 0.0;
    std::string_view limit_source; // the limit line's
};

// One candidate's ampacity lines against `required`.
void ampacity_lines(explain::lines& out, const nec2023::candidate& t, const nec2023::options& opts,
                    const nec2023::decimal& required);
void conductor_lines(explain::lines& out, const conductor_search_view& s,
                     const nec2023::options& opts);

// A grounding conductor's steps: the devices it is read for, its sizing, and
// the conductors that decide 250.122(B) and the conduits.
struct egc_view {
    const nec2023::egc_devices& devices;
    const nec2023::egc_sizing& egc;
    nec2023::fuse_type fuse_kind;
    const nec2023::conductor& minimum;
    const nec2023::conductor& uncorrected_minimum;
    const nec2023::conductor& chosen;
};

void egc_lines(explain::lines& out, const egc_view& e, const nec2023::options& opts);
// Its sizing alone, after lines of its own on the devices.
void egc_size_lines(explain::lines& out, const egc_view& e, const nec2023::options& opts);
void conduit_lines(explain::lines& out, const nec2023::conduit_fill& f,
                   const nec2023::options& opts);

} // namespace motor460

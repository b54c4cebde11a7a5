#pragma once

// The feeder of a list of 460 V three-phase motors, from the branches as the
// NEC basis sized them, each on its own conditions: conductor by 430.24 with
// a branch's candidates and ampacity rule under the feeder's options,
// enlarged for the drop at the sum of the currents; breaker and fuses by
// 430.62(A), rounded down; grounding conductor by 250.122(A) for them, grown
// by 250.122(B), and conduit, as a branch's; the total drop to each motor
// against the 5 % of the informational notes.
// A pure function: inputs in, a result value out, errors as values.

#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/nec.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace motor460::nec2023 {

// One motor of the list, as its branch was sized.
struct feeder_branch {
    std::uint16_t tenths_a = 0;  // Table 430.250
    std::uint16_t breaker_a = 0; // inverse time, after the round-up of 430.52(C)(1)(a)
    std::uint16_t fuse_a = 0;    // the branch's fuses, likewise
    // 430.62(A) Exception No. 1: an instantaneous-trip breaker (breaker_a 0)
    // counts at the feeder device's percent of its current, not rounded up.
    bool instantaneous_trip = false;
    double drop_percent = 0.0; // the branch's own
    std::size_t line = 0;      // the record's line in the list
    std::string_view tag;      // empty when the list names none
    motor_design design = motor_design::standard;
};

inline constexpr double feeder_drop_default_pct = 2.0;
inline constexpr double total_drop_recommended_pct = 5.0; // 210.19 IN, 215.2(A)(2) IN No. 2

struct feeder_input {
    std::span<const feeder_branch> branches;
    std::uint16_t feet = 0;
    double max_drop_pct = feeder_drop_default_pct; // as options::max_drop_pct
};

enum class feeder_outcome : std::uint8_t {
    ok,
    conductor_too_large,  // no candidate covers the ampacity with the drop below the limit
    no_motors,            // an empty list
    options_out_of_range, // see options_valid, and max_drop_pct in the same range
};

// 430.62(A): the largest branch device of any one motor plus every other
// motor's current, rounded down to a standard rating.
struct feeder_device {
    std::size_t largest = 0; // the branch; of those sharing the rating, the largest current
    // Its rating; for an instantaneous trip, the percent of Table
    // 430.52(C)(1) for the feeder's device (0 for a rated branch) and the
    // exact product.
    decimal largest_term;
    std::uint16_t trip_percent = 0;
    decimal others;       // every other motor's current
    rating_choice rating; // the sum, exact, and the standard rating at or below it
    bool sum_is_standard = false;
};

// Always filled when the outcome is ok or conductor_too_large: largest,
// currents, required_ampacity, need, minimum, uncorrected_minimum, tried,
// limit_volts, breaker, fuse, egc_for. Filled only when ok: chosen, drops,
// egc, conduit, totals.
struct feeder_result {
    feeder_outcome result = feeder_outcome::ok;
    std::size_t largest = 0; // the branch of the largest current, the first where two share it
    decimal largest_current;
    decimal others_current;
    decimal total_current;
    decimal required_ampacity; // 430.24, exact
    conductor_need need;       // what the conductor was sought for
    candidate minimum;
    conductor uncorrected_minimum;
    std::array<candidate, max_candidates> tried{};
    std::uint8_t tried_count = 0;
    candidate chosen;
    double limit_volts = 0.0;
    double drop_volts = 0.0;
    double drop_percent = 0.0;
    feeder_device breaker;
    feeder_device fuse;
    egc_devices egc_for; // the feeder breaker's and fuses' ratings, 250.122(A)
    egc_sizing egc;
    conduit_fill conduit;
    std::vector<double> total_drop_percent; // feeder plus each branch, in the list's order
    std::size_t farthest = 0;               // the largest total, the first where two share it
    bool over_recommended = false;          // that total above 5 %
};

feeder_result size_feeder(const feeder_input& input, const options& opts);

} // namespace motor460::nec2023

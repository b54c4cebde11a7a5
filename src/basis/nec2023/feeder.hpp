#pragma once

// The feeders of a plant of 460 V three-phase motors and other loads, from
// the branches as the NEC basis sized them, each on its own conditions: a
// feeder's conductor by 430.24 over every motor and other load it supplies,
// enlarged for the drop at the sum of its currents; its breaker and fuses
// by 430.62(A) for motors alone, else by the ceiling of 430.63 and the floor
// of 215.3; the grounding conductor by 250.122(A), grown by 250.122(B), and
// conduit, as a branch's; a group's motor control center bus by 430.94; the
// total drop to each motor against the 5 % of the informational notes.
// Each feeder keeps sums, never its records: a plant of any size is sized
// in the room of its feeders.
// A pure function: inputs in, a result value out, errors as values.

#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/other_load.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

// A record as the working names it: by its tag where the list has one, and
// always by its line.
struct record_name {
    std::size_t line = 0;
    std::string tag;
};
std::string name_of(const record_name& name);

inline constexpr double feeder_drop_default_pct = 2.0;
inline constexpr double total_drop_recommended_pct = 5.0; // 210.19 IN, 215.2(A)(2) IN No. 2

// The largest term of 430.62(A) of one kind of device among a feeder's
// motors: a rated branch's device, or an instantaneous trip at the feeder
// device's percent of Table 430.52(C)(1) of its current.
struct device_term {
    decimal rating;
    std::uint16_t trip_percent = 0; // 0 for a rated branch
    std::uint16_t tenths_a = 0;     // the motor's current
    record_name motor;
};

// What a feeder supplies, as sums a record at a time.
class feeder_tally {
public:
    explicit feeder_tally(const options& opts);

    // A motor, and whether the feeder supplies it directly (its branch
    // drop then adds to the feeder's own in a total).
    void add(const feeder_branch& branch, bool direct);
    void add(const other_load& load);

    std::uint64_t motors = 0;
    std::uint64_t other_loads = 0;
    std::uint64_t motor_tenths = 0;
    // 430.17: the highest rated motor by its table current; the first of two equal.
    std::uint16_t largest_tenths = 0;
    record_name largest;
    device_term breaker;
    device_term fuse;
    decimal noncontinuous;
    decimal continuous;
    // The largest branch drop of the motors it supplies directly.
    double farthest_drop = -1.0;
    record_name farthest;

private:
    std::array<std::uint16_t, 2> breaker_percent_{};
    std::uint16_t fuse_percent_ = 0;
};

enum class feeder_outcome : std::uint8_t {
    ok,
    conductor_too_large,  // no candidate covers the ampacity with the drop below the limit
    no_motors,            // a feeder that supplies no motor
    options_out_of_range, // see options_valid, and max_drop_pct in the same range
};

// A feeder device: 430.62(A), the largest branch device of any one motor
// plus every other motor's current; with other loads 430.63, those at 100 %
// too. Rounded down to a standard rating: a ceiling.
struct feeder_device {
    device_term largest;
    decimal others; // every other motor's current
    decimal loads;  // the other loads at 100 %
    rating_choice rating;
    bool sum_is_standard = false;
};

// Always filled when the outcome is ok or conductor_too_large: currents,
// required_ampacity, need, minimum, uncorrected_minimum, tried,
// limit_volts, breaker, fuse, floor, egc_for, mcc_bus_a. Filled only when
// ok: chosen, drops, egc, conduit.
struct feeder_result {
    feeder_outcome result = feeder_outcome::ok;
    decimal largest_current;
    decimal others_current;
    decimal motor_ampacity;    // 430.24 (1) and (2)
    decimal required_ampacity; // 430.24, exact
    decimal total_current;     // every current at 100 %, the drop's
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
    // 215.3, with other loads: the noncontinuous, the motors at 430.24 and
    // 125 % of the continuous, up to a standard rating; a minimum.
    bool has_floor = false;
    rating_choice floor;
    bool floor_above_breaker = false;
    bool floor_above_fuse = false;
    bool floor_above_ceiling = false; // above both
    egc_devices egc_for;              // the feeder breaker's and fuses' ratings, 250.122(A)
    egc_sizing egc;
    conduit_fill conduit;
};

feeder_result size_feeder(const feeder_tally& tally, std::uint16_t feet, double max_drop_pct,
                          const options& opts);

// 430.94: a motor control center's device is not above its common power
// bus rating. Manufacturers' horizontal bus ratings, not the code's.
inline constexpr std::array<std::uint16_t, 7> mcc_bus_ratings{600,  800,  1200, 1600,
                                                              2000, 2500, 3000};
// The smallest at or above the device, 0 above them all.
std::uint16_t mcc_bus_for(std::uint16_t device_a);

// The largest total drop to a motor through a feeder: the feeders above it,
// its own and the branch.
struct total_drop {
    bool known = false; // every feeder on the way sized
    double percent = 0.0;
    record_name to;
    bool over_recommended = false;
};

// A plant: each group's feeder fed from the main, and the main sized last,
// with the motors and loads it supplies directly and through the groups.
struct plant_input {
    std::span<const feeder_tally> groups;
    std::span<const std::uint16_t> group_feet;
    const feeder_tally* main = nullptr; // every record of the plant
    std::uint16_t feet = 0;
    double max_drop_pct = feeder_drop_default_pct;
};

struct plant_result {
    std::vector<feeder_result> groups;
    std::vector<total_drop> group_totals;
    std::vector<std::uint16_t> group_buses; // mcc_bus_for each group's device
    feeder_result main;
    total_drop main_total; // the largest of all
};

plant_result size_plant(const plant_input& input, const options& opts);

} // namespace motor460::nec2023

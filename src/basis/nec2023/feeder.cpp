// The feeder of a motor list: the conductor by 430.24, the breaker and fuses
// by 430.62(A), rounded down, and the total drop to each motor.

#include "basis/nec2023/feeder.hpp"

#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/conduit.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/protection.hpp"
#include "basis/nec2023/standard_ratings.hpp"

#include <array>

namespace motor460::nec2023 {

namespace {

decimal current_of(const feeder_branch& branch) {
    return {branch.tenths_a, 1};
}

// The feeder's device as 430.62(A) reads the branches for it.
struct feeder_kind {
    std::uint16_t feeder_branch::*rated; // a rated branch's own device
    // Table 430.52(C)(1), the feeder device's column, by motor_design.
    std::array<std::uint16_t, 2> percent;
    std::span<const std::uint16_t> ratings;
};

// A branch's term of 430.62(A), with the percent it was taken at for an
// instantaneous trip.
struct device_term {
    decimal rating;
    std::uint16_t trip_percent = 0;
};

device_term term_of(const feeder_branch& branch, const feeder_kind& kind) {
    if (!branch.instantaneous_trip) {
        return {{branch.*kind.rated, 0}, 0};
    }
    // Exception No. 1 assumes a rating "not exceeding" the percent: the
    // product itself; the round-up of 430.52(C)(1)(a) is a branch's.
    const std::uint16_t percent = kind.percent[index_of(branch.design)];
    return {percent_of(current_of(branch), percent), percent};
}

// a > b, exact.
bool above(const decimal& a, const decimal& b) {
    return !at_least(b, a);
}

// Of the motors sharing the largest term, the one of the largest current
// counts: the others' currents then sum the least, and the rating is not
// greater than the rule allows whichever is taken.
feeder_device device(std::span<const feeder_branch> branches, const feeder_kind& kind,
                     const decimal& total) {
    feeder_device d;
    device_term largest = term_of(branches.front(), kind);
    for (std::size_t i = 1; i < branches.size(); ++i) {
        const device_term t = term_of(branches[i], kind);
        const bool tie = at_least(t.rating, largest.rating) && at_least(largest.rating, t.rating);
        if (above(t.rating, largest.rating) ||
            (tie && branches[i].tenths_a > branches[d.largest].tenths_a)) {
            d.largest = i;
            largest = t;
        }
    }
    d.largest_term = largest.rating;
    d.trip_percent = largest.trip_percent;
    d.others = {total.units - branches[d.largest].tenths_a, total.scale};
    d.rating = round_down(plus(d.largest_term, d.others), kind.ratings);
    d.sum_is_standard = d.rating.rating_a != 0 && at_least(d.rating.rating_a, d.rating.exact);
    return d;
}

bool limit_valid(double pct) {
    return pct > max_drop_pct_above && pct <= max_drop_pct_max;
}

} // namespace

feeder_result size_feeder(const feeder_input& input, const options& opts) {
    feeder_result r;
    if (!options_valid(opts) || !limit_valid(input.max_drop_pct)) {
        r.result = feeder_outcome::options_out_of_range;
        return r;
    }
    const std::span<const feeder_branch> branches = input.branches;
    if (branches.empty()) {
        r.result = feeder_outcome::no_motors;
        return r;
    }
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < branches.size(); ++i) {
        total += branches[i].tenths_a;
        if (branches[i].tenths_a > branches[r.largest].tenths_a) {
            r.largest = i;
        }
    }
    r.total_current = {total, 1};
    r.largest_current = current_of(branches[r.largest]);
    r.others_current = {total - branches[r.largest].tenths_a, 1};
    r.required_ampacity = plus(percent_of(r.largest_current, conductor_percent), r.others_current);
    // The feeder's breaker is an inverse time one; its fuses are the options'.
    const feeder_kind breaker{&feeder_branch::breaker_a, breaker_of(breaker_type::inverse).percent,
                              breaker_ratings};
    const std::uint16_t fuse_percent = fuse_of(opts.fuse).percent;
    const feeder_kind fuses{&feeder_branch::fuse_a, {fuse_percent, fuse_percent}, fuse_ratings};
    r.breaker = device(branches, breaker, r.total_current);
    r.fuse = device(branches, fuses, r.total_current);
    // 250.122(A): the grounding conductor serves either device offered.
    r.egc_for = {false, r.breaker.rating.rating_a, r.fuse.rating.rating_a};

    // A list beyond every candidate's ampacity or drop needs no exact current.
    constexpr std::uint64_t beyond_any = UINT32_MAX;
    const auto tenths = static_cast<std::uint32_t>(total < beyond_any ? total : beyond_any);
    r.need = {r.required_ampacity, tenths, input.feet, input.max_drop_pct};
    search_working tried;
    const conductor_found found = search_candidates(r.need, opts, &tried);
    r.tried = tried.tried;
    r.tried_count = tried.tried_count;
    r.minimum = found.minimum;
    r.uncorrected_minimum = found.uncorrected_minimum;
    r.limit_volts = found.limit_volts;
    if (!found.ok) {
        r.result = feeder_outcome::conductor_too_large;
        return r;
    }
    r.chosen = found.chosen;
    r.drop_volts = found.drop_volts;
    r.drop_percent = found.drop_percent;
    r.egc = size_egc(r.egc_for.larger(), r.minimum.wire, r.chosen.wire, opts.metal);
    r.conduit = fill_conduit(r.chosen.wire, r.egc.size, opts.conduit, opts.wire);

    r.total_drop_percent.reserve(branches.size());
    for (std::size_t i = 0; i < branches.size(); ++i) {
        r.total_drop_percent.push_back(r.drop_percent + branches[i].drop_percent);
        if (r.total_drop_percent[i] > r.total_drop_percent[r.farthest]) {
            r.farthest = i;
        }
    }
    r.over_recommended = r.total_drop_percent[r.farthest] > total_drop_recommended_pct;
    return r;
}

} // namespace motor460::nec2023

// The feeder of a motor list: the conductor by 430.24, the breaker and fuses
// by 430.62(A), rounded down, and the total drop to each motor.

#include "basis/nec2023/feeder.hpp"

#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/conduit.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/protection.hpp"
#include "basis/nec2023/standard_ratings.hpp"

namespace motor460::nec2023 {

namespace {

decimal current_of(const feeder_branch& branch) {
    return {branch.tenths_a, 1};
}

// A branch's term of 430.62(A), with the inverse time figures it came from
// for an instantaneous trip.
struct device_term {
    decimal rating;
    std::uint16_t inverse_percent = 0;
    decimal inverse_exact;
};

device_term breaker_term(const feeder_branch& branch) {
    if (!branch.instantaneous_trip) {
        return {{branch.breaker_a, 0}, 0, {}};
    }
    // Exception No. 1 at the feeder's device, an inverse time breaker: the
    // rating that breaker would have on the branch, after 430.52(C)(1)(a).
    const std::uint16_t percent = breaker_percent(breaker_type::inverse, branch.design);
    const rating_choice inverse =
        round_up(percent_of(current_of(branch), percent), breaker_ratings);
    return {{inverse.rating_a, 0}, percent, inverse.exact};
}

device_term fuse_term(const feeder_branch& branch) {
    return {{branch.fuse_a, 0}, 0, {}};
}

// a > b, exact.
bool above(const decimal& a, const decimal& b) {
    return !at_least(b, a);
}

// Of the motors sharing the largest term, the one of the largest current
// counts: the others' currents then sum the least, and the rating is not
// greater than the rule allows whichever is taken.
feeder_device device(std::span<const feeder_branch> branches,
                     device_term (*term)(const feeder_branch&),
                     std::span<const std::uint16_t> ratings, const decimal& total) {
    feeder_device d;
    device_term largest = term(branches.front());
    for (std::size_t i = 1; i < branches.size(); ++i) {
        const device_term t = term(branches[i]);
        const bool tie = at_least(t.rating, largest.rating) && at_least(largest.rating, t.rating);
        if (above(t.rating, largest.rating) ||
            (tie && branches[i].tenths_a > branches[d.largest].tenths_a)) {
            d.largest = i;
            largest = t;
        }
    }
    d.largest_term = largest.rating;
    d.inverse_percent = largest.inverse_percent;
    d.inverse_exact = largest.inverse_exact;
    d.others = {total.units - branches[d.largest].tenths_a, total.scale};
    d.rating = round_down(plus(d.largest_term, d.others), ratings);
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
    r.breaker = device(branches, breaker_term, breaker_ratings, r.total_current);
    r.fuse = device(branches, fuse_term, fuse_ratings, r.total_current);
    // 250.122(D)(1): the grounding conductor serves either device offered.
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

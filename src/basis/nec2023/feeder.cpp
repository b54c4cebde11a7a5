// The feeders of a plant: each one's conductor by 430.24, its breaker and
// fuses by 430.62(A), or by 430.63 and 215.3 with other loads, its bus by
// 430.94, and the total drop to each motor.

#include "basis/nec2023/feeder.hpp"

#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/conduit.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/protection.hpp"
#include "basis/nec2023/standard_ratings.hpp"

#include <algorithm>

namespace motor460::nec2023 {

std::string name_of(const record_name& name) {
    std::string line = "line " + std::to_string(name.line);
    if (name.tag.empty()) {
        return line;
    }
    std::string text = name.tag;
    text += " (";
    text += line;
    text += ")";
    return text;
}

namespace {

constexpr std::uint16_t continuous_percent = 125; // 430.24(4), 215.3

// a > b, exact.
bool above(const decimal& a, const decimal& b) {
    return !at_least(b, a);
}

// Equal in value, not in fields: 250 at scale 0 and 2500 at scale 1 are the same.
bool same(const decimal& a, const decimal& b) {
    return at_least(a, b) && at_least(b, a);
}

// Of the motors sharing the largest term, the one of the largest current
// counts: the others' currents then sum the least, and the rating is not
// greater than the rule allows whichever is taken.
void keep_largest(device_term& kept, const device_term& term, bool first) {
    // The first term is taken whatever the empty one holds. After it, a full tie in rating and
    // current keeps the earlier motor.
    const bool tie = same(term.rating, kept.rating);
    if (first || above(term.rating, kept.rating) || (tie && term.tenths_a > kept.tenths_a)) {
        kept = term;
    }
}

// The rated device counts as it stands. An instantaneous trip of a 52 A motor at 250 % is 520 x
// 250 at scale 3, exactly 130 A.
device_term term_of(const feeder_branch& branch, std::uint16_t rated, std::uint16_t percent) {
    record_name motor{branch.line, std::string(branch.tag)};
    if (!branch.instantaneous_trip) {
        return {{rated, 0}, 0, branch.tenths_a, std::move(motor)};
    }
    // Exception No. 1 assumes a rating "not exceeding" the percent: the
    // product itself; the round-up of 430.52(C)(1)(a) is a branch's.
    return {percent_of({branch.tenths_a, 1}, percent), percent, branch.tenths_a, std::move(motor)};
}

feeder_device device(const feeder_tally& t, const device_term& largest,
                     std::span<const std::uint16_t> ratings) {
    feeder_device d;
    d.largest = largest;
    // The motor left out is the one whose device is the largest term, which need not be the one of
    // the largest current. With a 65 A motor on 175 A and a 52 A motor on 150 A, the sum is 175 +
    // 52 = 227 A, rounded down to 225 A.
    d.others = {t.motor_tenths - largest.tenths_a, 1};
    d.loads = plus(t.noncontinuous, t.continuous);
    d.rating = round_down(plus(plus(d.largest.rating, d.others), d.loads), ratings);
    // A rating rounded down is not above the exact sum, so being at least that sum means being
    // equal to it. 0 stands for no rating found.
    d.sum_is_standard = d.rating.rating_a != 0 && at_least(d.rating.rating_a, d.rating.exact);
    return d;
}

// The lower bound is excluded and the upper one allowed. A NaN fails both comparisons and is
// refused.
bool limit_valid(double pct) {
    return pct > max_drop_pct_above && pct <= max_drop_pct_max;
}

} // namespace

feeder_tally::feeder_tally(const options& opts)
    : noncontinuous{0, 0}, continuous{0, 0},
      breaker_percent_(breaker_of(breaker_type::inverse).percent),
      fuse_percent_(fuse_of(opts.fuse).percent) {}

void feeder_tally::add(const feeder_branch& branch, bool direct) {
    // Read before the count goes up: it makes the first motor fill every largest term, even one
    // whose current is 0.
    const bool first = motors == 0;
    ++motors;
    motor_tenths += branch.tenths_a;
    if (first || branch.tenths_a > largest_tenths) {
        largest_tenths = branch.tenths_a;
        largest = {branch.line, std::string(branch.tag)};
    }
    // The feeder's breaker is an inverse time one; its fuses are the options'.
    keep_largest(breaker,
                 term_of(branch, branch.breaker_a, breaker_percent_.at(index_of(branch.design))),
                 first);
    // Kept apart from the breaker's term, for the two may come from different motors.
    keep_largest(fuse, term_of(branch, branch.fuse_a, fuse_percent_), first);
    // The start at -1 lets a motor with a drop of 0 be recorded, and a value still negative tells
    // size_plant that no motor is supplied directly.
    if (direct && branch.drop_percent > farthest_drop) {
        farthest_drop = branch.drop_percent;
        farthest = {branch.line, std::string(branch.tag)};
    }
}

void feeder_tally::add(const other_load& load) {
    ++other_loads;
    decimal& sum = load.continuous ? continuous : noncontinuous;
    sum = plus(sum, load.amperes);
}

// Works from the tally's sums alone: the currents, then the two device ceilings and any floor,
// then the conductor, and last what depends on the chosen conductor. Each failure returns early
// with its outcome set.
feeder_result size_feeder(const feeder_tally& t, std::uint16_t feet, double max_drop_pct,
                          const options& opts) {
    feeder_result r;
    if (!options_valid(opts) || !limit_valid(max_drop_pct)) {
        r.result = feeder_outcome::options_out_of_range;
        return r;
    }
    if (t.motors == 0) {
        r.result = feeder_outcome::no_motors;
        return r;
    }
    r.largest_current = {t.largest_tenths, 1};
    r.others_current = {t.motor_tenths - t.largest_tenths, 1};
    r.motor_ampacity = plus(percent_of(r.largest_current, conductor_percent), r.others_current);
    // The continuous loads count at 125 % for the ampacity, so 10 A asks for 12.5 A, but at their
    // plain 10 A in total_current, which the drop is figured on.
    const decimal continuous_part = percent_of(t.continuous, continuous_percent);
    r.required_ampacity = plus(plus(r.motor_ampacity, t.noncontinuous), continuous_part);
    r.total_current = plus(plus(decimal{t.motor_tenths, 1}, t.noncontinuous), t.continuous);
    r.breaker = device(t, t.breaker, breaker_ratings);
    r.fuse = device(t, t.fuse, fuse_ratings);
    if (t.other_loads > 0) {
        // 215.3 asks for at least this much; the ceilings above are maxima.
        r.has_floor = true;
        r.floor = round_up(r.required_ampacity, breaker_ratings);
        // The comparison is strict: a floor of 225 A is met by a device of 225 A. A floor of 0
        // means no standard rating is large enough, and is above both devices.
        const auto above = [&r](const feeder_device& d) {
            return r.floor.rating_a == 0 || r.floor.rating_a > d.rating.rating_a;
        };
        r.floor_above_breaker = above(r.breaker);
        r.floor_above_fuse = above(r.fuse);
        r.floor_above_ceiling = r.floor_above_breaker && r.floor_above_fuse;
    }
    // 250.122(A): the grounding conductor serves either device offered.
    r.egc_for = {false, r.breaker.rating.rating_a, r.fuse.rating.rating_a};

    r.need = {r.required_ampacity, r.total_current, feet, max_drop_pct};
    search_working tried;
    const conductor_found found = search_candidates(r.need, opts, &tried);
    // Copied before the outcome is tested, so the working can show the candidates tried even when
    // none was good enough.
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
    // The grounding conductor comes before the conduit, whose fill counts it.
    r.egc = size_egc(r.egc_for.larger(), r.minimum.wire, r.chosen.wire, opts.metal);
    r.conduit = fill_conduit(r.chosen.wire, r.egc.size, opts.conduit, opts.wire);
    return r;
}

// Takes the first fit, so mcc_bus_ratings must stay in rising order: 700 A gives 800, 3000 A gives
// 3000 and 3500 A gives 0.
std::uint16_t mcc_bus_for(std::uint16_t device_a) {
    const auto* const bus = std::find_if(mcc_bus_ratings.begin(), mcc_bus_ratings.end(),
                                         [&](std::uint16_t b) { return b >= device_a; });
    return bus == mcc_bus_ratings.end() ? std::uint16_t{0} : *bus;
}

namespace {

// The larger total, or the earlier record where two are equal.
void keep_larger(total_drop& kept, const total_drop& next) {
    if (!next.known) {
        return;
    }
    if (!kept.known || next.percent > kept.percent ||
        (next.percent == kept.percent && next.to.line < kept.to.line)) {
        kept = next;
    }
}

} // namespace

plant_result size_plant(const plant_input& input, const options& opts) {
    plant_result p;
    p.main = size_feeder(*input.main, input.feet, input.max_drop_pct, opts);
    const bool main_sized = p.main.result == feeder_outcome::ok;
    p.groups.reserve(input.groups.size());
    for (std::size_t g = 0; g < input.groups.size(); ++g) {
        const feeder_tally& t = input.groups[g];
        p.groups.push_back(size_feeder(t, input.group_feet[g], input.max_drop_pct, opts));
        const feeder_result& r = p.groups.back();
        p.group_buses.push_back(
            mcc_bus_for(std::max(r.breaker.rating.rating_a, r.fuse.rating.rating_a)));
        total_drop total;
        // A total needs both feeders sized and a motor supplied directly. Drops of 1.2, 1.5 and
        // 2.1 % make 4.8 %, within the 5 % recommended.
        if (main_sized && r.result == feeder_outcome::ok && t.farthest_drop >= 0.0) {
            total = {true, p.main.drop_percent + r.drop_percent + t.farthest_drop, t.farthest};
        }
        total.over_recommended = total.known && total.percent > total_drop_recommended_pct;
        p.group_totals.push_back(total);
    }
    // A motor fed straight from the main has two drops on its way, not three. This total then
    // competes with those of the groups.
    if (main_sized && input.main->farthest_drop >= 0.0) {
        p.main_total = {true, p.main.drop_percent + input.main->farthest_drop,
                        input.main->farthest};
    }
    for (const total_drop& total : p.group_totals) {
        keep_larger(p.main_total, total);
    }
    // Set after the comparison, for the main's direct total was built without the flag.
    p.main_total.over_recommended =
        p.main_total.known && p.main_total.percent > total_drop_recommended_pct;
    return p;
}

} // namespace motor460::nec2023

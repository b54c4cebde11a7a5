// A list's records taken into their feeders one at a time, then the plant
// sized and written.

#include "basis/nec2023/nec_feeder.hpp"

#include "basis/nec2023/feeder_print.hpp"
#include "basis/nec2023/nec_results.hpp"
#include "basis/nec2023/plant_columns.hpp"
#include "text/field_text.hpp"
#include "text/fields.hpp"
#include "text/quoted.hpp"

namespace motor460 {

namespace {

using nec2023::plant_column;

} // namespace

// Builds up a plant record by record: each one is read as a motor branch or another load, then
// added to the tally of the feeder it names and to the main's, and the plant is sized from those
// tallies at the end. Calls run start(), which sets the main's length and the drop limit, then
// add() for the records, then finish(), which changes no member. A record that is refused has
// reached no tally.
nec_feeder::nec_feeder(const nec2023::options& opts)
    : basis_(opts), main_{"main", 0, 0, nec2023::feeder_tally(opts), {}} {}

std::span<const std::string_view> nec_feeder::written_columns() const {
    return nec_columns(true);
}

void nec_feeder::start(const feeder_request& request) {
    request_ = request;
    // Other formats need just the tallies, so a long list then costs no storage for its records.
    keep_records_ = request.format == feeder_format::text;
    main_.feet = request.feet;
}

// Sizes the motor in full and keeps the few figures a feeder needs. The order matters:
// take_record() puts the record's own conditions in force before size() uses them, and last() is
// read after size() so that it describes this motor. The tag is left empty for add() to fill in.
expected<nec2023::feeder_branch> nec_feeder::branch_of(const record_fields& record,
                                                       std::size_t line) {
    const expected<motor> m = read_motor(record);
    if (!m) {
        return m.error();
    }
    if (const auto read = basis_.take_record(record.inputs); !read) {
        return read.error();
    }
    // The return value is dropped because the figures are read from last(), which holds the
    // engine's result in its parts.
    static_cast<void>(basis_.size(*m, {}));
    const nec_sized& sized = basis_.last();
    if (sized.result.result != nec2023::outcome::ok) {
        return refusal{refusal_kind::fault, "not sized by the NEC tables"};
    }
    const nec2023::circuit_result& c = sized.result.minimum;
    if (c.result != nec2023::outcome::ok) {
        return refusal{refusal_kind::too_large,
                       "branch conductor too large, no branch drop to add"};
    }
    // The branch as its record's conditions sized it.
    const bool instantaneous = c.breaker_kind == nec2023::breaker_type::instantaneous;
    // The current is in tenths of an ampere, so 340 is 34 A. An instantaneous breaker passes on 0
    // as its rating with the flag set beside it, while the fuse rating is passed on in either
    // case.
    return nec2023::feeder_branch{c.row.tenths_a,
                                  instantaneous ? std::uint16_t{0} : c.breaker.rating_a,
                                  c.fuse.rating_a,
                                  instantaneous,
                                  c.drop_percent,
                                  line,
                                  {},
                                  sized.opts.design};
}

// The record's group, nothing for one fed from the main; its length taken
// where the record gives it.
expected<nec2023::feeder_group*> nec_feeder::group_of(const record_inputs& inputs,
                                                      std::size_t line) {
    const std::string_view name = nec2023::plant_value(inputs, plant_column::feeder);
    const std::string_view feet = nec2023::plant_value(inputs, plant_column::feeder_feet);
    // The main's length comes from the request, so a length on a record fed from the main would
    // belong to no group and is refused instead of being dropped silently.
    if (name.empty() || same_word(name, main_.name)) {
        if (!feet.empty()) {
            return refusal{
                refusal_kind::unusable,
                "feeder_feet " + quoted(feet) +
                    " on a record fed from the main: give the record its feeder, or leave its "
                    "feeder_feet blank"};
        }
        // A null pointer held as a value means success with no group, which add() turns into the
        // main; a refusal is the other state of the result.
        return static_cast<nec2023::feeder_group*>(nullptr);
    }
    // The map holds positions in groups_, not pointers, because groups_ moves its elements as it
    // grows.
    auto at = group_at_.find(name);
    if (at == group_at_.end()) {
        // The size is taken before push_back(), so it is the position the new group is about to
        // get: the third new name is stored with 2.
        at = group_at_.emplace(std::string(name), groups_.size()).first;
        groups_.push_back({std::string(name), 0, 0, nec2023::feeder_tally(basis_.options()), {}});
    }
    nec2023::feeder_group& group = groups_[at->second];
    if (!feet.empty()) {
        const expected<std::uint16_t> length = read_length(feet);
        if (!length) {
            return refusal{refusal_kind::unusable, "feeder_feet " + quoted(feet) + ": " +
                                                       std::string(length.error().words())};
        }
        if (group.feet_line == 0) {
            group.feet = *length;
            group.feet_line = line;
        } else if (group.feet != *length) {
            return refusal{refusal_kind::unusable, "feeder " + quoted(group.name) + " is " +
                                                       std::to_string(*length) + " ft here and " +
                                                       std::to_string(group.feet) + " ft on line " +
                                                       std::to_string(group.feet_line)};
        }
    }
    // The pointer is good until groups_ next grows, so add() uses it before another record is
    // read.
    return &group;
}

// Whatever can refuse the record, its load, its branch or its group, runs before the tallies are
// touched. Keep that order, or a refused record would be counted in part.
expected<void> nec_feeder::add(const record_fields& record, std::size_t line,
                               std::string_view tag) {
    const record_inputs& inputs = record.inputs;
    const expected<std::optional<nec2023::other_load>> load =
        nec2023::record_load(inputs, record.hp);
    if (!load) {
        return load.error();
    }
    // Three cases come back from record_load(): a refusal, handled above, an empty optional for a
    // motor, and a load for anything else.
    const bool motor = !*load;
    nec2023::feeder_record taken;
    taken.name = {line, std::string(tag)};
    if (motor) {
        expected<nec2023::feeder_branch> branch = branch_of(record, line);
        if (!branch) {
            return branch.error();
        }
        taken.branch = *branch;
        taken.branch.tag = taken.name.tag;
    } else {
        taken.motor = false;
        taken.load = **load;
    }
    const expected<nec2023::feeder_group*> group = group_of(inputs, line);
    if (!group) {
        return group.error();
    }
    nec2023::feeder_group& fed = *group != nullptr ? **group : main_;
    const auto take = [&](nec2023::feeder_group& g, bool direct) {
        if (motor) {
            g.tally.add(taken.branch, direct);
        } else {
            g.tally.add(taken.load);
        }
    };
    // A record on a named feeder is counted twice, in its group as direct and in the main as not
    // direct. One fed from the main is counted once, as direct.
    if (&fed != &main_) {
        take(fed, true);
    }
    take(main_, &fed == &main_);
    if (keep_records_) {
        // The tag is the record's name's, which moves with it: the printer
        // reads the name.
        taken.branch.tag = {};
        fed.records.push_back(std::move(taken));
    }
    return {};
}

expected<sized_feeder> nec_feeder::finish() const {
    if (main_.tally.motors == 0) {
        return refusal{refusal_kind::unusable, "no motor in the list, no feeder to size"};
    }
    // The two lists run in step with groups_: entry i of both belongs to group i, so a group must
    // add to both or to neither.
    std::vector<nec2023::feeder_tally> tallies;
    std::vector<std::uint16_t> feet;
    tallies.reserve(groups_.size());
    for (const nec2023::feeder_group& g : groups_) {
        if (g.feet_line == 0) {
            return refusal{refusal_kind::unusable,
                           "feeder " + quoted(g.name) +
                               " has no length: give feeder_feet on one of its records"};
        }
        if (g.tally.motors == 0) {
            return refusal{refusal_kind::unusable,
                           "feeder " + quoted(g.name) +
                               " supplies no motor: feed its loads from the main or from a "
                               "feeder with motors"};
        }
        tallies.push_back(g.tally);
        feet.push_back(g.feet);
    }
    const nec2023::options& opts = basis_.options();
    const nec2023::plant_input input{tallies, feet, &main_.tally, request_.feet,
                                     request_.max_drop_pct};
    const nec2023::plant_result plant = nec2023::size_plant(input, opts);
    if (plant.main.result == nec2023::feeder_outcome::options_out_of_range) {
        // The command line lets no such options through.
        return refusal{refusal_kind::fault, "options out of range"};
    }
    const nec2023::plant_view view{groups_, main_, plant, request_};
    return nec2023::print_plant(view, opts);
}

} // namespace motor460

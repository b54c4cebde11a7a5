// A list's branches sized one record at a time, then its feeder.

#include "basis/nec2023/nec_feeder.hpp"

#include "basis/nec2023/feeder_print.hpp"
#include "basis/nec2023/nec_results.hpp"

namespace motor460 {

std::span<const std::string_view> nec_feeder::written_columns() const {
    return nec_columns(true);
}

expected<void> nec_feeder::add(const record_fields& record, std::size_t line,
                               std::string_view tag) {
    const expected<motor> m = read_motor(record);
    if (!m) {
        return m.error();
    }
    if (const auto read = basis_.take_record(record.inputs); !read) {
        return read.error();
    }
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
    taken_.push_back({c.row.tenths_a,
                      instantaneous ? std::uint16_t{0} : c.breaker.rating_a,
                      c.fuse.rating_a,
                      instantaneous,
                      c.drop_percent,
                      line,
                      {},
                      sized.opts.design});
    tags_.emplace_back(tag);
    return {};
}

expected<sized_feeder> nec_feeder::finish(const feeder_request& request) const {
    std::vector<nec2023::feeder_branch> branches = taken_;
    for (std::size_t i = 0; i < branches.size(); ++i) {
        branches[i].tag = tags_[i];
    }
    const nec2023::options& opts = basis_.options();
    const nec2023::feeder_input input{branches, request.feet, request.max_drop_pct};
    const nec2023::feeder_result r = nec2023::size_feeder(input, opts);
    switch (r.result) {
    case nec2023::feeder_outcome::ok:
    case nec2023::feeder_outcome::conductor_too_large:
        return print_feeder(input, r, opts);
    case nec2023::feeder_outcome::no_motors:
        return refusal{refusal_kind::unusable, "no motor in the list, no feeder to size"};
    case nec2023::feeder_outcome::options_out_of_range:
        break;
    }
    // The command line lets no such options through.
    return refusal{refusal_kind::fault, "options out of range"};
}

} // namespace motor460

#pragma once

// The feeders of a list on the NEC basis, as the --feeder front end sees
// them: a group for each value of the feeder column, and the main.

#include "basis/feeder.hpp"
#include "basis/nec2023/feeder.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/other_load.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

namespace nec2023 {

// A record as the text's working lists it, which a table does without.
struct feeder_record {
    bool motor = true;
    feeder_branch branch; // without its tag: `name` holds it
    other_load load;
    record_name name;
};

// A feeder of the plant: its name (the list's value), its length and the
// line that gave it, its sums and, for the text, its records.
struct feeder_group {
    std::string name;
    std::uint16_t feet = 0;
    std::size_t feet_line = 0; // 0: no record gave it
    feeder_tally tally;
    std::vector<feeder_record> records;
};

} // namespace nec2023

// Each motor's branch sized by the NEC basis on its record's conditions;
// the feeders on the command line's.
class nec_feeder final : public feeder_sizer {
public:
    explicit nec_feeder(const nec2023::options& opts);
    [[nodiscard]] std::span<const input_column> input_columns() const override {
        return basis_.input_columns();
    }
    [[nodiscard]] std::span<const std::string_view> written_columns() const override;
    void start(const feeder_request& request) override;
    expected<void> add(const record_fields& record, std::size_t line,
                       std::string_view tag) override;
    [[nodiscard]] expected<sized_feeder> finish() const override;

private:
    expected<nec2023::feeder_branch> branch_of(const record_fields& record, std::size_t line);
    expected<nec2023::feeder_group*> group_of(const record_inputs& inputs, std::size_t line);

    nec_basis basis_;
    feeder_request request_;
    bool keep_records_ = true;
    std::vector<nec2023::feeder_group> groups_; // in the order they first appear
    std::map<std::string, std::size_t, std::less<>> group_at_;
    nec2023::feeder_group main_; // every record; its own are those fed directly
};

} // namespace motor460

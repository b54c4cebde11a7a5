#pragma once

// The feeder of a list on the NEC basis, as the --feeder front end sees it.

#include "basis/feeder.hpp"
#include "basis/nec2023/feeder.hpp"
#include "basis/nec2023/nec_basis.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// Each motor's branch sized by the NEC basis on its record's conditions,
// its figures kept; the feeder on the command line's.
class nec_feeder final : public feeder_sizer {
public:
    explicit nec_feeder(const nec2023::options& opts) : basis_(opts) {}
    [[nodiscard]] std::span<const input_column> input_columns() const override {
        return basis_.input_columns();
    }
    [[nodiscard]] std::span<const std::string_view> written_columns() const override;
    expected<void> add(const record_fields& record, std::size_t line,
                       std::string_view tag) override;
    [[nodiscard]] expected<sized_feeder> finish(const feeder_request& request) const override;

private:
    nec_basis basis_;
    std::vector<nec2023::feeder_branch> taken_;
    std::vector<std::string> tags_; // the records' tags, which their fields do not outlive
};

} // namespace motor460

#pragma once

// The NEC feeders' working in the form of --explain, each line ending in
// its table or section, then each one's result in sentences; a card for
// each feeder in the sentences' words, with its row of the table.

#include "basis/feeder.hpp"
#include "basis/nec2023/feeder.hpp"
#include "basis/nec2023/nec_feeder.hpp"

#include <span>

namespace motor460::nec2023 {

// A plant as it was taken in and sized: the groups in the order they first
// appear, the main with its own records and every record's sums.
struct plant_view {
    std::span<const feeder_group> groups;
    const feeder_group& main;
    const plant_result& plant;
    const feeder_request& request;
};

sized_feeder print_plant(const plant_view& view, const options& opts);

} // namespace motor460::nec2023

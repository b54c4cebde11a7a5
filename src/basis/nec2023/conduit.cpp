// The smallest trade size of the options' raceway whose 40 % fill holds a
// set's conductors.

#include "basis/nec2023/conduit.hpp"

#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/count_below.hpp"

#include <algorithm>
#include <cstddef>

namespace motor460::nec2023 {

static_assert(std::all_of(conduit_kinds.begin(), conduit_kinds.end(), [](const auto& row) {
    // Only offered sizes are compared, since EMT's two trailing zeros would break the rise.
    return rises(row.fill.offered, [&](std::size_t k) { return row.fill.fill40[k]; });
}));

conduit_fill fill_conduit(const conductor& phase, wire_size egc, conduit_kind kind,
                          insulation type) {
    conduit_fill fill;
    fill.sets = phase.sets;
    fill.phase_area = area(phase.size, type);
    fill.egc_area = area(egc, type);
    fill.total_area = 3U * fill.phase_area + fill.egc_area;
    // The smallest size that holds them: the sizes below it are too small.
    const raceway_table& table = raceway_fill(kind);
    // An area equal to the fill still fits: in rmc, 2200 gives 1, as only 1250 is below it.
    const std::size_t i =
        count_below(table.offered, fill.total_area, [&](std::size_t k) { return table.fill40[k]; });
    if (i < table.offered) {
        fill.trade_size = trade_sizes[i];
        fill.trade_at = static_cast<std::uint8_t>(i);
        fill.fill40_area = table.fill40[i];
        // The smallest size has none below it, and i - 1 would wrap.
        if (i > 0) {
            fill.has_size_below = true;
            fill.size_below = trade_sizes[i - 1];
            fill.fill40_below = table.fill40[i - 1];
        }
    }
    return fill;
}

} // namespace motor460::nec2023

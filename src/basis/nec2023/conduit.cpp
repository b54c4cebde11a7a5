#include "basis/nec2023/conduit.hpp"

#include "basis/nec2023/conduit_kinds.hpp"

#include <cstddef>

namespace motor460::nec2023 {

constexpr bool fills_rise() {
    for (const conduit_kind_row& row : conduit_kinds) {
        for (std::size_t k = 1; k < row.fill.offered; ++k) {
            if (row.fill.fill40[k] <= row.fill.fill40[k - 1]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(fills_rise());

conduit_fill fill_conduit(const conductor& phase, wire_size egc, conduit_kind kind,
                          insulation type) {
    conduit_fill fill;
    fill.sets = phase.sets;
    fill.phase_area = area(phase.size, type);
    fill.egc_area = area(egc, type);
    fill.total_area = 3U * fill.phase_area + fill.egc_area;
    // The smallest size that holds them, counted without a branch on the
    // areas: the sizes below it are those too small.
    const raceway_table& table = raceway_fill(kind);
    std::size_t i = 0;
    for (std::size_t k = 0; k < table.offered; ++k) {
        i += table.fill40[k] < fill.total_area ? 1U : 0U;
    }
    if (i < table.offered) {
        fill.trade_size = trade_sizes[i];
        fill.trade_at = static_cast<std::uint8_t>(i);
        fill.fill40_area = table.fill40[i];
        if (i > 0) {
            fill.has_size_below = true;
            fill.size_below = trade_sizes[i - 1];
            fill.fill40_below = table.fill40[i - 1];
        }
    }
    return fill;
}

} // namespace motor460::nec2023

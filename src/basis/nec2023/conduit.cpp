#include "basis/nec2023/conduit.hpp"

#include "basis/nec2023/conduit_kinds.hpp"

#include <cstddef>

namespace motor460::nec2023 {

conduit_fill fill_conduit(const conductor& phase, wire_size egc, conduit_kind kind,
                          insulation type) {
    conduit_fill fill;
    fill.sets = phase.sets;
    fill.phase_area = area(phase.size, type);
    fill.egc_area = area(egc, type);
    fill.total_area = 3U * fill.phase_area + fill.egc_area;
    const raceway_table& table = raceway_fill(kind);
    for (std::size_t i = 0; i < table.offered; ++i) {
        if (table.fill40[i] >= fill.total_area) {
            fill.trade_size = trade_sizes[i];
            fill.fill40_area = table.fill40[i];
            if (i > 0) {
                fill.has_size_below = true;
                fill.size_below = trade_sizes[i - 1];
                fill.fill40_below = table.fill40[i - 1];
            }
            break;
        }
    }
    return fill;
}

} // namespace motor460::nec2023

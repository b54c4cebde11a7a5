// A motor sized on the built-in basis, written into a schedule's row.

#include "basis/builtin/results.hpp"

#include "basis/builtin/record_texts.hpp"

namespace motor460 {

void fill_builtin_row(const motor_sizing& sized, row_cells& cells) {
    const chain_end minimum = sized.minimum.end;
    const chain_end future = sized.has_future ? sized.future.end : chain_end::ok;
    cells.basis("built-in tables");
    if (minimum == chain_end::too_large) {
        cells.result("conductor too large");
        return;
    }
    if (minimum != chain_end::ok || (future != chain_end::ok && future != chain_end::too_large)) {
        // A refusal that no motor in range meets.
        cells.refuse(refusal_for(minimum != chain_end::ok ? minimum : future));
        return;
    }
    fill_shared(cells, texts_in_row(sized.minimum.record, cells), false);
    fill_future_hp(cells, static_cast<double>(sized.future.record.motor_hp));
    if (future == chain_end::too_large) {
        cells.result("future conductor too large");
        return;
    }
    fill_shared(cells, texts_in_row(sized.future.record, cells), true);
    cells.done();
}

} // namespace motor460

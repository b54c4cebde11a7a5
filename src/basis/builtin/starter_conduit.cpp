// The chain's starter and conduit steps, and the future's step up to the next
// NEMA step rating.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/tables.hpp"
#include "basis/builtin/text_copy.hpp"
#include "text/checked.hpp"

#include <cstddef>

namespace motor460 {

std::size_t starter_band(double hp) {
    // The bands run from above one bound up to and including the next, so a
    // rating's band is the count of bounds it exceeds. Whatever exceeds none,
    // zero, negative and NaN included, takes the smallest starter.
    std::size_t exceeded = 0;
    for (const starter_row& row : starter_table) {
        exceeded += hp > row.upper_hp ? 1U : 0U;
    }
    return exceeded;
}

void starter_size(circuit& c) {
    // Above the largest bound the text stays as it was (no rating the
    // program produces gets there).
    const std::size_t exceeded = starter_band(c.motor_hp);
    if (exceeded < starter_table.size()) {
        copy_text(c.starter_text, starter_table[exceeded].text);
    }
}

chain_end cond_size(circuit& c) {
    if (c.wire_index >= conduit_table.size()) {
        return chain_end::cond_error;
    }
    copy_text(c.conduit_text, conduit_table[c.wire_index]);
    return chain_end::ok;
}

void future_hp(circuit& c) {
    // Closed at the lower end, open at the upper: a rating on a starter
    // band's top moves on to the next band. A rating that compares as no
    // step at all (NaN) takes the first.
    for (const auto& row : starter_table) {
        if (!(c.motor_hp >= row.upper_hp)) {
            c.motor_hp = store_f32(row.upper_hp);
            return;
        }
    }
}

} // namespace motor460

#include "basis/builtin/chain.hpp"
#include "basis/builtin/stop.hpp"
#include "basis/builtin/tables.hpp"
#include "basis/builtin/text_copy.hpp"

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

void cond_size(circuit& c) {
    if (c.wire_index >= conduit_table.size()) {
        throw stop{0, false, "\aError in cond_size function!\r\n"};
    }
    copy_text(c.conduit_text, conduit_table[c.wire_index]);
}

} // namespace motor460

#include "sizing/chain.hpp"
#include "sizing/stop.hpp"
#include "sizing/tables.hpp"
#include "sizing/text_copy.hpp"

#include <cstddef>

namespace motor460 {

void starter_size(circuit& c) {
    const double hp = c.motor_hp;
    // Whatever does not compare above the first bound, zero, negative and NaN
    // included, takes the smallest starter.
    if (!(hp > starter_table[0].upper_hp)) {
        copy_text(c.starter_text, starter_table[0].text);
        return;
    }
    for (std::size_t i = 1; i < starter_table.size(); ++i) {
        if (hp > starter_table[i - 1].upper_hp && hp <= starter_table[i].upper_hp) {
            copy_text(c.starter_text, starter_table[i].text);
            return;
        }
    }
    // Above the largest bound the text stays as it was; no rating the
    // program produces gets here.
}

void cond_size(circuit& c) {
    if (c.wire_index >= conduit_table.size()) {
        throw stop{0, false, "\aError in cond_size function!\r\n"};
    }
    copy_text(c.conduit_text, conduit_table[c.wire_index]);
}

} // namespace motor460

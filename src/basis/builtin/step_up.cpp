#include "basis/builtin/step_up.hpp"

#include "basis/builtin/checked.hpp"
#include "basis/builtin/tables.hpp"

namespace motor460 {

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

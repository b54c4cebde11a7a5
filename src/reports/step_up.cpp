#include "reports/step_up.hpp"

#include "sizing/checked.hpp"
#include "sizing/tables.hpp"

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

/*
 * Sets motor_fla from motor_hp: a table row for the whole rating comes first, then the factor of
 * the band that holds it, and last a fixed amperage.
 */
#include "sizing/chain.hpp"
#include "sizing/checked.hpp"
#include "sizing/tables.hpp"

#include <cstdint>

namespace motor460 {

namespace {

bool holds(const fla_band& band, double hp) {
    return hp > band.above && (band.upper_included ? hp <= band.upper : hp < band.upper);
}

} // namespace

void fla_calc(circuit& c) {
    const double hp = c.motor_hp;
    // The key keeps only 16 bits of the whole part, so far-off ratings wrap.
    const auto key = static_cast<std::int16_t>(low16(trunc_i64(hp)));
    for (const fla_row& row : fla_table) {
        if (row.hp == key) {
            c.motor_fla = store_f32(row.amperes);
            return;
        }
    }
    for (const fla_band& band : fla_bands) {
        if (holds(band, hp)) {
            c.motor_fla = store_f32(hp * band.factor);
            return;
        }
    }
    c.motor_fla = store_f32(between_bands_amperes);
}

} // namespace motor460

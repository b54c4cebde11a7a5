// The chain's full-load current: the tabulated current of the rating's whole
// horsepower, else the rating times the factor of its band.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/tables.hpp"
#include "text/checked.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace motor460 {

namespace {

// The tabulated currents by key, for one look-up instead of a walk; a key
// with no row holds a negative current.
constexpr auto largest_key = [] {
    std::int16_t k = 0;
    for (const fla_row& row : fla_table) {
        k = row.hp > k ? row.hp : k;
    }
    return k;
}();

constexpr auto current_by_key = [] {
    std::array<double, static_cast<std::size_t>(largest_key) + 1> by_key{};
    by_key.fill(-1.0);
    for (const fla_row& row : fla_table) {
        by_key.at(static_cast<std::size_t>(row.hp)) = row.amperes;
    }
    return by_key;
}();

} // namespace

void fla_calc(circuit& c) {
    const double hp = c.motor_hp;
    // The key keeps only 16 bits of the whole part, so far-off ratings wrap.
    const auto key = static_cast<std::int16_t>(low16(trunc_i64(hp)));
    if (key >= 0 && key <= largest_key) {
        const double tabulated = current_by_key[static_cast<std::size_t>(key)];
        if (tabulated >= 0.0) {
            c.motor_fla = store_f32(tabulated);
            return;
        }
    }
    for (const fla_band& band : fla_bands) {
        if (band_holds(band, hp)) {
            c.motor_fla = store_f32(hp * band.factor);
            return;
        }
    }
    c.motor_fla = store_f32(between_bands_amperes);
}

} // namespace motor460

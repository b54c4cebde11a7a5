#include "basis/nec2023/protection.hpp"

#include "basis/nec2023/circular_mils.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/grounding.hpp"
#include "basis/nec2023/motor_current.hpp"
#include "basis/nec2023/standard_ratings.hpp"

namespace motor460::nec2023 {

namespace {

constexpr std::uint32_t fuse_percent = 175;       // dual element
constexpr std::uint32_t disconnect_percent = 115; // 430.110(A)

// The largest motor's breaker (250 % of 590 A, up to a standard rating at
// most 4000 A, itself one) has its row in the table.
static_assert(motor_current_table.back().tenths_a * std::uint32_t{inverse_time_percent} <=
              grounding_table.back().not_exceeding_a * 1000U);

std::uint64_t total_mils(const conductor& wire) {
    return std::uint64_t{circular_mils(wire.size)} * wire.sets;
}

} // namespace

rating_choice round_up(const decimal& exact, std::span<const std::uint16_t> ratings) {
    for (const std::uint16_t rating : ratings) {
        if (at_least(rating, exact)) {
            return {exact, rating};
        }
    }
    return {exact, 0};
}

rating_choice round_down(const decimal& exact, std::span<const std::uint16_t> ratings) {
    rating_choice choice{exact, 0};
    for (const std::uint16_t rating : ratings) {
        if (!at_least(exact, {rating, 0})) {
            break;
        }
        choice.rating_a = rating;
    }
    return choice;
}

void size_protection(circuit_result& circuit) {
    const decimal current{circuit.row.tenths_a, 1};
    circuit.breaker = round_up(percent_of(current, inverse_time_percent), breaker_ratings);
    circuit.fuse = round_up(percent_of(current, fuse_percent), fuse_ratings);
    circuit.disconnect = percent_of(current, disconnect_percent);
}

egc_sizing size_egc(std::uint16_t breaker_a, const conductor& minimum, const conductor& chosen) {
    egc_sizing egc;
    for (const grounding_row& row : grounding_table) {
        if (breaker_a <= row.not_exceeding_a) {
            egc.table_rating_a = row.not_exceeding_a;
            egc.table_size = row.copper;
            break;
        }
    }
    // Breakers above the table's last row would need sizes not offered; the
    // phase conductor caps the EGC then, as below.
    const bool in_table = egc.table_rating_a != 0;
    egc.chosen_cmil = total_mils(chosen);
    egc.minimum_cmil = total_mils(minimum);
    egc.enlarged = egc.chosen_cmil > egc.minimum_cmil;
    egc.required_cmil = circular_mils(egc.table_size);
    if (egc.enlarged) {
        // Rounded up: the EGC's area is at least the table's times the ratio.
        egc.required_cmil =
            (egc.required_cmil * egc.chosen_cmil + egc.minimum_cmil - 1) / egc.minimum_cmil;
    }
    bool offered = false;
    for (std::size_t i = 0; i < wire_size_count; ++i) {
        if (circular_mils_table[i] >= egc.required_cmil) {
            egc.uncapped = size_at(i);
            offered = true;
            break;
        }
    }
    if (!offered || !in_table) {
        egc.uncapped = wire_size::kcmil500;
    }
    egc.capped = !offered || !in_table || egc.uncapped > chosen.size;
    egc.size = egc.capped ? chosen.size : egc.uncapped;
    return egc;
}

} // namespace motor460::nec2023

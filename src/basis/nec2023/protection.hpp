#pragma once

// Protection and grounding by the NEC tables: the ratings a value rounds to,
// a circuit's devices and its grounding conductor.

#include "basis/nec2023/nec.hpp"

#include <cstdint>
#include <span>

namespace motor460::nec2023 {

// The exact value and the first of the ascending ratings at or above it;
// rating 0 when it is above them all.
rating_choice round_up(const decimal& exact, std::span<const std::uint16_t> ratings);

// The exact value and the last of the ascending ratings at or below it;
// rating 0 when it is below them all.
rating_choice round_down(const decimal& exact, std::span<const std::uint16_t> ratings);

// The breaker and fuses of the options by Table 430.52(C)(1) (inverse time
// 250 %, dual element fuses 175 % by default), the ratings the grounding
// conductor is read for (250.122(D)) and the disconnect, 115 %, of the
// table current.
void size_protection(circuit_result& circuit, const options& opts);

// Table 250.122 for the breaker, in the metal's column, grown by
// 250.122(B) when the chosen conductor has more circular mils in all than
// the minimum (the first that covers after the ambient factor), capped at
// one phase conductor (250.122(A)).
egc_sizing size_egc(std::uint16_t breaker_a, const conductor& minimum, const conductor& chosen,
                    conductor_metal metal = conductor_metal::copper);

// The row of Table 250.122 for the breaker, and its size in the metal's
// column (none where the row offers none): what size_egc reads first, the
// same for every length of a circuit.
struct egc_row {
    std::uint16_t rating_a = 0;
    wire_size size = wire_size::awg14;
    bool in_table = false;
};
egc_row egc_row_for(std::uint16_t breaker_a, conductor_metal metal);
egc_sizing size_egc(const egc_row& row, const conductor& minimum, const conductor& chosen);

} // namespace motor460::nec2023

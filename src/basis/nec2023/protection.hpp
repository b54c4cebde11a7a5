#pragma once

#include "basis/nec2023/nec.hpp"

#include <cstdint>
#include <span>

namespace motor460::nec2023 {

// Table 430.52(C)(1): an inverse time breaker at 250 % of the current.
inline constexpr std::uint32_t inverse_time_percent = 250;

// The exact value and the first of the ascending ratings at or above it;
// rating 0 when it is above them all.
rating_choice round_up(const decimal& exact, std::span<const std::uint16_t> ratings);

// The exact value and the last of the ascending ratings at or below it;
// rating 0 when it is below them all.
rating_choice round_down(const decimal& exact, std::span<const std::uint16_t> ratings);

// Breaker 250 %, fuses 175 %, disconnect 115 % of the table current.
void size_protection(circuit_result& circuit);

// Table 250.122 for the breaker, grown by 250.122(B) when the chosen
// conductor has more circular mils in all than the minimum, capped at one
// phase conductor (250.122(A)).
egc_sizing size_egc(std::uint16_t breaker_a, const conductor& minimum, const conductor& chosen);

} // namespace motor460::nec2023

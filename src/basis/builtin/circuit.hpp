#pragma once

// The one calculation record. Data entry fills the inputs, the sizing chain
// the rest, the reports print it. It is never cleared between calculations.

#include <array>
#include <cstdint>

namespace motor460 {

struct circuit {
    float motor_hp = 0.0F;
    float run_feet = 0.0F;
    float motor_fla = 0.0F;
    std::uint16_t wire_index = 0;
    float flvd_volts = 0.0F;
    float flvd_percent = 0.0F;
    std::array<char, 11> wire_text{};
    std::array<char, 7> starter_text{};
    std::array<char, 9> conduit_text{};
};

} // namespace motor460
